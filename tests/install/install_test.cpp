// The installed game and programs built on the installed framework, run from
// folders outside this tree (the install fixture of CMakeLists.txt makes them).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/screenshot_pixels.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string PREFIX = GLACIBALL_INSTALL_PREFIX;
const std::string OUTSIDE = GLACIBALL_OUTSIDE_DIR;
const std::string INSTALLED_GAME = PREFIX + "/bin/glaciball";
const std::string INSTALLED_DATA = PREFIX + "/share/glaciball";

int lit_pixels(const Screenshot& shot, int x0, int y0, int x1, int y1) {
    return count_pixels(shot, x0, y0, x1, y1, [](Rgb c) { return c.r + c.g + c.b > 60; });
}

// The window of the program, once it shows, as a screenshot: a few frames
// after the first that draws anything (a busy machine may take seconds).
Screenshot shown(ProgramRun& run, const std::string& working_dir, const std::string& title) {
    EXPECT_FALSE(run.display.empty()) << "Xvfb did not start";
    EXPECT_TRUE(run.start(working_dir)) << run.program;
    EXPECT_TRUE(run.find_window(title)) << run.program;
    for (int waited = 0; waited < 10000; waited += 100) {
        Screenshot shot = run.screenshot();
        if (shot.width > 0 && lit_pixels(shot, 0, 0, shot.width, shot.height) > 0) break;
        pause_ms(100);
    }
    pause_ms(500);
    return run.screenshot();
}

TEST(InstalledFramework, TheReadmeExampleRunsBuiltEitherWay) {
    for (const char* build : {"find_package", "pkg_config"}) {
        ProgramRun run;
        run.program = OUTSIDE + "/" + build + "/hello";
        // The example reads Images/ from its working directory.
        Screenshot shot = shown(run, INSTALLED_DATA, "Bonjour");
        ASSERT_EQ(shot.width, 1024) << build;
        EXPECT_GT(lit_pixels(shot, 480, 352, 544, 416), 2000) << build << ": no ball in the middle";
        EXPECT_GT(lit_pixels(shot, 40, 690, 600, 740), 500) << build << ": no text line";
        EXPECT_EQ(lit_pixels(shot, 700, 0, 1024, 300), 0) << build << ": drawn where nothing is";
        run.key("Escape");
        EXPECT_EQ(run.wait_exit(5000), 0) << build;
    }
}

// The value of a key of the installed desktop entry.
std::string desktop_entry_value(const std::string& key) {
    std::string entry = read_file_bytes(PREFIX + "/share/applications/glaciball.desktop");
    size_t at = entry.find("\n" + key + "=");
    if (at == std::string::npos) return "";
    at += key.size() + 2;
    return entry.substr(at, entry.find('\n', at) - at);
}

// As the desktop menu starts it, from an empty folder, and from one whose
// Images/ is the user's own (French desktops name the pictures folder so):
// the installed game shows the title screen of the game in its tree.
TEST(InstalledGame, ShowsItsTitleScreenFromAnyFolder) {
    ProgramRun in_tree;
    Screenshot expected = shown(in_tree, GLACIBALL_SOURCE_DIR, "Programme vierge");
    TempDir empty, own_images;
    own_images.write("Images/vacances.jpg", "not a picture of the game");
    struct Case {
        std::string program, working_dir;
    } cases[] = {
        {desktop_entry_value("Exec"), desktop_entry_value("Path")},
        {INSTALLED_GAME, empty.path},
        {INSTALLED_GAME, own_images.path},
    };
    for (const Case& c : cases) {
        ProgramRun installed;
        installed.program = c.program;
        Screenshot shot = shown(installed, c.working_dir, "Programme vierge");
        ASSERT_EQ(shot.width, 1024) << c.working_dir;
        ASSERT_EQ(shot.rgb.size(), expected.rgb.size());
        EXPECT_GT(lit_pixels(shot, 0, 0, 1024, 768), 1024 * 768 / 2) << c.working_dir;
        size_t differing = 0;
        for (size_t i = 0; i < shot.rgb.size(); i += 3)
            differing += shot.rgb[i] != expected.rgb[i] || shot.rgb[i + 1] != expected.rgb[i + 1] ||
                         shot.rgb[i + 2] != expected.rgb[i + 2];
        EXPECT_LT(differing, 100u) << c.working_dir << ": not the title screen of the game in its tree";
        EXPECT_EQ(installed.wait_exit(0), -1) << c.working_dir << ": the installed game ended";
        EXPECT_FALSE(fs::exists(c.working_dir + "/ERROR.txt")) << c.working_dir;
    }
}

// A copy of the installed game in prefix/bin (a copy, not a link: the game
// finds its data from where its executable really is).
void copy_game(const std::string& prefix) {
    fs::create_directories(prefix + "/bin");
    fs::copy_file(INSTALLED_GAME, prefix + "/bin/glaciball");
}

struct Ending {
    int status;
    std::string error;  // standard error
};

Ending run_to_end(const std::string& program, const std::string& working_dir, const TempDir& dir,
                  const std::string& state_home) {
    ProgramRun run;
    run.program = program;
    run.stderr_file = dir.file("stderr.txt");
    run.environment = {"XDG_STATE_HOME=" + state_home};
    EXPECT_TRUE(run.start(working_dir));
    int status = run.wait_exit(20000);
    return {status, dir.read("stderr.txt")};
}

TEST(InstalledGame, WithoutItsDataEndsSayingWhichFileCannotBeOpened) {
    TempDir dir;
    copy_game(dir.file("prefix"));
    dir.write("work/note", "");
    Ending end = run_to_end(dir.file("prefix/bin/glaciball"), dir.file("work"), dir, dir.file("state"));
    std::string missing = dir.file("prefix/share/glaciball/Images/Terrain.jpg");
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.error.find(missing + ": cannot be opened\n"), std::string::npos) << end.error;
    EXPECT_EQ(dir.read("work/ERROR.txt"), missing);
}

TEST(InstalledGame, InAReadOnlyFolderTheMessageGoesToTheStateFolder) {
    TempDir dir;
    std::string prefix = dir.file("prefix");
    copy_game(prefix);
    fs::create_directories(prefix + "/share");
    fs::copy(INSTALLED_DATA, prefix + "/share/glaciball", fs::copy_options::recursive);
    std::string missing = prefix + "/share/glaciball/Images/PT4.bmp";
    fs::remove(missing);
    // /proc takes no new files, whoever runs the test; it holds no Images/.
    Ending end = run_to_end(prefix + "/bin/glaciball", "/proc", dir, dir.file("state"));
    std::string saved = dir.file("state/glaciball/ERROR.txt");
    EXPECT_EQ(end.status, 1);
    EXPECT_NE(end.error.find(missing + ": cannot be opened\n"), std::string::npos) << end.error;
    EXPECT_NE(end.error.find("ERROR.txt cannot be written here; the message is in " + saved + "\n"), std::string::npos)
        << end.error;
    EXPECT_EQ(dir.read("state/glaciball/ERROR.txt"), missing);
}

}  // namespace
