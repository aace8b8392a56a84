// The score plate in the real GL window: each count inside its own cell at
// any score, the clock beside them, and the ball seen under every text drawn
// over the match.
#include "match/score_plate.h"

#include <GL/gl.h>

#include <string>
#include <vector>

#include "frame/utils.h"
#include "match/match_clock.h"
#include "match/match_frame.h"
#include "match/phases.h"
#include "media/font.h"
#include "tests/match/screen_fixture.h"

namespace {

bool red(Rgba p) { return p.r > 200 && p.g < 60 && p.b < 60; }
bool green(Rgba p) { return p.g > 200 && p.r < 60 && p.b < 60; }

struct Plate : ScreenTest {
    // One match frame with the ball far from the plate and the goal message off.
    std::vector<Rgba> frame_with(int32_t left, int32_t right) {
        clear_test_window();
        start_match();
        ball = Ball{512, 60, 0, 0};
        goal_message = GoalMessage{0, 0};
        left_goal_count = left;
        right_goal_count = right;
        run_match_frame();
        return read_screen();
    }
    void TearDown() override {
        left_goal_count = right_goal_count = 0;
        ScreenTest::TearDown();
    }
};

TEST_F(Plate, EachCountStaysInsideItsCellAtAnyScore) {
    for (int32_t count : {0, 7, 9, 10, 11, 47, 88, 99, 100, 123, 1000}) {
        std::vector<Rgba> shot = frame_with(count, count);
        Box left = find(shot, 0, 600, SCREEN_W, SCREEN_H, red);
        Box right = find(shot, 0, 600, SCREEN_W, SCREEN_H, green);
        ASSERT_FALSE(left.empty()) << count;
        ASSERT_FALSE(right.empty()) << count;
        EXPECT_GT(left.x0, SCORE_PLATE.x0) << count;
        EXPECT_LT(left.x1, COUNT_DIVIDER_X) << count << ": the computer's count runs over the divider";
        EXPECT_GT(right.x0, COUNT_DIVIDER_X) << count;
        EXPECT_LT(right.x1, CLOCK_DIVIDER_X) << count << ": the user's count runs over the clock's divider";
        for (const Box& b : {left, right}) {
            EXPECT_GT(b.y0, SCORE_PLATE.y0) << count;
            EXPECT_LT(b.y1, SCORE_PLATE.y1) << count;
            // Still readable: a digit is 35 pixels tall at full size.
            if (count < 100) {
                EXPECT_GE(b.y1 - b.y0, 20) << count;
            } else if (count < 1000) {
                EXPECT_GE(b.y1 - b.y0, 12) << count;
            }
        }
        // Both counts centred on the same height as a single digit's.
        EXPECT_NEAR(left.y0 + left.y1, right.y0 + right.y1, 3) << count;
    }
}

TEST_F(Plate, CountsThatFitStandWhereTheyAlwaysHave) {
    // A count that fits its cell is drawn at its place at full size, as a
    // plain draw_text of it there draws it.
    for (int32_t count : {0, 5, 9}) {
        std::vector<Rgba> shot = frame_with(count, count);
        Box left = find(shot, 0, 600, SCREEN_W, SCREEN_H, red);
        clear_test_window();
        glColor3f(1, 0, 0);
        draw_text(small_font, LEFT_COUNT_X, SCORE_BASELINE, text_utils.int_to_text(count), 1.0f);
        glColor3f(1, 1, 1);
        Box plain = find(read_screen(), 0, 600, SCREEN_W, SCREEN_H, red);
        EXPECT_EQ(left.x0, plain.x0) << count;
        EXPECT_EQ(left.x1, plain.x1) << count;
        EXPECT_EQ(left.y0, plain.y0) << count;
        EXPECT_EQ(left.y1, plain.y1) << count;
    }
    // The user's count fits its wider cell up to 99.
    PlateText two = fit_in_cell("99", RIGHT_COUNT_X, 1, COUNT_DIVIDER_X, CLOCK_DIVIDER_X);
    EXPECT_EQ(two.x, RIGHT_COUNT_X);
    EXPECT_EQ(two.y, SCORE_BASELINE);
    EXPECT_EQ(two.scale, 1);
    PlateText narrowed = fit_in_cell("10", LEFT_COUNT_X, 1, SCORE_PLATE.x0, COUNT_DIVIDER_X);
    EXPECT_LT(narrowed.scale, 1);
    EXPECT_GT(narrowed.y, SCORE_BASELINE);
}

// Every pixel of the ball's sprite (magenta, 32 pixels here) still shows it
// through the texts drawn over it: its blue stays high under red, yellow or
// black, and under the goal message's shadow and text together.
int hidden_ball_pixels(const std::vector<Rgba>& shot) {
    int hidden = 0;
    for (int y = int(ball.y) - 15; y <= int(ball.y) + 15; ++y)
        for (int x = int(ball.x) - 15; x <= int(ball.x) + 15; ++x)
            if (at(shot, x, y).b < 100 || at(shot, x, y).r < 150) ++hidden;
    return hidden;
}

TEST_F(Plate, TheBallIsSeenUnderThePlateAndTheGoalMessage) {
    struct Case {
        const char* name;
        float ball_x, ball_y;
        int32_t message_phase;
    };
    // The ball stands still there: no player within reach, clear of the edge push.
    const Case cases[] = {
        {"under the computer's count", 40, 716, 0},
        {"under the user's count", 92, 716, 0},
        {"under the clock", 200, 712, 0},
        {"under the goal message", 512, 560, 4},
        {"under the other goal message", 300, 560, 3},
    };
    for (const Case& c : cases) {
        clear_test_window();
        start_match();
        left_goal_count = right_goal_count = 8;
        match_clock.elapsed_s = 754;  // "12:34"
        goal_message = GoalMessage{c.message_phase, now_ms};
        ball = Ball{c.ball_x, c.ball_y, 0, 0};
        run_match_frame();
        std::vector<Rgba> shot = read_screen();
        EXPECT_EQ(hidden_ball_pixels(shot), 0) << c.name;
        // The texts are still drawn there, see-through: the ball's pixels are tinted by them.
        int tinted = 0;
        for (int y = int(ball.y) - 15; y <= int(ball.y) + 15; ++y)
            for (int x = int(ball.x) - 15; x <= int(ball.x) + 15; ++x)
                if (!(at(shot, x, y) == BALL_COLOUR)) ++tinted;
        EXPECT_GT(tinted, 20) << c.name;
    }
    // Away from the ball the same texts are opaque: a digit's pixels pure red.
    frame_with(8, 8);
    EXPECT_GT(count_pixels(14, 686, 64, 756, Rgba{255, 0, 0, 255}), 300);
}

}  // namespace
