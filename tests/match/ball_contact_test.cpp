// Ball touches: strikes, kicks with T, carries, and the order of several touches.
#include <cmath>

#include "match/ball_contact.h"
#include "match/match_frame.h"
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

// The shot (Y) sends the ball at SHOT_SPEED the way the arrows run the
// user's player, and toward the right goal centre when he stands; T keeps its
// own kick. A whole match frame: he runs, carries, then shoots.
TEST_F(Touch, TheShotGoesTheWayTheHolderRuns) {
    const float D = SHOT_SPEED * 0.70710678f;
    const struct {
        const char* name;
        int keys[2];
        float vx, vy;
    } cases[] = {
        {"right", {keys::RIGHT, 0}, SHOT_SPEED, 0},
        {"up and right", {keys::UP, keys::RIGHT}, D, D},
        {"up", {keys::UP, 0}, 0, SHOT_SPEED},
        {"up and left", {keys::UP, keys::LEFT}, -D, D},
        {"left: back toward his own goal", {keys::LEFT, 0}, -SHOT_SPEED, 0},
        {"down and left", {keys::DOWN, keys::LEFT}, -D, -D},
        {"down", {keys::DOWN, 0}, 0, -SHOT_SPEED},
        {"down and right", {keys::DOWN, keys::RIGHT}, D, -D},
        // From (664, 684) the right goal centre (964, 384) lies down and right at 45 degrees.
        {"standing", {0, 0}, D, -D},
    };
    for (const auto& c : cases) {
        SetUp();
        // He stands on the ball, where T's kick would send it nowhere.
        Player& p = left_team[selected_player];
        p.x = 664;
        p.y = 684;
        ball = Ball{664, 684, 0, 0};
        ball_holder = p.id;
        for (int key : c.keys)
            if (key != 0) key_counters[key] = 5;
        key_counters[keys::Y] = 1;
        touch_ball(p);
        EXPECT_EQ(ball_holder, p.id) << c.name;
        EXPECT_NEAR(ball.vx, c.vx, 1e-4) << c.name;
        EXPECT_NEAR(ball.vy, c.vy, 1e-4) << c.name;
        EXPECT_FLOAT_EQ(ball.x, 664) << c.name << ": the ball leaves from where it lies";
    }
    // A team-mate holding the ball shoots at the goal whatever the arrows say;
    // a right player never shoots; T held as well kicks as T does.
    const struct {
        const char* name;
        int team, index;
        bool t_held;
        float vx, vy;
    } others[] = {
        {"a team-mate", 0, 2, false, D, -D},
        {"a right player carries it", 1, 2, false, 7, 7},
        {"T and the shot: T's kick", 0, 5, true, 1, 1},
    };
    for (const auto& o : others) {
        SetUp();
        Player& p = team_player(o.team, o.index);
        p.x = 662;
        p.y = 682;
        ball = Ball{664, 684, 7, 7};
        ball_holder = p.id;
        key_counters[keys::LEFT] = 5;
        key_counters[keys::Y] = 1;
        key_counters[keys::T] = o.t_held ? 1 : 0;
        touch_ball(p);
        if (o.team == 0 && !o.t_held) {
            double dx = 964 - 662, dy = 384 - 682, d = std::hypot(dx, dy);
            EXPECT_NEAR(ball.vx, double(SHOT_SPEED) * dx / d, 1e-4) << o.name;
            EXPECT_NEAR(ball.vy, double(SHOT_SPEED) * dy / d, 1e-4) << o.name;
        } else {
            EXPECT_FLOAT_EQ(ball.vx, o.vx) << o.name;
            EXPECT_FLOAT_EQ(ball.vy, o.vy) << o.name;
        }
    }
    // In a match frame: he runs up with the ball at his feet and shoots up.
    SetUp();
    Player& p = left_team[selected_player];
    p.x = 300;
    p.y = 500;
    ball = Ball{300, 500, 0, 0};
    ball_holder = p.id;
    key_counters[keys::UP] = 3;
    key_counters[keys::Y] = 1;
    run_match_logic();
    EXPECT_FLOAT_EQ(ball.vx, 0);
    EXPECT_NEAR(ball.vy, SHOT_SPEED * 0.9f, 1e-4) << "damped once";
    EXPECT_GT(ball.y, 500 + 15);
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
