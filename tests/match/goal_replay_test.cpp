// A scripted goal and its replay in the real GL window, through the game's
// frame (run_game_frame) with a fixed frame time: the replay shows the
// recorded frames in order at half speed with the positions in between, any
// key, pad button or click skips it, and the match then goes on exactly as
// it would have without one; replays off, a goal is only counted.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame/gamepads.h"
#include "frame/utils.h"
#include "frame/window.h"
#include "match/game_settings.h"
#include "match/replay_file.h"
#include "match/replay_show.h"
#include "tests/match/match_snapshot.h"
#include "tests/match/screen_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

const int GOAL_STEP = 426;    // the script's goal: the user's forward scores into the right goal mouth
const int CLIP_FRAMES = 200;  // 4 s of 20 ms frames
const int REPLAY_STEPS = 2 * (CLIP_FRAMES - 1) +
                         1;  // half speed: a recorded frame every second step, the goal frame last
const int PLAY_BAND = 640;   // below the score and "RALENTI", the replay draws what the match drew

struct GoalReplay : ScreenTest {
    TempDir data;
    int steps = 0;

    void SetUp() override {
        ScreenTest::SetUp();
        native_window.surface_height = 768;
        setenv("XDG_DATA_HOME", data.path.c_str(), 1);
        new_play();
    }
    // The script from its start again.
    void new_play() {
        steps = 0;
        for (int key : {keys::RIGHT, keys::A, keys::M, keys::F11, keys::R}) set_key_down(key, false);
        system_state.update_keyboard();
        mouse = MouseState{};
        mouse.raw_x = mouse.prev_x = -1;
        mouse.x = mouse.y = -1000;
        now_ms = 0;
        ball_holder = 0;
        selected_player = 5;
        game_phase = 1;
        replay_show = ReplayShow{false, false, 0, 0, 0, -1};
        clear_replay_ring();
        goal_clip.count = 0;
        game_settings = GameSettings();
        for (Gamepad& pad : gamepads) pad = Gamepad();
        // A kick-off set up a little lower: the forward, run to the right
        // from the third second on, takes the ball into the right goal.
        start_match();
        ball = Ball{512, 320, 0, 0};
        left_team[5].y = 320;
        left_goal_count = right_goal_count = 0;
    }
    void TearDown() override {
        new_play();
        unsetenv("XDG_DATA_HOME");
        ScreenTest::TearDown();
    }
    // One frame of the game, as the display callback runs it, at 20 ms.
    void step() {
        if (steps == 60) set_key_down(keys::RIGHT, true);
        if (steps == GOAL_STEP) set_key_down(keys::RIGHT, false);
        system_state.dt = DT;
        now_ms += 20;
        system_state.update_keyboard();
        mouse.update_mouse();
        run_game_frame();
        ++steps;
    }
    void play_to_goal() {
        while (steps <= GOAL_STEP) step();
        ASSERT_EQ(right_goal_count, 1) << "the script's goal";
        ASSERT_EQ(left_goal_count, 0);
    }
};

TEST_F(GoalReplay, ShowsTheRecordedFramesInOrderAtHalfSpeed) {
    // The match's own pictures of two frames, 150 and 40 frames before the goal.
    const int early = GOAL_STEP - 150, late = GOAL_STEP - 40;
    std::vector<Rgba> early_shot, late_shot;
    while (steps <= GOAL_STEP) {
        step();
        if (steps - 1 == early) early_shot = read_pixels(0, 0, 1024, PLAY_BAND);
        if (steps - 1 == late) late_shot = read_pixels(0, 0, 1024, PLAY_BAND);
    }
    ASSERT_EQ(right_goal_count, 1);
    ASSERT_TRUE(replay_show.active) << "the goal is shown again";
    ASSERT_EQ(goal_clip.count, CLIP_FRAMES);
    EXPECT_EQ(goal_clip.goal_phase, 4);
    EXPECT_EQ(goal_clip.right_goals, 1);
    const int first = GOAL_STEP - (CLIP_FRAMES - 1);  // the step the clip's first frame was recorded in
    int shown = 0;
    bool middle_checked = false;
    while (replay_show.active) {
        ASSERT_LT(shown, REPLAY_STEPS) << "the replay ends after its goal frame";
        step();
        // Step 2k shows frame k as the match drew it; step 2k + 1 the positions half-way to frame k + 1.
        if (shown == 2 * (early - first)) {
            EXPECT_TRUE(read_pixels(0, 0, 1024, PLAY_BAND) == early_shot) << "early";
        }
        if (shown == 2 * (late - first)) {
            EXPECT_TRUE(read_pixels(0, 0, 1024, PLAY_BAND) == late_shot) << "late";
        }
        const ReplayFrame& a = goal_clip.frames[shown / 2];
        if (shown % 2 == 1 && !middle_checked && a.ball_y < 600 &&
            std::abs(goal_clip.frames[shown / 2 + 1].ball_x - a.ball_x) >= 6) {
            const ReplayFrame& b = goal_clip.frames[shown / 2 + 1];
            // The ball's 32-pixel square around the point half-way.
            int mx = int((a.ball_x + b.ball_x) / 2), my = int((a.ball_y + b.ball_y) / 2);
            EXPECT_GT(count_pixels(mx - 15, my - 15, mx + 15, my + 15, BALL_COLOUR), 800) << "half-way";
            EXPECT_LT(count_pixels(int(a.ball_x) - 16, my - 15, int(a.ball_x) - 12, my + 15, BALL_COLOUR) +
                          count_pixels(int(b.ball_x) + 12, my - 15, int(b.ball_x) + 16, my + 15, BALL_COLOUR),
                      60)
                << "not at either recorded place";
            middle_checked = true;
        }
        // "RALENTI" in yellow at the top.
        if (shown == 10) {
            EXPECT_GT(count_pixels(300, 650, 724, 740, Rgba{255, 255, 0, 255}), 300);
        }
        ++shown;
    }
    EXPECT_EQ(shown, REPLAY_STEPS);
    EXPECT_TRUE(middle_checked);
}

