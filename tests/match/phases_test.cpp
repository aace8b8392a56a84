// The phase dispatch, the menu keys and the goal step.
#include <vector>

#include "match/phases.h"
#include "tests/match/match_fixture.h"

namespace {

struct Phases : MatchTest {
    void SetUp() override {
        // The menu choice and the goal message are globals that outlive a test, so each test
        // starts them afresh.
        MatchTest::SetUp();
        menu_selection = 0;
        goal_message = GoalMessage{0, 0};
    }
};

TEST_F(Phases, GoalIsCountedAndTheBallCentred) {
    struct Case {
        int32_t phase;
        int32_t want_left, want_right;
    };
    // Phase 3 is a ball in the left goal, phase 4 one in the right.
    const Case cases[] = {{3, 1, 0}, {4, 0, 1}};
    for (const Case& c : cases) {
        left_goal_count = right_goal_count = 0;
        ball = Ball{60, 380, -4, 2};
        game_phase = c.phase;
        now_ms = 5000;
        run_game_phase();
        EXPECT_EQ(game_phase, 1);
        EXPECT_EQ(left_goal_count, c.want_left);
        EXPECT_EQ(right_goal_count, c.want_right);
        // Exactly 512 although vx is -4: the goal step hands back phase 1 without running the
        // match in the same call, which would have moved the ball to 508.4.
        EXPECT_EQ(ball.x, 512);
        EXPECT_EQ(ball.y, 384);
        EXPECT_EQ(ball.vx, -4);  // the velocity stays
        EXPECT_EQ(goal_message.phase, c.phase);
        EXPECT_EQ(goal_message.goal_ms, 5000);
    }
}

TEST_F(Phases, MenuHighlightMovesOncePerPress) {
    struct Case {
        const char* name;
        int key;
        int32_t from;
        std::vector<int32_t> counters;  // the key's counter, frame by frame
        int32_t want;
    };
    const Case cases[] = {
        {"Down held", keys::DOWN, 0, {1, 2, 3, 4}, 1},
        {"two Down presses reach QUITTER", keys::DOWN, 0, {1, 0, 1}, 2},
        {"and stop there", keys::DOWN, 0, {1, 0, 1, 0, 1, 0, 1}, 2},
        {"Up stops at the first item", keys::UP, 2, {1, 0, 1, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        menu_selection = c.from;
        for (int32_t counter : c.counters) {
            // Only a counter of 1 moves the highlight, so 1, 2, 3, 4 is one move and 1, 0, 1 is
            // two.
            key_counters[c.key] = counter;
            handle_menu_keys();
        }
        // A Down counter left at 1 would still act in the Up case and undo its moves.
        key_counters[c.key] = 0;
        EXPECT_EQ(menu_selection, c.want) << c.name;
        EXPECT_EQ(game_phase, 1) << c.name;  // untouched without Enter
    }
}

TEST_F(Phases, NewMatchKeepsTheScore) {
    left_goal_count = 3;
    right_goal_count = 4;
    left_team[2].x = 900;
    ball.vx = 0;
    game_phase = 0;
    menu_selection = 1;
    key_counters[keys::UP] = 1;  // Enter acts on the item after the move
    key_counters[keys::ENTER] = 1;
    // Up takes the choice from 1 to 0 before Enter is looked at, so a new match starts. Were Enter
    // handled first, the match would resume and left 2 would not return to 250.
    handle_menu_keys();
    EXPECT_EQ(menu_selection, 0);
    EXPECT_EQ(game_phase, 1);
    EXPECT_EQ(left_team[2].x, 250);
    EXPECT_EQ(ball.vx, 10);
    EXPECT_EQ(left_goal_count, 3);
    EXPECT_EQ(right_goal_count, 4);
}

using PhasesDeathTest = Phases;

TEST_F(PhasesDeathTest, EscapeAndQuitEndTheProgramNormally) {
    // The threadsafe style starts the test program anew for each exit check and runs this test
    // again up to that statement, so the lines before it must be repeatable.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    game_phase = 2;  // a phase that runs nothing
    key_counters[keys::ESCAPE] = 2;
    run_game_phase();  // held from an earlier frame: nothing
    key_counters[keys::ESCAPE] = 1;
    EXPECT_EXIT(run_game_phase(), ::testing::ExitedWithCode(0), "");
    // The exit took place in a child process, so this one goes on with Escape still at 1; clearing
    // it leaves Enter on the last item as the sole cause of the next exit.
    key_counters[keys::ESCAPE] = 0;
    menu_selection = 2;
    key_counters[keys::ENTER] = 1;
    EXPECT_EXIT(handle_menu_keys(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
