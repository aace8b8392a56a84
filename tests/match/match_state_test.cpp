// The match records, the kick-off, the ball's motion and the marking slots.
#include <cstddef>

#include "match/match_state.h"
#include "tests/match/match_fixture.h"

namespace {

// Each offset is a field's place in the record times 4 bytes, so exactly 20 bytes stand before
// index. Inserting, removing or widening a field ahead of a checked one shifts it and fails here.
TEST(PlayerRecord, FieldsInTheirOrder) {
    EXPECT_EQ(offsetof(Player, index), 5 * 4u);
    EXPECT_EQ(offsetof(Player, reserved_right), 12 * 4u);
    EXPECT_EQ(offsetof(Player, right_in_left_half), 18 * 4u);
    EXPECT_EQ(offsetof(Player, patrol_a), 20 * 4u);
    EXPECT_EQ(offsetof(Player, left_in_right_half), 22 * 4u);
    EXPECT_EQ(offsetof(Player, left_in_left_half), 23 * 4u);
    EXPECT_EQ(offsetof(Player, patrol_d), 25 * 4u);
}

struct KickOff : MatchTest {};

TEST_F(KickOff, PlacesBothTeams) {
    const int32_t roles[TEAM_SIZE] = {0, 1, 1, 2, 2, 3};
    left_team[0].reserved_left[3] = 7;  // fields the kick-off does not name keep their values
    left_team[2].x = 999;
    // Like the 999 above, this stale value must be written over: a 2 left in place would enter the
    // patrol sum checked below.
    right_team[4].patrol_d = 2;
    start_match();
    for (int i = 0; i < TEAM_SIZE; ++i) {
        for (int team = 0; team < 2; ++team) {
            const Player& p = team_player(team, i);
            EXPECT_EQ(p.x, team == 0 ? LEFT_HOME_X[i] : RIGHT_HOME_X[i]);
            EXPECT_EQ(p.y, team == 0 ? LEFT_HOME_Y[i] : RIGHT_HOME_Y[i]);
            EXPECT_EQ(p.side, team);
            // Ids run through both teams, 0 to 5 on the left and 6 to 11 on the right, so right 3
            // has id 9.
            EXPECT_EQ(p.id, i + 6 * team);
            EXPECT_EQ(p.index, i);
            EXPECT_EQ(p.role, roles[i]);
            EXPECT_EQ(team == 0 ? p.reserved_left[i] : p.reserved_right[i], 0);
            EXPECT_EQ(p.right_in_left_half, NO_MARK);
            // The kick-off writes fixed marks and does not look at positions: the right team
            // stands in the right half, yet this slot is empty until update_right_marks fills it
            // with 5.
            EXPECT_EQ(p.right_in_right_half, NO_MARK);
            EXPECT_EQ(p.left_in_right_half, NO_MARK);
            EXPECT_EQ(p.left_in_left_half, 5);
            EXPECT_EQ(p.patrol_a + p.patrol_b + p.patrol_c + p.patrol_d, 4);
        }
    }
    EXPECT_EQ(left_team[0].reserved_left[3], 7);
    EXPECT_EQ(ball.x, 512);
    EXPECT_EQ(ball.y, 384);
    EXPECT_EQ(ball.vx, 10);
    EXPECT_EQ(ball.vy, 10);
}

TEST_F(KickOff, KeepsHolderAndSelection) {
    ball_holder = 9;
    selected_player = 2;
    start_match();
    EXPECT_EQ(ball_holder, 9);
    EXPECT_EQ(selected_player, 2);
}

TEST_F(KickOff, SetMarksAndPatrolsSwapsTheSixthAndSeventh) {
    Player p{};
    // Eight different values make any exchange show. The sixth argument goes to patrol_c and the
    // seventh to left_in_left_half, so a caller who passes the two left marks side by side puts a
    // mark where a patrol belongs.
    set_marks_and_patrols(p, 1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(p.right_in_left_half, 1);
    EXPECT_EQ(p.right_in_right_half, 2);
    EXPECT_EQ(p.patrol_a, 3);
    EXPECT_EQ(p.patrol_b, 4);
    EXPECT_EQ(p.left_in_right_half, 5);
    EXPECT_EQ(p.patrol_c, 6);
    EXPECT_EQ(p.left_in_left_half, 7);
    EXPECT_EQ(p.patrol_d, 8);
}

TEST(BallMotion, DampsReboundsAndMoves) {
    struct Case {
        const char* name;
        Ball from, to;
    };
    // The order is damp by a tenth, zero a speed below 1, test the edge, then move. From 1020, a
    // speed of 5 becomes 4.5 and would reach 1024.5, so it turns and the ball lands on 1015.5; a
    // speed of 4 becomes 3.6 and ends at 1023.6, still inside.
    const Case cases[] = {
        {"kick-off", {512, 384, 10, 10}, {521, 393, 9, 9}},
        {"damped below 1 stops at once", {300, 300, 1.05f, -1.05f}, {300, 300, 0, 0}},
        {"reaches the right edge: reverses", {1020, 300, 5, 0}, {1015.5f, 300, -4.5f, 0}},
        {"stays short of the right edge", {1020, 300, 4, 0}, {1023.6f, 300, 3.6f, 0}},
        {"the left edge", {3, 300, -5, 0}, {7.5f, 300, 4.5f, 0}},
        {"the top edge", {300, 765, 0, 10}, {300, 756, 0, -9}},
        {"the bottom edge", {300, 2, 0, -2.5f}, {300, 4.25f, 0, 2.25f}},
        {"rolls along the bottom edge and off it", {300, 3, 5, 2}, {304.5f, 4.8f, 4.5f, 1.8f}},
        // Still on y within 24 of the edge: sent back on y, still rolling on x.
        {"lies still across the top edge, rolls along it", {300, 760, 5, 0.5f}, {304.5f, 750, 4.5f, -10}},
    };
    for (const Case& c : cases) {
        Ball b = c.from;
        move_ball(b);
        EXPECT_FLOAT_EQ(b.x, c.to.x) << c.name;
        EXPECT_FLOAT_EQ(b.y, c.to.y) << c.name;
        EXPECT_FLOAT_EQ(b.vx, c.to.vx) << c.name;
        EXPECT_FLOAT_EQ(b.vy, c.to.vy) << c.name;
    }
    // Centring restores the kick-off velocity as well as the place, unlike the goal step, which
    // keeps the velocity.
    Ball centred{1, 2, 3, 4};
    centre_ball(centred);
    EXPECT_EQ(centred.x, 512);
    EXPECT_EQ(centred.vy, 10);
}

struct Marking : MatchTest {};

TEST_F(Marking, HighestIndexInEachHalf) {
    Player& p = left_team[0];
    update_right_marks(p);
    update_left_marks(p);
    EXPECT_EQ(p.right_in_left_half, NO_MARK);  // every right player beyond 512
    EXPECT_EQ(p.right_in_right_half, 5);
    EXPECT_EQ(p.left_in_right_half, NO_MARK);
    EXPECT_EQ(p.left_in_left_half, 5);
    right_team[3].x = 512;  // on the line: in both halves
    left_team[2].x = 512;
    left_team[4].x = 700;
    update_right_marks(p);
    update_left_marks(p);
    // Right 3 on the line fills the empty left-half slot, but in the right half the higher index 5
    // still wins. Left 2 on the line likewise loses the right half to left 4 at 700.
    EXPECT_EQ(p.right_in_left_half, 3);
    EXPECT_EQ(p.right_in_right_half, 5);
    EXPECT_EQ(p.left_in_right_half, 4);
    EXPECT_EQ(p.left_in_left_half, 5);
    EXPECT_EQ(right_team[0].left_in_right_half, NO_MARK);  // only the updated player's record changes
}

}  // namespace
