// The real program opened on a kept replay (glaciball --replay FILE): it
// shows the goal with "RALENTI", again and again, keeps it once more with R
// into $XDG_DATA_HOME/glaciball/replays, byte for byte, and ends on Escape.
// (Goals in play depend on the frame times, so the goal-to-replay path is
// tested through the game's frame with fixed ones, in tests/match.)
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "match/replay_file.h"
#include "tests/support/program_run.h"
#include "tests/support/replay_clips.h"
#include "tests/support/screenshot_pixels.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const int FRAMES = 120;  // 1.9 s of 16 ms frames: about 3.8 s shown

// The user's player (cyan) runs from x 150 to 850 along y 200; the others stand in a row at the top.
ReplayClip running_clip() {
    return made_up_clip(FRAMES, [](ReplayFrame& f, int32_t i) {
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
    });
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

bool ralenti(const Screenshot& shot) { return count_pixels(shot, 300, 650, 724, 740, yellow) > 300; }

// The .replay files of the folder (none when it is missing).
std::vector<fs::path> kept_replays(const std::string& folder) {
    std::vector<fs::path> kept;
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, error))
        if (e.path().extension() == ".replay") kept.push_back(e.path());
    return kept;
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
        if (ralenti(shot)) captioned = true;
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