TEST_F(GoalReplay, AKeyAPadButtonOrAClickSkipsIt) {
    enum class Skip { KEY, PAD, CLICK, OWN_KEYS };
    for (Skip skip : {Skip::KEY, Skip::PAD, Skip::CLICK, Skip::OWN_KEYS}) {
        SCOPED_TRACE(int(skip));
        new_play();
        play_to_goal();
        for (int i = 0; i < 10; ++i) step();
        ASSERT_TRUE(replay_show.active);
        switch (skip) {
        case Skip::KEY: set_key_down(keys::A, true); break;
        case Skip::PAD:
            gamepads[1].connected = 1;
            gamepads[1].counters[pads::NORTH] = 1;
            break;
        case Skip::CLICK: on_mouse_button(0, 0, 900, 100); break;
        case Skip::OWN_KEYS:
            // Muting, full screen and keeping the replay have their own meanings.
            set_key_down(keys::M, true);
            set_key_down(keys::F11, true);
            set_key_down(keys::R, true);
            break;
        }
        step();
        for (int key : {keys::A, keys::M, keys::F11, keys::R}) set_key_down(key, false);
        gamepads[1].counters[pads::NORTH] = 0;
        on_mouse_button(0, 1, 900, 100);
        EXPECT_EQ(replay_show.active, skip == Skip::OWN_KEYS);
        Ball centred = ball;
        step();
        if (skip != Skip::OWN_KEYS)
            EXPECT_FALSE(ball.x == centred.x && ball.y == centred.y) << "the match goes on";
        else
            EXPECT_TRUE(ball.x == centred.x && ball.y == centred.y) << "the match waits";
    }
}

TEST_F(GoalReplay, TheMatchGoesOnAsWithoutAReplay) {
    // Without a replay: the records after the goal step and 100 frames later.
    game_settings.replays = false;
    play_to_goal();
    EXPECT_FALSE(replay_show.active);
    EXPECT_EQ(goal_clip.count, CLIP_FRAMES) << "kept all the same";
    Snapshot after_goal = Snapshot::take();
    for (int i = 0; i < 100; ++i) step();
    Snapshot later = Snapshot::take();
    // With one, played to its end and skipped half-way.
    for (int skip_at : {-1, 150}) {
        SCOPED_TRACE(skip_at);
        new_play();
        play_to_goal();
        for (int i = 0; replay_show.active; ++i) {
            if (i == skip_at) on_mouse_button(2, 0, 10, 10);  // the right button
            step();
            if (i == skip_at) on_mouse_button(2, 1, 10, 10);
            ASSERT_TRUE(Snapshot::take() == after_goal) << "the replay wrote a record at step " << i;
        }
        for (int i = 0; i < 100; ++i) step();
        EXPECT_TRUE(Snapshot::take() == later) << describe(Snapshot::take()) << describe(later);
    }
}

TEST_F(GoalReplay, OffThroughTheSettingsLine) {
    ASSERT_EQ(apply_game_setting("replays = off"), "");
    play_to_goal();
    EXPECT_FALSE(replay_show.active);
    Ball centred = ball;
    step();
    EXPECT_FALSE(ball.x == centred.x && ball.y == centred.y) << "play goes on at once";
    ASSERT_EQ(apply_game_setting("replays = on"), "");
}

TEST_F(GoalReplay, KeptDuringPlayAndDuringTheReplay) {
    play_to_goal();
    step();
    set_key_down(keys::R, true);
    step();
    set_key_down(keys::R, false);
    EXPECT_TRUE(replay_show.active) << "keeping does not end the replay";
    step();
    replay_show.active = false;
    set_key_down(keys::R, true);  // and in play
    step();
    set_key_down(keys::R, false);
    std::vector<std::string> kept;
    file_utils.list_files_with_extension(data.path + "/glaciball/replays", kept, "replay", false);
    ASSERT_EQ(kept.size(), 2u);
    for (const std::string& name : kept) {
        ReplayClip read = {};
        std::string why;
        ASSERT_TRUE(read_replay_file(data.path + "/glaciball/replays/" + name, read, why)) << why;
        ASSERT_EQ(read.count, goal_clip.count);
        EXPECT_EQ(std::memcmp(read.frames, goal_clip.frames, sizeof(ReplayFrame) * size_t(read.count)), 0);
    }
}

}  // namespace
