// Play at the edges of the pitch: a chasing player is pushed back like any
// other, and a ball lying still against an edge is sent back into play, while
// a ball away from the edges moves as before (a rolling one too: BallMotion).
#include "match/ball_contact.h"
#include "match/computer_rules.h"
#include "match/teammate_rules.h"
#include "tests/match/match_fixture.h"

namespace {

struct EdgePlay : MatchTest {};

TEST_F(EdgePlay, AChasingPlayerIsPushedBackAtEachEdge) {
    struct Case {
        const char* name;
        int team;
        int32_t x, y;
        float ball_x, ball_y;
        int32_t want_x, want_y;
    };
    // At dt just below 0.02 a step of 3 is +2 / -3 and the push of 6 is +5 / -6,
    // truncated toward zero (-3 from 1 gives -1).
    const Case cases[] = {
        {"computer, left edge: -3 to -1 past it, pushed +5 to 4", 1, 1, 600, 0.2f, 600, 4, 600},
        {"computer, top edge: +2 past it, pushed -6", 1, 600, 767, 600, 767.5f, 600, 763},
        {"computer, bottom edge: -3 then +2, he stays on it", 1, 600, 1, 600, 0.2f, 600, 1},
        {"computer, right edge: he settles below the ball, inside", 1, 1023, 600, 1023.5f, 600, 1022, 600},
        {"teammate, left edge", 0, 1, 600, 0.2f, 600, 4, 600},
        {"teammate, top edge", 0, 600, 767, 600, 767.5f, 600, 763},
        {"teammate, bottom edge", 0, 600, 1, 600, 0.2f, 600, 1},
        {"teammate, right edge", 0, 1023, 600, 1023.5f, 600, 1022, 600},
        {"away from the edges the chase alone moves him", 1, 600, 600, 620, 580, 602, 597},
    };
    for (const Case& c : cases) {
        start_match();
        Player& p = team_player(c.team, 1);
        p.x = c.x;
        p.y = c.y;
        ball = Ball{c.ball_x, c.ball_y, 0, 0};
        ball_holder = 0;
        if (c.team == 1)
            run_computer_rules(p);
        else
            run_teammate_rules(p);
        EXPECT_EQ(p.x, c.want_x) << c.name;
        EXPECT_EQ(p.y, c.want_y) << c.name;
    }
}

TEST_F(EdgePlay, ABallHeldStillAgainstAnEdgeIsSentBackIntoPlay) {
    struct Case {
        const char* name;
        int32_t x, y;  // the right-team holder, who carries the ball onto himself
        Ball want;
    };
    const Case cases[] = {
        {"lower-left corner", 2, 2, {12, 12, 10, 10}},
        {"lower-right corner", 1021, 2, {1011, 12, -10, 10}},
        {"upper-left corner", 2, 765, {12, 755, 10, -10}},
        {"upper-right corner", 1021, 765, {1011, 755, -10, -10}},
        {"left edge: sent back along x only", 10, 400, {20, 400, 10, 0}},
        {"23 px from the top edge", 600, 745, {600, 735, 0, -10}},
        {"24 px from the bottom edge: stays", 600, 24, {600, 24, 0, 0}},
        {"in the field: stays on him", 600, 400, {600, 400, 0, 0}},
    };
    for (const Case& c : cases) {
        Player& holder = right_team[3];
        holder.x = c.x;
        holder.y = c.y;
        ball = Ball{float(c.x) + 3, float(c.y) - 2, 0, 0};
        ball_holder = holder.id;
        touch_ball(holder);
        move_ball(ball);
        EXPECT_FLOAT_EQ(ball.x, c.want.x) << c.name;
        EXPECT_FLOAT_EQ(ball.y, c.want.y) << c.name;
        EXPECT_FLOAT_EQ(ball.vx, c.want.vx) << c.name;
        EXPECT_FLOAT_EQ(ball.vy, c.want.vy) << c.name;
    }
}

}  // namespace
