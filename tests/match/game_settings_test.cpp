// The game's settings file: the match length and the replay switch, its
// damaged lines, and where it lives.
#include "match/game_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "match/settings_file.h"
#include "tests/support/temp_dir.h"

namespace {

// Each load test writes settings text into a temporary directory, runs the real loader on it, then
// checks the global game_settings and what went to stderr. load() returns the captured stderr, so
// one load gives both values and messages. The global outlives a test, so TearDown puts the
// defaults back. The path test reads no file and only swaps XDG_CONFIG_HOME for its own duration.
struct GameSettingsFile : testing::Test {
    TempDir dir;
    void TearDown() override { game_settings = GameSettings(); }
    std::string load(const std::string& text) {
        dir.write("glaciball/settings.conf", text);
        testing::internal::CaptureStderr();
        load_game_settings(dir.file("glaciball/settings.conf"));
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(GameSettingsFile, EachLineSetsItsValueAndDamagedOnesAreNamed) {
    struct Case {
        const char* text;
        int minutes;
        bool replays;
        const char* says;  // "" when nothing is to be said
    };
    // Each row gives the whole state after its load, so a refused or absent setting shows its
    // default: 0 minutes, replays on. A refused line does not stop the next: "replays = no" is
    // reported, yet the 5 minutes after it count.
    const Case cases[] = {
        {"", 0, true, ""},
        {"// nothing\r\nmatch_minutes = 3\r\nreplays = off\r\n", 3, false, ""},
        {"match_minutes=99\nreplays=on\n", 99, true, ""},
        {"match_minutes = 0\n", 0, true, ""},
        {"match_minutes = 100\n", 0, true, "\"match_minutes = 100\": the match length is a number of minutes"},
        {"match_minutes = -1\nreplays = off\n", 0, false, "from 0 (endless) to 99; the line is ignored"},
        {"match_minutes = 2x\n", 0, true, "\"match_minutes = 2x\""},
        {"match_minutes = 007\n", 0, true, "\"match_minutes = 007\""},
        {"replays = no\nmatch_minutes = 5\n", 5, true, "replays is \"on\" or \"off\""},
        {"minutes = 5\n", 0, true, "no setting is named \"minutes\""},
        {"replays off\n", 0, true, "not a \"name = value\" line"},
    };
    for (const Case& c : cases) {
        std::string said = load(c.text);
        EXPECT_EQ(game_settings.match_minutes, c.minutes) << c.text;
        EXPECT_EQ(game_settings.replays, c.replays) << c.text;
        if (*c.says == '\0') {
            EXPECT_EQ(said, "") << c.text;
        } else {
            EXPECT_NE(said.find(c.says), std::string::npos) << c.text << " said " << said;
            EXPECT_NE(said.find("settings.conf"), std::string::npos) << said;
            // One newline means one message, as each such row has a single damaged line.
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
    }
}

TEST_F(GameSettingsFile, AMissingOrHugeFileMeansTheDefaults) {
    // Leaves 4 in the global, so the 0 after the missing file proves a reset.
    load("match_minutes = 4\n");
    testing::internal::CaptureStderr();
    load_game_settings(dir.file("none/settings.conf"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(game_settings.match_minutes, 0) << "each load starts from the defaults";
    // The valid first line would turn replays off, so finding them on shows that none of the 70014
    // bytes was applied.
    std::string said = load("replays = off\n" + std::string(70000, '/'));
    EXPECT_NE(said.find("too large for a settings file"), std::string::npos) << said;
    EXPECT_NE(said.find("the default settings are used"), std::string::npos) << said;
    EXPECT_TRUE(game_settings.replays);
}

TEST(GameSettingsPath, BesideTheControls) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer from getenv; afterwards config only tells
    // whether the variable was set.
    std::string saved = config ? config : "";
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(game_settings_path(), "/cfg/glaciball/settings.conf");
    EXPECT_EQ(config_file_path("controls.conf"), "/cfg/glaciball/controls.conf");
    if (config)
        setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
