// The one movement step of every player and the ball's distance.
#include <gtest/gtest.h>

#include "frame/system_state.h"
#include "match/movement.h"

namespace {

TEST(Advance, TruncatesTowardZero) {
    struct Case {
        float dt, speed;
        int32_t from, to;
    };
    const Case cases[] = {
        // clang-format off
        {0.02f, 3, 100, 102},   {0.02f, -3, 100, 97},  // 2.99999994: short of 3
        {0.02f, 5, 100, 104},   {0.02f, -5, 100, 95},
        {0.01f, 3, 100, 101},   {0.01f, -3, 100, 98},  // 1.5 pixels
        {0.02f, -8, 974, 966},  {0.02f, 8, 140, 147},
        {0.1f, 5, 1020, 1045},  {0.1f, -6, 1045, 1014},
        {0.02f, 3, -10, -7},    {0.02f, -3, -10, -12},  // toward zero below it too
        // clang-format on
    };
    for (const Case& c : cases) {
        system_state.dt = c.dt;
        int32_t x = c.from;
        advance(x, c.speed);
        EXPECT_EQ(x, c.to) << "dt " << c.dt << " speed " << c.speed << " from " << c.from;
        int32_t y = c.from;
        advance_by(y, c.speed);
        EXPECT_EQ(y, c.to);
    }
}

TEST(BallDistance, FromTheBallToAPoint) {
    const Ball b = {100, 200, 7, -7};  // its velocity plays no part
    EXPECT_DOUBLE_EQ(ball_distance(b, 100, 200), 0);
    EXPECT_DOUBLE_EQ(ball_distance(b, 103, 204), 5);
    EXPECT_DOUBLE_EQ(ball_distance(b, 97, 196), 5);
}

}  // namespace
