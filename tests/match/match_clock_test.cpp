// The match clock: its text, its run through the title's menu, and its place on the score plate.
#include "match/match_clock.h"

#include <cmath>
#include <string>

#include "match/game_settings.h"
#include "match/match_frame.h"
#include "match/phases.h"
#include "match/score_plate.h"
#include "media/font.h"
#include "tests/match/screen_fixture.h"

namespace {

struct ClockTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        game_settings = GameSettings();
        menu_selection = 0;
    }
    void TearDown() override {
        game_settings = GameSettings();
        ScreenTest::TearDown();
    }
    // Frames of the whole game at DT, the ball kept away from both goal mouths.
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            ball = Ball{512, 60, 0, 0};
            run_game_phase();
        }
    }
    void choose(int item) {
        game_phase = 0;
        menu_selection = item;
        key_counters[keys::ENTER] = 1;
        run_game_phase();
        key_counters[keys::ENTER] = 0;
    }
};

TEST(ClockText, MinutesAndTwoDigitSeconds) {
    struct Case {
        long seconds;
        const char* text;
    };
    const Case cases[] = {{0, "0:00"},    {9, "0:09"},     {59, "0:59"},     {60, "1:00"},
                          {754, "12:34"}, {5999, "99:59"}, {6000, "100:00"}, {-5, "0:00"}};
    for (const Case& c : cases) EXPECT_EQ(minutes_and_seconds(c.seconds), c.text) << c.seconds;
}

TEST_F(ClockTest, CountsEachMatchFrameAndStopsAtTheMatchLength) {
    start_match();
    EXPECT_EQ(clock_text(), "0:00");
    struct Step {
        float dt;
        int frames;
        const char* shown;
    };
    // 0.25 s frames add up exactly; a frame time that is not a number above 0 adds nothing.
    const Step steps[] = {{0.25f, 4, "0:01"},  {0.25f, 3, "0:01"},    {0.25f, 1, "0:02"},  {NAN, 10, "0:02"},
                          {-1.0f, 10, "0:02"}, {INFINITY, 1, "0:02"}, {0.25f, 472, "2:00"}};
    for (const Step& s : steps) {
        system_state.dt = s.dt;
        for (int i = 0; i < s.frames; ++i) run_match_clock();
        EXPECT_EQ(clock_text(), s.shown);
    }
    game_settings.match_minutes = 1;
    EXPECT_TRUE(match_time_up());
    EXPECT_EQ(clock_text(), "1:00") << "never past the length";
    game_settings.match_minutes = 0;
    EXPECT_FALSE(match_time_up()) << "an endless match";
    EXPECT_EQ(clock_text(), "2:00");
}

TEST_F(ClockTest, GoesOnThroughResumeAndStartsAgainOnANewMatch) {
    system_state.dt = 0.25f;
    choose(0);  // NOUVELLE PARTIE: one frame in the frame it is chosen
    play(39);
    EXPECT_DOUBLE_EQ(match_clock.elapsed_s, 10);
    key_counters[keys::SPACE] = 1;
    run_game_phase();  // the frame that sees Space still plays
    key_counters[keys::SPACE] = 0;
    EXPECT_EQ(game_phase, 0);
    play(20);  // the title: no match frame
    EXPECT_DOUBLE_EQ(match_clock.elapsed_s, 10.25);
    choose(1);  // REPRENDRE PARTIE: two match frames in its frame
    EXPECT_DOUBLE_EQ(match_clock.elapsed_s, 10.75);
    play(1);
    EXPECT_EQ(clock_text(), "0:11");
    choose(0);
    EXPECT_DOUBLE_EQ(match_clock.elapsed_s, 0.25);
}

TEST_F(ClockTest, ShownInItsCellOfThePlate) {
    const Rgba CLOCK = {217, 237, 255, 255};
    for (double elapsed : {0.0, 65.0, 754.0, 7265.0}) {
        clear_test_window();
        start_match();
        match_clock.elapsed_s = elapsed;
        ball = Ball{512, 60, 0, 0};
        system_state.dt = 0;
        run_match_frame();
        std::string text = clock_text();
        Box drawn = find(read_screen(), 0, 600, SCREEN_W, SCREEN_H, [&](Rgba p) {
            return std::abs(p.r - CLOCK.r) < 30 && std::abs(p.g - CLOCK.g) < 30 && p.b > 200;
        });
        ASSERT_FALSE(drawn.empty()) << text;
        EXPECT_GT(drawn.x0, CLOCK_DIVIDER_X) << text;
        EXPECT_LT(drawn.x1, SCORE_PLATE.x1) << text;
        EXPECT_GT(drawn.y0, SCORE_PLATE.y0) << text;
        EXPECT_LT(drawn.y1, SCORE_PLATE.y1) << text;
        // Centred in the cell, as wide as the text at the clock's scale unless it had to shrink.
        float middle = (CLOCK_DIVIDER_X + SCORE_PLATE.x1) / 2;
        EXPECT_NEAR((drawn.x0 + drawn.x1) / 2.0, middle, 4) << text;
        float width = text_width(small_font, text, CLOCK_SCALE);
        if (width < SCORE_PLATE.x1 - CLOCK_DIVIDER_X - 6) {
            EXPECT_NEAR(drawn.x1 - drawn.x0, width, 6) << text;
        }
    }
}

}  // namespace
