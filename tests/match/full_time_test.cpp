// A match of set length in the real GL window: the final whistle, the result
// panel read back by its pixels, the way back to the title and a new match.
#include "match/full_time.h"

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "frame/gamepads.h"
#include "match/controls.h"
#include "match/game_settings.h"
#include "match/match_clock.h"
#include "match/phases.h"
#include "match/sound_cues.h"
#include "media/font.h"
#include "tests/match/screen_fixture.h"

namespace {

// The panel's texts as the result screen draws them (match/full_time.cpp).
const float WORD_SCALE = 0.9f;
const int PANEL_X0 = 192, PANEL_X1 = 832;

// The colours of the three words, and the score line's white.
bool win_green(Rgba p) { return p.g > 220 && p.r > 70 && p.r < 140 && p.b > 70 && p.b < 140; }
bool loss_red(Rgba p) { return p.r > 220 && p.g > 60 && p.g < 120 && p.b > 45 && p.b < 110; }
bool draw_yellow(Rgba p) { return p.r > 220 && p.g > 220 && p.b > 70 && p.b < 140; }
bool white(Rgba p) { return p.r > 230 && p.g > 230 && p.b > 230; }

// The ink of a text drawn alone in white on the cleared window, which is cleared again.
Box ink_of(const Font& font, const std::string& text, float scale) {
    clear_test_window();
    draw_text(font, 100, 300, text, scale);
    Box box = find(read_screen(), 0, 0, SCREEN_W, SCREEN_H, white);
    clear_test_window();
    return box;
}

struct FullTime : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        game_settings = GameSettings();
        game_settings.match_minutes = 1;
        menu_selection = 0;
        goal_message = GoalMessage{0, 0};
        take_sound_cues();
    }
    void TearDown() override {
        game_settings = GameSettings();
        left_goal_count = right_goal_count = 0;
        gamepads[0] = Gamepad{};
        ScreenTest::TearDown();
    }
    // NOUVELLE PARTIE from the title.
    void new_match() {
        game_phase = 0;
        menu_selection = 0;
        key_counters[keys::ENTER] = 1;
        run_game_phase();
        key_counters[keys::ENTER] = 0;
    }
    // Frames of the game until the phase leaves the match, the ball kept still
    // away from the goals but for the frames given, which put it in a goal mouth
    // (x 51 the computer's goal, 963 the user's). The frame count, -1 if no end by `most`.
    int play_to_the_end(const std::vector<std::pair<int, float>>& goals, int most) {
        for (int frame = 2; frame <= most; ++frame) {
            ball = Ball{512, 60, 0, 0};
            for (const auto& [at_frame, x] : goals)
                if (at_frame == frame) ball = Ball{x, 384, 0, 0};
            uint32_t before = take_sound_cues();
            EXPECT_EQ(before & CUE_FINAL_WHISTLE, 0u) << "frame " << frame;
            run_game_phase();
            if (game_phase != 1) return frame;
        }
        return -1;
    }
};

// One whole match a case, each its own test so that they run side by side.
struct Result {
    const char* name;
    std::vector<std::pair<int, float>> goals;  // (frame, x of the goal mouth the ball is put in)
    const char* word;
    const char* score;
    bool (*colour)(Rgba);
};
const Result RESULTS[] = {
    {"Win", {{300, 963}, {1200, 51}, {2900, 963}}, "VICTOIRE", "ORDI 1 - 2 VOUS", win_green},
    {"Loss",
     {{100, 51}, {2999, 51}},
     "D\xC9"
     "FAITE",
     "ORDI 2 - 0 VOUS",
     loss_red},
    {"Draw", {{700, 51}, {1700, 963}}, "MATCH NUL", "ORDI 1 - 1 VOUS", draw_yellow},
    {"GoallessDraw", {}, "MATCH NUL", "ORDI 0 - 0 VOUS", draw_yellow},
};

// The case's name in the test's listing, not its bytes.
void PrintTo(const Result& result, std::ostream* out) { *out << result.name; }

struct OneMinuteMatch : FullTime, ::testing::WithParamInterface<Result> {};

