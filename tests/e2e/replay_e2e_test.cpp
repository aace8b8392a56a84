// Goal replays in the real program: a goal scored from the kick-off (the
// forward run straight at the ball) is shown again with "RALENTI", kept with
// R and skipped with a key, or only counted with replays off through either
// switch; and the program opened on a kept replay (glaciball --replay FILE)
// shows it again and again, keeps it once more byte for byte, and ends on Escape.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "match/replay_file.h"
#include "tests/support/program_run.h"
#include "tests/support/screenshot_pixels.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const int FRAMES = 120;  // 1.9 s of 16 ms frames: about 3.8 s shown

// The user's player (cyan) runs from x 150 to 850 along y 200; the others stand in a row at the top.
ReplayClip running_clip() {
    ReplayClip clip = {};
    clip.count = FRAMES;
    clip.goal_phase = 4;
    clip.left_goals = 1;
    clip.right_goals = 2;
    for (int i = 0; i < FRAMES; ++i) {
        ReplayFrame& f = clip.frames[i];
        f.dt = 0.016f;
        f.ball_x = 512;
        f.ball_y = 500;
        for (int p = 0; p < REPLAY_PLAYERS; ++p) {
            f.x[p] = 80 + 80 * p;
            f.y[p] = 600;
        }
        f.x[5] = 150 + 700 * i / (FRAMES - 1);
        f.y[5] = 200;
        f.selected = 5;
    }
    return clip;
}

bool cyan(Rgb c) { return c.r < 80 && c.g > 110 && c.b > 170; }
bool yellow(Rgb c) { return c.r > 200 && c.g > 200 && c.b < 80; }

// The middle of the cyan pixels along the row band of the running player; -1 when none.
int runner_x(const Screenshot& shot) {
    long sum = 0;
    int n = 0;
    for (int y = 170; y < 230; ++y) {
        for (int x = 0; x < 1024; ++x) {
            if (!cyan(at(shot, x, y))) continue;
            sum += x;
            ++n;
        }
    }
    return n >= 40 ? int(sum / n) : -1;
}

// The title screen: its first menu item highlighted (yellow).
bool title_shown(const Screenshot& shot) { return count_pixels(shot, 400, 345, 1000, 400, yellow) > 1000; }
bool ralenti(const Screenshot& shot) { return count_pixels(shot, 300, 650, 724, 740, yellow) > 300; }
// "BUUUTT!!!" or "Bien essay\xE9..." over the match, centred on y 560.
bool goal_message(const Screenshot& shot) { return count_pixels(shot, 250, 530, 774, 600, yellow) > 1000; }

// The .replay files of the folder (none when it is missing).
std::vector<fs::path> kept_replays(const std::string& folder) {
    std::vector<fs::path> kept;
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error))
        if (e.path().extension() == ".replay") kept.push_back(e.path());
    return kept;
}

struct ReplayGame : ::testing::Test {
    TempDir dir;
    ProgramRun run;
    void start(const std::vector<std::string>& arguments) {
        ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
        run.arguments = arguments;
        run.environment = {"XDG_DATA_HOME=" + dir.file("data"), "XDG_CONFIG_HOME=" + dir.file("config"),
                           "SDL_AUDIODRIVER=dummy"};
        run.stderr_file = dir.file("stderr.txt");
        ASSERT_TRUE(run.start(GLACIBALL_SOURCE_DIR));
        ASSERT_TRUE(run.find_window("Programme vierge"));
        ASSERT_TRUE(comes(title_shown, 10000));
    }
    // New matches, the forward run right from each kick-off for 4 s, until the
    // screen passes the test (in 12 kick-offs at most, as the play depends on the
    // frame times); whether it did, and whether "RALENTI" showed before.
    template <typename Test>
    bool score(Test test, bool& replay_seen) {
        replay_seen = false;
        for (int kick_off = 0; kick_off < 12; ++kick_off) {
            if (kick_off > 0) {
                run.key("space");
                if (!comes(title_shown, 10000)) return false;
            }
            run.key("Return");
            run.key_down("Right");
            bool passed = false;
            for (Clock::time_point end = Clock::now() + std::chrono::seconds(4); !passed && Clock::now() < end;) {
                Screenshot shot = run.screenshot();
                passed = test(shot);
                if (!passed && ralenti(shot)) replay_seen = true;
                if (!passed) pause_ms(20);
            }
            run.key_up("Right");
            if (passed) return true;
            if (replay_seen) return false;
        }
        return false;
    }
    // Whether the screen comes to pass the test within the time.
    bool comes(const std::function<bool(const Screenshot&)>& test, int timeout_ms) {
        return test(run.screenshot_when(test, timeout_ms));
    }
};

