// The game's sounds through the real sound bank and SDL's disk audio writer:
// a menu tick, a kick, the user's goal and the computer's goal each start in
// the written audio where the writer stood at the frame in which they happen.
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "frame/window.h"
#include "game/game_sounds.h"
#include "match/match_frame.h"
#include "match/sound_cues.h"
#include "media/sound_bank.h"
#include "tests/match/screen_fixture.h"
#include "tests/support/disk_audio.h"
#include "tests/support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

const int FRAME_MS = 20;
const int DEVICE_RATE = 44100;         // the rate the sound output asks of the device
const int WINDOW = DEVICE_RATE / 200;  // 5 ms of audio
const size_t DEVICE_BUFFER = 1024;     // samples a buffer of the disk writer
const int LOUD = 1500;                 // of 32767: a sound plays in the window
const int QUIET_BEFORE_ONSET = 20;     // windows (100 ms) of silence before a sound starts

// Frames at which something is heard, and what; the cheer lasts 1.5 s.
const int TICK_FRAME = 0, KICK_FRAME = 50, USER_GOAL_FRAME = 100, COMPUTER_GOAL_FRAME = 200, FRAMES = 250;

// Samples a channel that the writer has put in the file so far.
size_t samples_written(const std::string& raw) {
    struct stat file;
    return stat(raw.c_str(), &file) == 0 ? size_t(file.st_size) / 4 : 0;
}

// Start of each sound (in samples): a loud window after at least 100 ms of quiet ones.
std::vector<size_t> onsets(const std::vector<int16_t>& left) {
    std::vector<size_t> found;
    int quiet = QUIET_BEFORE_ONSET;
    for (size_t w = 0; (w + 1) * WINDOW <= left.size(); ++w) {
        int peak = 0;
        for (size_t i = w * WINDOW; i < (w + 1) * WINDOW; ++i) peak = std::max(peak, std::abs(int(left[i])));
        if (peak < LOUD) {
            ++quiet;
            continue;
        }
        if (quiet >= QUIET_BEFORE_ONSET) found.push_back(w * WINDOW);
        quiet = 0;
    }
    return found;
}

// Everybody but the user's player (index 5) stands far from every ball of the script.
void hold_the_others() {
    for (Player& p : right_team) {
        p.x = 700;
        p.y = 100;
    }
    for (int i = 0; i < 5; ++i) {
        left_team[i].x = 700;
        left_team[i].y = 100;
    }
}

struct MatchSounds : ScreenTest {};

TEST_F(MatchSounds, KickAndGoalsAreHeardAtTheirFrames) {
    TempDir dir;
    std::string raw = dir.file("audio.raw");
    // SDL's disk writer as the audio device, one 1024-frame buffer about every 23 ms.
    write_audio_to_disk(raw, 23);
    ASSERT_EQ(chdir(GLACIBALL_SOURCE_DIR), 0);
    load_game_sounds();
    take_sound_cues();

    game_phase = 0;
    menu_selection = 0;
    // How far the writer had got (in samples) when each frame started its
    // sounds: a sound started then lands in the buffer the device mixes next.
    // Taken at the start itself, so that a frame slowed by a loaded machine
    // does not count against the sound.
    std::vector<size_t> written_at(FRAMES);
    Clock::time_point start = Clock::now();
    for (int frame = 0; frame < FRAMES; ++frame) {
        std::this_thread::sleep_until(start + std::chrono::milliseconds(FRAME_MS * frame));
        if (frame == TICK_FRAME) set_key_down(keys::DOWN, true);  // the menu's highlight moves
        if (frame == TICK_FRAME + 1) set_key_down(keys::DOWN, false);
        if (frame == 5) {
            start_match();
            game_phase = 1;
            ball = Ball{600, 650, 0, 0};
            left_team[5].x = 200;
            left_team[5].y = 650;
        }
        if (frame == KICK_FRAME) {
            ball = Ball{230, 650, 0, 0};  // within reach of the user's player, who strikes it
            ball_holder = 6;
        }
        if (frame == USER_GOAL_FRAME) ball = Ball{900, 384, 0, 0};
        if (frame == COMPUTER_GOAL_FRAME) ball = Ball{100, 384, 0, 0};
        if (game_phase == 1) hold_the_others();
        system_state.dt = FRAME_MS / 1000.0f;
        system_state.update_keyboard();
        mouse.update_mouse();
        sound_bank.update_sounds();
        clear_test_window();
        run_game_phase();
        written_at[size_t(frame)] = samples_written(raw);
        play_sound_cues();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(left_goal_count, 1);
    EXPECT_EQ(right_goal_count, 1);
    // Closing the device writes out what it holds.
    mixer_release(sound_bank.system);
    sound_bank.system = nullptr;

    std::vector<int16_t> left = left_channel(raw);
    std::vector<size_t> heard = onsets(left);
    const int frames[] = {TICK_FRAME, KICK_FRAME, USER_GOAL_FRAME, COMPUTER_GOAL_FRAME};
    std::string at;
    for (size_t h : heard) at += " " + std::to_string(double(h) / DEVICE_RATE);
    ASSERT_EQ(heard.size(), 4u) << "tick, kick, the user's goal, the computer's goal; heard at" << at;
    // Each sound starts in the first buffer the device mixed after its frame:
    // not before what was written then, and at most two buffers (the one being
    // written, then the next) and a window later. Measured on the writer's own
    // timeline, so a loaded machine that slows the writer changes nothing.
    for (size_t i = 0; i < 4; ++i) {
        size_t from = written_at[size_t(frames[i])];
        EXPECT_GE(heard[i] + size_t(WINDOW), from) << "sound " << i << " before its frame; heard at" << at;
        EXPECT_LE(heard[i], from + 2 * DEVICE_BUFFER + 2 * size_t(WINDOW))
            << "sound " << i << " late; written " << from << " samples at its frame; heard at" << at;
    }
    // The whistle and the cheer are bright, the groan dull.
    // Rising zero crossings a second over the 100 ms from each start.
    const size_t TENTH = DEVICE_RATE / 10;
    EXPECT_GT(crossing_rate(left, heard[2], TENTH, DEVICE_RATE), 2 * crossing_rate(left, heard[3], TENTH, DEVICE_RATE));
}

}  // namespace
