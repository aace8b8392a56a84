// Ball touches: strikes, kicks with T, carries, and the order of several touches.
#include "match/ball_contact.h"
#include "tests/match/match_fixture.h"

namespace {

struct Touch : MatchTest {};

TEST_F(Touch, StrikeKickOrCarry) {
    struct Case {
        const char* name;
        int team, index;
        int32_t holder;
        bool t_held;
        Ball from, to;
        int32_t want_holder;
    };
    // The player stands at (100, 100); left 1 has id 1, right 1 has id 7.
    const Case cases[] = {
        {"strike at half the offset", 0, 1, 0, false, {130, 100, 3, 3}, {130, 100, 15, 0}, 1},
        {"exactly 40 px: within reach", 0, 1, 0, false, {140, 100, 0, 0}, {140, 100, 20, 0}, 1},
        {"40.01 px: out of reach", 0, 1, 0, false, {140.01f, 100, 3, 3}, {140.01f, 100, 3, 3}, 0},
        {"left holder kicks with T", 0, 1, 1, true, {103, 104, 7, 7}, {103, 104, 1.5f, 2}, 1},
        {"left holder carries without T", 0, 1, 1, false, {103, 104, 7, 7}, {100, 100, 7, 7}, 1},
        {"a ball lying on him is kicked with 0", 0, 1, 1, true, {100, 100, 7, 7}, {100, 100, 0, 0}, 1},
        {"right holder carries even with T", 1, 1, 7, true, {103, 104, 7, 7}, {100, 100, 7, 7}, 7},
        {"right player strikes", 1, 1, 1, false, {90, 80, 0, 0}, {90, 80, -5, -10}, 7},
    };
    for (const Case& c : cases) {
        SetUp();
        Player& p = team_player(c.team, c.index);
        p.x = p.y = 100;
        ball = c.from;
        ball_holder = c.holder;
        key_counters[keys::T] = c.t_held ? 3 : 0;
        touch_ball(p);
        EXPECT_FLOAT_EQ(ball.x, c.to.x) << c.name;
        EXPECT_FLOAT_EQ(ball.y, c.to.y) << c.name;
        EXPECT_FLOAT_EQ(ball.vx, c.to.vx) << c.name;
        EXPECT_FLOAT_EQ(ball.vy, c.to.vy) << c.name;
        EXPECT_EQ(ball_holder, c.want_holder) << c.name;
    }
}

TEST_F(Touch, EachTouchSeesTheBallAsTheLastLeftIt) {
    // Right 3 carries the ball onto himself; left 2 beside him then strikes it from there.
    right_team[3].x = 300;
    right_team[3].y = 300;
    left_team[2].x = 320;
    left_team[2].y = 300;
    ball = Ball{310, 310, 0, 0};
    ball_holder = 9;
    touch_ball(right_team[3]);
    touch_ball(left_team[2]);
    EXPECT_FLOAT_EQ(ball.x, 300);
    EXPECT_FLOAT_EQ(ball.vx, -10);
    EXPECT_FLOAT_EQ(ball.vy, 0);
    EXPECT_EQ(ball_holder, 2);
}

}  // namespace
