// The rules of the computer's team and of the user's teammates: one step from
// a given state, worked out by hand at dt just below 0.02 (speed 3: +2 / -3,
// speed 5: +4 / -5, push 8: +7 / -8).
#include <vector>

#include "match/computer_rules.h"
#include "match/teammate_rules.h"
#include "tests/match/match_fixture.h"

namespace {

// Index 0 is a real player, the keeper, so having no mark needs a value of its own.
const int32_t N = NO_MARK;

// Each number is an index within the team that the field's first word names: right_in_left_half 3
// is right player 3, of team 1, and left_in_right_half 3 is left player 3, of team 0. The braces
// in the tables fill the fields in this order, so {N, N, 3, N} sets left_in_right_half.
struct Marks {
    int32_t right_in_left_half, right_in_right_half, left_in_right_half, left_in_left_half;
};

// The tables fill this by position, so swapping two fields of one type would still compile and
// quietly change what the rows mean.
struct RuleCase {
    const char* name;
    int index;
    int32_t x, y;  // the player's start
    float ball_x, ball_y;
    // Where a row names the holder, the number counts through both teams, the index plus 6 for the
    // right one: 3 is left 3, 8 is right 2 and 10 is right 4.
    int32_t holder;
    Marks marks;
    std::vector<Placed> placed;  // other players moved first
    int32_t phase_before;        // all four patrol phases
    int32_t want_x, want_y;
    int32_t want_phase;  // of the phase field the rule uses
};

struct RuleSet {
    int team;
    void (*step)(Player&);
    // Pointers to members, since the patrol phase sits in different fields: computer player 2 uses
    // patrol_c and 4 patrol_d, teammate 4 patrol_b. A wrong entry would check a field the rule
    // leaves alone. For players whose rows do not patrol, the entry only shows the phase
    // unchanged.
    int32_t Player::*phase_of_index[TEAM_SIZE];
};

// Sets up the state by hand, steps one player once and compares whole pixels. EXPECT rather than
// ASSERT lets the remaining rows run after a failure, and the row's name tells which one failed.
void run_cases(const RuleSet& rules, const std::vector<RuleCase>& cases, void (*reset)()) {
    for (const RuleCase& c : cases) {
        // Must come first: the row before has moved players and the ball, and a reset any later
        // would undo this row's own state.
        reset();
        for (const Placed& p : c.placed) {
            team_player(p.team, p.index).x = p.x;
            team_player(p.team, p.index).y = p.y;
        }
        // A reference, so the checks below see what the step changed. It is set after the placed
        // players, so the row's own x and y win if placed names him too.
        Player& player = team_player(rules.team, c.index);
        player.x = c.x;
        player.y = c.y;
        // Given directly, so the row decides who is marked, not a search of the pitch.
        player.right_in_left_half = c.marks.right_in_left_half;
        player.right_in_right_half = c.marks.right_in_right_half;
        player.left_in_right_half = c.marks.left_in_right_half;
        player.left_in_left_half = c.marks.left_in_left_half;
        player.patrol_a = player.patrol_b = player.patrol_c = player.patrol_d = c.phase_before;
        ball = Ball{c.ball_x, c.ball_y, 0, 0};
        ball_holder = c.holder;
        rules.step(player);
        EXPECT_EQ(player.x, c.want_x) << c.name;
        EXPECT_EQ(player.y, c.want_y) << c.name;
        // The .* binds more loosely than . and [], so the member pointer for this index is picked
        // first and then applied to player.
        EXPECT_EQ(player.*rules.phase_of_index[c.index], c.want_phase) << c.name;
    }
}

struct Rules : MatchTest {
    // Static, so that it can be passed to run_cases as a plain function pointer.
    static void reset() {
        start_match();
        // Set after start_match, so the step length is DT whatever start_match leaves there.
        system_state.dt = DT;
    }
};

TEST_F(Rules, ComputerTeam) {
    // Team 1 is on the right, its keeper at home at (964, 384), so the goal-mouth and edge pushes
    // lower x.
    const RuleSet rules = {1,
                           run_computer_rules,
                           {&Player::patrol_a, &Player::patrol_a, &Player::patrol_c, &Player::patrol_a,
                            &Player::patrol_d, &Player::patrol_a}};
    // Several rows stand in pairs around a limit. From x 700 a ball at 850 is exactly 150 away and
    // he runs level to (702, 384); at 850.01 he makes for home, to (702, 386). The goal-mouth push
    // reaches 10 px from x 964: 974 becomes 966, 975 stays. One call can take several steps:
    // toward left 2 and then along the patrol is 524 - 3 - 3 = 518. The run for a near ball is
    // skipped when the holder equals the player's index + 1, so keeper 0 stands with holder 1.
    const std::vector<RuleCase> cases = {
        // clang-format off
        {"keeper goes home at speed 5", 0, 900, 300, 100, 700, 0, {N, N, N, N}, {}, 1, 904, 304, 1},
        {"keeper at home is never pushed", 0, 964, 384, 100, 700, 0, {N, N, N, N}, {}, 1, 964, 384, 1},
        {"keeper runs for a near ball", 0, 964, 384, 900, 384, 0, {N, N, N, N}, {}, 1, 961, 384, 1},
        {"ball_holder index + 1: no run", 0, 964, 384, 900, 384, 1, {N, N, N, N}, {}, 1, 964, 384, 1},
        {"at exactly 150 he runs", 1, 700, 384, 850, 384, 0, {N, N, N, N}, {}, 1, 702, 384, 1},
        {"just beyond 150 he goes home", 1, 700, 384, 850.01f, 384, 0, {N, N, N, N}, {}, 1, 702, 386, 1},
        {"marks left_in_right_half low/low", 1, 764, 655, 100, 700, 0, {N, N, 3, N},
         {{0, 3, 600, 500}}, 1, 761, 652, 1},
        {"no goal-mouth push while chasing", 1, 960, 384, 1000, 384, 0, {N, N, N, N}, {}, 1, 962, 384, 1},
        {"edge push while chasing too", 1, 1030, 384, 1020, 384, 0, {N, N, N, N}, {}, 1, 1021, 384, 1},
        {"10 px from the goal centre: pushed by -8", 1, 974, 384, 100, 700, 0, {N, N, 2, N},
         {{0, 2, 974, 384}}, 1, 966, 384, 1},
        {"11 px: no push", 1, 975, 384, 100, 700, 0, {N, N, 2, N}, {{0, 2, 975, 384}}, 1, 975, 384, 1},
        {"edge push after the rule", 1, 1030, 655, 100, 700, 0, {N, N, N, N}, {}, 1, 1021, 655, 1},
        {"ball at x 512: runs for it", 2, 764, 331, 512, 100, 0, {N, N, N, N}, {}, 1, 761, 328, 1},
        {"ball at x 512 held by left 3: to (200, 492)", 2, 764, 331, 512, 100, 3, {N, N, N, N}, {}, 1,
         761, 333, 1},
        {"ball left of 512: patrol_c", 2, 764, 331, 511, 100, 0, {N, N, N, N}, {}, 1, 761, 333, 1},
        {"ball left of 512 held by left 3: stays", 2, 764, 331, 511, 100, 3, {N, N, N, N}, {}, 1, 764,
         331, 1},
        {"patrol point reached: switch and a first step back", 2, 514, 351, 511, 100, 0, {N, N, N, N},
         {}, 1, 514, 352, 2},
        {"patrol point passed over by the uneven steps", 2, 514, 352, 511, 100, 0, {N, N, N, N}, {}, 1,
         514, 351, 1},
        {"phase 2 heads for the far point", 2, 514, 500, 511, 100, 0, {N, N, N, N}, {}, 2, 514, 502, 2},
        {"holder left 4: to (200, 492)", 3, 524, 655, 100, 700, 4, {N, N, N, 2}, {{0, 2, 600, 700}}, 1,
         521, 652, 1},
        {"marks left_in_left_half high/high", 3, 524, 655, 100, 700, 0, {N, N, N, 2},
         {{0, 2, 600, 700}}, 1, 526, 657, 1},
        {"left keeper in left_in_left_half: next rule", 3, 524, 655, 100, 700, 0, {N, N, N, 0}, {}, 1,
         526, 652, 1},
        {"left forward in the right half: patrol_a", 3, 524, 655, 100, 700, 0, {N, N, N, N},
         {{0, 5, 600, 384}}, 2, 521, 657, 2},
        {"holds the ball: to (150, 492) and nothing more", 4, 524, 331, 100, 700, 10, {N, N, N, 3}, {},
         1, 521, 333, 1},
        {"toward left 2, then along the patrol", 4, 524, 331, 100, 700, 0, {N, N, N, 3}, {}, 1, 518, 328,
         1},
        {"left_in_left_half 2: the patrol alone", 4, 524, 331, 100, 700, 0, {N, N, N, 2}, {}, 1, 521, 328,
         1},
        {"ball beyond 625: toward left 3 high/low", 4, 524, 331, 700, 700, 0, {N, N, N, N}, {}, 1, 521,
         333, 1},
        {"ball in the left half, two right players there: runs", 4, 524, 331, 400, 600, 0, {2, N, N, N},
         {}, 1, 521, 333, 1},
        {"ball in the left half, right_in_left_half 4: patrol on 462", 4, 524, 331, 400, 600, 0,
         {4, N, N, N}, {}, 1, 521, 328, 1},
        {"ball between 512 and 625: stands", 4, 524, 331, 600, 700, 0, {N, N, N, N}, {}, 1, 524, 331, 1},
        {"holds the ball: to (250, 492)", 5, 524, 384, 100, 700, 11, {N, N, N, N}, {}, 1, 521, 386, 1},
        {"holder 7: marks left 5, then runs for the ball", 5, 524, 384, 800, 700, 7, {N, N, N, N}, {}, 1,
         523, 386, 1},
        {"holder 7, left_in_right_half 5: marks left 4 in the right half", 5, 524, 384, 800, 700, 7,
         {N, N, 5, N}, {{0, 4, 600, 200}}, 1, 528, 383, 1},
        {"holder 7, left_in_right_half 5, left 4 in the left half: home", 5, 524, 384, 800, 700, 7,
         {N, N, 5, N}, {}, 1, 526, 386, 1},
        {"holder 8, ball at 512: marks, no run", 5, 524, 384, 512, 700, 8, {N, N, N, N}, {}, 1, 521, 384,
         1},
        {"holder 9, ball right: to (250, 492)", 5, 524, 384, 800, 700, 9, {N, N, N, N}, {}, 1, 521, 386,
         1},
        {"holder 10, ball left: to (524, 384) low/high", 5, 530, 380, 200, 700, 10, {N, N, N, N}, {}, 1,
         527, 382, 1},
        {"holder 6: the first rule and then the last", 5, 524, 384, 800, 700, 6, {N, N, N, N}, {}, 1, 522,
         385, 1},
        {"holder 2, ball left: runs for it", 5, 524, 384, 300, 700, 2, {N, N, N, N}, {}, 1, 521, 386, 1},
        {"holder 0, ball right: to (524, 384)", 5, 520, 390, 800, 700, 0, {N, N, N, N}, {}, 1, 522, 387,
         1},
        // clang-format on
    };
    run_cases(rules, cases, reset);
}

TEST_F(Rules, Teammates) {
    // Team 0 is on the left, its keeper at home at (50, 384), so the goal-mouth push raises x.
    const RuleSet rules = {0,
                           run_teammate_rules,
                           {&Player::patrol_a, &Player::patrol_a, &Player::patrol_a, &Player::patrol_a,
                            &Player::patrol_b, &Player::patrol_a}};
    // With the ball at exactly 512 player 2 follows the rules of both halves: he runs for it and
    // patrols, so y is 331 + 2 - 3 = 330, while with the ball at 600 he only patrols, to 328. The
    // goal-mouth push reaches 100 px from x 50: 150 becomes 157, 151 stays. Player 4 can take
    // three steps in one call, 500 + 2 + 2 + 2 = 506. Holder 6 is the forward's index + 1, so he
    // stands though the ball is only 100 px away.
    const std::vector<RuleCase> cases = {
        // clang-format off
        {"keeper goes home at speed 5", 0, 100, 300, 900, 100, 0, {N, N, N, N}, {}, 1, 95, 304, 1},
        {"keeper at home is never pushed", 0, 50, 384, 900, 100, 0, {N, N, N, N}, {}, 1, 50, 384, 1},
        {"holder 2: to the attack point", 1, 250, 655, 900, 100, 2, {N, N, N, N}, {}, 1, 252, 652, 1},
        {"marks right_in_left_half low/low", 1, 250, 655, 900, 100, 0, {3, N, N, N}, {{1, 3, 400, 655}}, 1,
         252, 655, 1},
        {"at home", 1, 250, 655, 900, 100, 0, {N, N, N, N}, {}, 1, 250, 655, 1},
        {"90 px from the left goal centre: pushed by +8", 1, 140, 384, 900, 100, 0, {1, N, N, N},
         {{1, 1, 140, 384}}, 1, 147, 384, 1},
        {"100 px: pushed", 1, 150, 384, 900, 100, 0, {1, N, N, N}, {{1, 1, 150, 384}}, 1, 157, 384, 1},
        {"101 px: no push", 1, 151, 384, 900, 100, 0, {1, N, N, N}, {{1, 1, 151, 384}}, 1, 151, 384, 1},
        {"ball at 512: runs for it and patrols in one frame", 2, 250, 331, 512, 700, 0, {N, N, N, N}, {}, 1,
         254, 330, 1},
        {"ball at 512 held by right 2: two steps to the attack point", 2, 250, 331, 512, 700, 8,
         {N, N, N, N}, {}, 1, 254, 335, 1},
        {"ball left held by right 2: to the attack point", 2, 250, 331, 400, 700, 8, {N, N, N, N}, {}, 1,
         252, 333, 1},
        {"ball right: patrol_a", 2, 250, 331, 600, 700, 0, {N, N, N, N}, {}, 1, 252, 328, 1},
        {"holder 9: to the attack point", 3, 500, 655, 900, 100, 9, {N, N, N, N}, {}, 1, 502, 652, 1},
        {"right_in_right_half 0: marks the right keeper", 3, 500, 655, 900, 100, 0, {N, 0, N, N},
         {{1, 0, 964, 700}}, 1, 502, 657, 1},
        {"left forward in the left half: to (100, 384) low/high", 3, 500, 655, 900, 100, 0, {N, N, N, N},
         {}, 1, 497, 652, 1},
        {"left forward in the right half: patrol_a", 3, 500, 655, 900, 100, 0, {N, N, N, N},
         {{0, 5, 600, 384}}, 1, 502, 652, 1},
        {"holder 5: attack point, right 2, patrol, all in one frame", 4, 500, 331, 900, 100, 5,
         {N, 1, N, N}, {}, 1, 506, 329, 1},
        {"holder 10: stands", 4, 500, 331, 900, 100, 10, {N, 1, N, N}, {}, 1, 500, 331, 1},
        {"right 2 in the left half: the patrol alone", 4, 500, 331, 900, 100, 0, {N, 1, N, N},
         {{1, 2, 400, 331}}, 1, 502, 328, 1},
        {"nobody marked, ball below 625: toward right 3, then the ball", 4, 500, 331, 600, 700, 0,
         {N, N, N, N}, {}, 1, 504, 335, 1},
        {"left_in_right_half 4: toward right 3, then patrol on 531", 4, 500, 331, 600, 700, 0,
         {N, N, 4, N}, {}, 1, 504, 330, 1},
        {"ball beyond 625: runs for it", 4, 500, 331, 700, 700, 0, {N, N, N, N}, {}, 1, 502, 333, 1},
        {"ball left of 512: toward right 3 only", 4, 500, 331, 300, 700, 0, {N, N, N, N},
         {{1, 3, 400, 655}}, 1, 497, 333, 1},
        {"forward has no rule of his own", 5, 500, 384, 900, 100, 0, {N, N, N, N}, {}, 1, 500, 384, 1},
        {"forward runs for a near ball", 5, 500, 384, 600, 384, 0, {N, N, N, N}, {}, 1, 502, 384, 1},
        {"holder 6: the forward does not run", 5, 500, 384, 600, 384, 6, {N, N, N, N}, {}, 1, 500, 384, 1},
        // clang-format on
    };
    run_cases(rules, cases, reset);
}

}  // namespace
