// The user's player: the arrow keys, the pushes, and picking by a click.
#include <vector>

#include "match/teammate_rules.h"
#include "match/user_player.h"
#include "tests/match/match_fixture.h"

namespace {

// Drives one frame of the left team's control and checks where the players end up. The first test
// calls move_user_player directly; the others go through control_left_player, which moves the
// selected player by the keys, leaves an unselected one to his teammate rules, and lets a click
// change the selection. Input reaches both through globals (key_counters, mouse, system_state.dt,
// selected_player), so they must be set before the call.
struct UserPlayer : MatchTest {
    void hold(const std::vector<int>& keys) {
        for (int k : keys) key_counters[k] = 1;
    }
};

TEST_F(UserPlayer, ArrowKeysAndPushes) {
    struct Case {
        const char* name;
        float dt;
        std::vector<int> keys;
        int32_t x, y, want_x, want_y;
    };
    // Right ends at 104 and Left at 95 because a step of between 4 and 5 px is truncated to whole
    // pixels. With both keys held the truncation costs one more pixel, hence 99. The goal rows fit
    // a push of between 11 and 12 px in the same way: 60 becomes 71, 884 becomes 872.
    const Case cases[] = {
        {"Right at dt 0.02", DT, {keys::RIGHT}, 100, 600, 104, 600},
        {"Left at dt 0.02", DT, {keys::LEFT}, 100, 600, 95, 600},
        {"Up", DT, {keys::UP}, 100, 600, 100, 604},
        {"Down", DT, {keys::DOWN}, 100, 600, 100, 595},
        {"Left and Right cancel up to truncation", DT, {keys::LEFT, keys::RIGHT}, 100, 600, 99, 600},
        {"a diagonal moves both axes", DT, {keys::UP, keys::RIGHT}, 100, 600, 104, 604},
        {"past the right edge and pushed back", 0.1f, {keys::RIGHT}, 1020, 600, 1014, 600},
        {"below the bottom edge", DT, {}, 300, 0, 300, 5},
        {"above the top edge", DT, {}, 300, 770, 300, 764},
        {"10 px from the left goal centre: +12", DT, {}, 60, 384, 71, 384},
        {"81 px: no push", DT, {}, 131, 384, 131, 384},
        {"80 px from the right goal centre: -12", DT, {}, 884, 384, 872, 384},
    };
    for (const Case& c : cases) {
        // gtest runs SetUp only once per test, and hold() never releases a key. Without this call
        // Right from the first row would still be held in the second.
        SetUp();
        system_state.dt = c.dt;
        hold(c.keys);
        Player& p = left_team[3];
        p.x = c.x;
        p.y = c.y;
        move_user_player(p);
        EXPECT_EQ(p.x, c.want_x) << c.name;
        EXPECT_EQ(p.y, c.want_y) << c.name;
    }
}

TEST_F(UserPlayer, EvenTheKeeperIsPushedOutOfHisGoal) {
    selected_player = 0;
    control_left_player(left_team[0]);
    EXPECT_EQ(left_team[0].x, 61);
}

TEST_F(UserPlayer, SelectedPlayerIgnoresTheTeammateRules) {
    selected_player = 0;
    left_team[0].x = 100;
    // (100, 300) is about 98 px from the goal centre at (50, 384), beyond the 80 px push, so
    // standing still proves that no rule moved him.
    left_team[0].y = 300;
    control_left_player(left_team[0]);
    EXPECT_EQ(left_team[0].x, 100);  // his rule would take him home
    EXPECT_EQ(left_team[0].y, 300);
    selected_player = 5;
    control_left_player(left_team[0]);  // back under his rules the next frame
    EXPECT_EQ(left_team[0].x, 95);
}

TEST_F(UserPlayer, ClickPicksAPlayer) {
    struct Case {
        const char* name;
        int32_t left_count, mouse_x, mouse_y;
        int32_t want_selected;
    };
    // Left 2 at (250, 331) and left 4 at (270, 331): squares overlap from 250 to 270.
    const Case cases[] = {
        {"on the square's corner", 1, 230, 311, 2},
        {"just outside it", 1, 229, 311, 5},
        {"a square covering two: the higher index", 1, 260, 331, 4},
        {"button held from an earlier frame", 2, 250, 331, 5},
    };
    // The squares reach 20 px each way, edge included: 250 - 20 = 230 hits and 229 misses. After a
    // miss the selection stays at 5, the fixture's choice.
    for (const Case& c : cases) {
        SetUp();
        left_team[4].x = 270;
        key_counters[keys::RIGHT] = 1;
        mouse.left_count = c.left_count;
        mouse.x = c.mouse_x;
        mouse.y = c.mouse_y;
        // Index order settles an overlap: at x = 260 left 2 takes the click first, then left 4
        // takes it from him.
        for (Player& p : left_team) control_left_player(p);
        EXPECT_EQ(selected_player, c.want_selected) << c.name;
    }
}

TEST_F(UserPlayer, ClickFrameMovesEveryoneSelectedAtHisTurn) {
    selected_player = 1;
    left_team[4].x = 270;
    key_counters[keys::RIGHT] = 1;
    mouse.left_count = 1;
    mouse.x = 260;
    mouse.y = 331;
    for (Player& p : left_team) control_left_player(p);
    EXPECT_EQ(left_team[1].x, 254);  // still selected when his turn came
    EXPECT_EQ(left_team[2].x, 254);  // selected by the click, then passed on
    EXPECT_EQ(left_team[4].x, 274);
    EXPECT_EQ(selected_player, 4);
}

TEST_F(UserPlayer, RightTeamIsNeverMoved) {
    right_team[5].x = 300;
    // This must be a copy. A reference would move along with him and the comparison below could
    // not fail.
    Player before = right_team[5];
    mouse.left_count = 1;
    mouse.x = 300;
    mouse.y = 384;
    key_counters[keys::LEFT] = 1;
    // He has the same index as the selected left player, so a check by index alone would move him.
    control_left_player(right_team[5]);
    EXPECT_EQ(right_team[5].x, before.x);
    EXPECT_EQ(selected_player, 5);
}

}  // namespace