TEST_F(ReplayGame, AGoalIsShownAgainKeptAndSkippedWithAKey) {
    start({});
    bool before = false;
    ASSERT_TRUE(score(ralenti, before)) << "a goal, shown again";
    // Held from before the goal, Right does not skip it; R keeps it and the replay goes on.
    run.key("r");
    ASSERT_TRUE(comes(
        [this](const Screenshot&) { return kept_replays(dir.file("data/glaciball/replays")).size() == 1; }, 10000))
        << "kept";
    EXPECT_TRUE(ralenti(run.screenshot()));
    run.key("a");
    EXPECT_TRUE(comes([](const Screenshot& shot) { return !ralenti(shot); }, 5000)) << "skipped";
    ReplayClip clip = {};
    std::string why;
    ASSERT_TRUE(read_replay_file(kept_replays(dir.file("data/glaciball/replays"))[0].string(), clip, why)) << why;
    EXPECT_GT(clip.count, 20);
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(5000), 0);
}

TEST_F(ReplayGame, OffThroughTheOptionOrTheSettingsFile) {
    for (bool option : {true, false}) {
        SCOPED_TRACE(option ? "--no-replay" : "replays = off");
        if (!option) dir.write("config/glaciball/settings.conf", "replays = off\n");
        start(option ? std::vector<std::string>{"--no-replay"} : std::vector<std::string>{});
        bool replay_seen = false;
        EXPECT_TRUE(score(goal_message, replay_seen)) << "a goal, its message over the match at once";
        EXPECT_FALSE(replay_seen);
        run.key("Escape");
        EXPECT_EQ(run.wait_exit(5000), 0);
        run.stop();
    }
}

TEST(ReplayProgram, ShowsAKeptReplayLoopingKeepsItAgainAndQuits) {
    TempDir dir;
    ReplayClip clip = running_clip();
    std::string why;
    ASSERT_TRUE(write_replay_file(dir.file("goal.replay"), clip, why)) << why;
    ProgramRun run;
    ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
    run.arguments = {"--replay", dir.file("goal.replay")};
    run.environment = {"XDG_DATA_HOME=" + dir.file("data"), "XDG_CONFIG_HOME=" + dir.file("config"),
                       "SDL_AUDIODRIVER=dummy"};
    run.stderr_file = dir.file("stderr.txt");
    ASSERT_TRUE(run.start(GLACIBALL_SOURCE_DIR));
    ASSERT_TRUE(run.find_window("Programme vierge"));
    // The runner goes right, then starts again from the left: seen within 20 s.
    bool captioned = false, far_right = false, back_left = false;
    for (Clock::time_point end = Clock::now() + std::chrono::seconds(20); !back_left && Clock::now() < end;) {
        Screenshot shot = run.screenshot();
        if (count_pixels(shot, 300, 650, 724, 740, yellow) > 300) captioned = true;
        int x = runner_x(shot);
        if (x > 700) far_right = true;
        if (far_right && x >= 0 && x < 300) back_left = true;
        pause_ms(30);
    }
    EXPECT_TRUE(captioned) << "RALENTI";
    EXPECT_TRUE(far_right) << "the replay plays";
    EXPECT_TRUE(back_left) << "and starts again";
    // Kept again: the same bytes in a new file of the data folder.
    run.key("r");
    std::string folder = dir.file("data/glaciball/replays");
    std::vector<fs::path> kept;
    for (Clock::time_point end = Clock::now() + std::chrono::seconds(10); kept.empty() && Clock::now() < end;) {
        kept = kept_replays(folder);
        if (kept.empty()) pause_ms(50);
    }
    ASSERT_EQ(kept.size(), 1u) << "kept in " << folder;
    EXPECT_EQ(read_file_bytes(kept[0].string()), read_file_bytes(dir.file("goal.replay")));
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(5000), 0);
}

}  // namespace