TEST_P(OneMinuteMatch, EndsWithItsResultOnThePanel) {
    const Result& c = GetParam();
    left_goal_count = 4;  // from matches before: a match with a length starts at 0 - 0
    right_goal_count = 9;
    system_state.dt = DT;
    new_match();
    EXPECT_EQ(left_goal_count + right_goal_count, 0);
    // 60 s of frames of a little under 0.02 s: the whistle in frame 3001.
    int end = play_to_the_end(c.goals, 3100);
    EXPECT_EQ(end, 3001);
    EXPECT_EQ(game_phase, PHASE_FULL_TIME);
    EXPECT_NE(take_sound_cues() & CUE_FINAL_WHISTLE, 0u);
    EXPECT_EQ(result_word(), c.word);
    EXPECT_EQ(result_score(), c.score);
    EXPECT_EQ(clock_text(), "1:00");

    std::vector<Rgba> shot = read_screen();
    // The word: in its own colour, the only word there, and the very word:
    // its ink as wide and as tall as the font draws it alone.
    Box word = find(shot, PANEL_X0, 360, PANEL_X1, 480, c.colour);
    Box alone = ink_of(large_font, c.word, WORD_SCALE);
    ASSERT_FALSE(word.empty());
    EXPECT_NEAR(word.x1 - word.x0, alone.x1 - alone.x0, 2);
    EXPECT_NEAR(word.y1 - word.y0, alone.y1 - alone.y0, 2);
    EXPECT_NEAR((word.x0 + word.x1) / 2.0, 512, 20);
    for (bool (*other)(Rgba) : {win_green, loss_red, draw_yellow}) {
        if (other != c.colour) {
            EXPECT_TRUE(find(shot, PANEL_X0, 224, PANEL_X1, 544, other).empty());
        }
    }
    // The score line under it, white, the very text.
    Box score = find(shot, PANEL_X0, 300, PANEL_X1, 360, white);
    Box score_alone = ink_of(small_font, c.score, 1);
    ASSERT_FALSE(score.empty());
    EXPECT_NEAR(score.x1 - score.x0, score_alone.x1 - score_alone.x0, 2);
    EXPECT_LT(score.y1, word.y0);
    clear_test_window();
    // The match stands still under the panel.
    Ball kept = ball;
    run_game_phase();
    EXPECT_EQ(game_phase, PHASE_FULL_TIME);
    EXPECT_EQ(ball.x, kept.x);
    EXPECT_EQ(ball.y, kept.y);
    EXPECT_EQ(compare_pixels(read_screen(), shot).pixels, 0);
}

INSTANTIATE_TEST_SUITE_P(Results, OneMinuteMatch, ::testing::ValuesIn(RESULTS),
                         [](const ::testing::TestParamInfo<Result>& result) { return std::string(result.param.name); });

TEST_F(FullTime, BackToTheTitleOnEnterStartSpaceOrAClickButNotOnThePressThatBroughtIt) {
    enum Press { ENTER_KEY, START_BUTTON, SPACE_KEY, LEFT_CLICK, KICK_KEY };
    struct Case {
        const char* name;
        Press press;
        bool leaves;
    };
    const Case cases[] = {
        {"Enter", ENTER_KEY, true},    {"Start", START_BUTTON, true}, {"Space", SPACE_KEY, true},
        {"a click", LEFT_CLICK, true}, {"T", KICK_KEY, false},
    };
    for (const Case& c : cases) {
        gamepads[0] = Gamepad{};
        gamepads[0].connected = 1;
        auto set = [&](int32_t counter) {
            switch (c.press) {
            case ENTER_KEY: key_counters[keys::ENTER] = counter; break;
            case START_BUTTON: gamepads[0].counters[pads::START] = counter; break;
            case SPACE_KEY: key_counters[keys::SPACE] = counter; break;
            case LEFT_CLICK: mouse.left_count = counter; break;
            case KICK_KEY: key_counters[keys::T] = counter; break;
            }
        };
        start_match();
        ball = Ball{512, 60, 0, 0};
        game_phase = 1;
        match_clock.elapsed_s = 60;
        set(0);
        // The last frame of play, with the press: the whistle, the panel, and it stays.
        set(1);
        run_game_phase();
        if (c.press != SPACE_KEY) {
            EXPECT_EQ(game_phase, PHASE_FULL_TIME) << c.name;
        }
        if (game_phase != PHASE_FULL_TIME) {
            // Space held in the last frame went back to the title before the whistle.
            EXPECT_EQ(game_phase, 0) << c.name;
            menu_selection = 1;  // REPRENDRE PARTIE then shows the result
            set(0);
            key_counters[keys::ENTER] = 1;
            run_game_phase();
            key_counters[keys::ENTER] = 0;
            EXPECT_EQ(game_phase, PHASE_FULL_TIME) << c.name;
        }
        set(2);  // still held
        run_game_phase();
        EXPECT_EQ(game_phase, PHASE_FULL_TIME) << c.name;
        set(0);
        run_game_phase();
        set(1);  // a fresh press
        run_game_phase();
        EXPECT_EQ(game_phase, c.leaves ? 0 : PHASE_FULL_TIME) << c.name;
        set(0);
    }
}

