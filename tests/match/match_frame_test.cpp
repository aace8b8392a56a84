// One match frame as a whole, worked out by hand: right team before left team,
// every touch against the ball as the last frame left it, marking slots taken
// at each player's own turn.
#include "match/match_frame.h"
#include "tests/match/match_fixture.h"

namespace {

struct MatchFrame : MatchTest {};

TEST_F(MatchFrame, TouchesSeeTheBallOfTheLastFrameRightTeamFirst) {
    // Right 5 runs to (521, 384) and strikes from 3 px; left 5 (the user's
    // player, standing still) strikes later from 18 px; then the ball moves once.
    ball = Ball{518, 384, 0, 0};
    run_match_logic();
    EXPECT_EQ(right_team[5].x, 521);
    EXPECT_EQ(left_team[5].x, 500);
    EXPECT_EQ(ball_holder, 5);
    EXPECT_FLOAT_EQ(ball.vx, 8.1f);
    EXPECT_FLOAT_EQ(ball.vy, 0);
    EXPECT_FLOAT_EQ(ball.x, 526.1f);
    EXPECT_FLOAT_EQ(ball.y, 384);
    EXPECT_EQ(game_phase, 1);
}

TEST_F(MatchFrame, MarkingSlotsAreTakenAtEachPlayersTurn) {
    // The left forward starts just in the right half and the user runs him back
    // across the line (513 -> 508); everyone updated before his move still sees him there.
    ball = Ball{900, 100, 0, 0};
    left_team[5].x = 513;
    key_counters[keys::LEFT] = 1;
    run_match_logic();
    EXPECT_EQ(left_team[5].x, 508);
    for (int i = 0; i < TEAM_SIZE; ++i) {
        EXPECT_EQ(right_team[i].left_in_right_half, 5) << "right " << i;
        EXPECT_EQ(right_team[i].left_in_left_half, 4) << "right " << i;
        EXPECT_EQ(right_team[i].right_in_left_half, NO_MARK) << "right " << i;
        EXPECT_EQ(right_team[i].right_in_right_half, 5) << "right " << i;
        if (i < 5) {
            EXPECT_EQ(left_team[i].left_in_right_half, 5) << "left " << i;
        }
    }
    EXPECT_EQ(left_team[5].left_in_right_half, NO_MARK);
    EXPECT_EQ(left_team[5].left_in_left_half, 5);
    // The rule moves of the frame, from the kick-off slots and phases.
    const Placed moved[] = {
        {1, 2, 766, 328},  // runs for the ball in the right half
        {1, 3, 521, 652},  // toward left 5 (left_in_left_half 5), high/high
        {1, 4, 518, 328},  // toward left 2, then along the patrol on 470
        {0, 2, 252, 328},  // patrol on 510
        {0, 3, 502, 652},  // left 5 in the right half: patrol on 510
        {0, 4, 502, 328},  // ball beyond 625: runs for it
    };
    for (const Placed& m : moved) {
        EXPECT_EQ(team_player(m.team, m.index).x, m.x) << "team " << m.team << " index " << m.index;
        EXPECT_EQ(team_player(m.team, m.index).y, m.y) << "team " << m.team << " index " << m.index;
    }
}

}  // namespace