TEST_F(FullTime, ThePanelNamesTheWaysBackAsBound) {
    struct Case {
        int key, pad_button;
        const char* hint;
    };
    const Case cases[] = {
        {keys::ENTER, pads::START,
         "Entr\xE9"
         "e, Start ou un clic : retour au titre"},
        {keys::K, pads::NORTH, "K, Y ou un clic : retour au titre"},
        {keys::K, NO_PAD_BUTTON, "K ou un clic : retour au titre"},
        {NO_KEY, NO_PAD_BUTTON, "Un clic : retour au titre"},
    };
    const ControlBinding saved = control_bindings[ACTION_CONFIRM];
    for (const Case& c : cases) {
        control_bindings[ACTION_CONFIRM].key = c.key;
        control_bindings[ACTION_CONFIRM].pad_button = c.pad_button;
        EXPECT_EQ(result_hint(), c.hint);
    }
    control_bindings[ACTION_CONFIRM] = saved;
}

TEST_F(FullTime, AFinishedMatchIsNotResumedAndANewOneStartsAgain) {
    start_match();
    ball = Ball{512, 60, 0, 0};
    left_goal_count = 2;
    game_phase = 1;
    match_clock.elapsed_s = 61;
    run_game_phase();
    ASSERT_EQ(game_phase, PHASE_FULL_TIME);
    take_sound_cues();
    // Back to the title, then REPRENDRE PARTIE: the same result, no whistle, nothing played.
    game_phase = 0;
    menu_selection = 1;
    key_counters[keys::ENTER] = 1;
    Player forward = left_team[5];
    run_game_phase();
    key_counters[keys::ENTER] = 0;
    EXPECT_EQ(game_phase, PHASE_FULL_TIME);
    EXPECT_EQ(take_sound_cues() & CUE_FINAL_WHISTLE, 0u);
    EXPECT_EQ(left_team[5].x, forward.x);
    EXPECT_EQ(result_word(),
              "D\xC9"
              "FAITE");
    // NOUVELLE PARTIE: 0 - 0 at 0:00, and play goes on.
    new_match();
    EXPECT_EQ(game_phase, 1);
    EXPECT_EQ(left_goal_count, 0);
    EXPECT_EQ(clock_text(), "0:00");
    run_game_phase();
    EXPECT_EQ(game_phase, 1);
}

TEST_F(FullTime, WithoutALengthTheMatchIsEndlessAsEver) {
    game_settings.match_minutes = 0;
    left_goal_count = 3;
    right_goal_count = 4;
    new_match();
    EXPECT_EQ(left_goal_count, 3) << "the counts are never reset";
    EXPECT_EQ(right_goal_count, 4);
    match_clock.elapsed_s = 99 * 60 + 59.5;
    for (int i = 0; i < 200; ++i) {
        ball = Ball{512, 60, 0, 0};
        run_game_phase();
    }
    EXPECT_EQ(game_phase, 1);
    EXPECT_EQ(take_sound_cues() & CUE_FINAL_WHISTLE, 0u);
    EXPECT_EQ(clock_text(), "100:03");
}

}  // namespace
