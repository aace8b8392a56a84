// Whole matches, idle, with a chaser and with an aimer, from varied kick-offs,
// played faster than real time: the ball never keeps within one 60-px circle
// for long (the referee's drop ball restarts a still one), and every centre
// stays on the pitch. The figures are printed for comparison.
#include <cstdio>

#include "tests/match/match_fixture.h"
#include "tests/match/stall_measure.h"

namespace {

const double LONGEST_PIN_BOUND_S = 5;
const int MATCHES = 10;

TEST_F(MatchTest, NoPinLastsOverFiveSecondsWhoeverPlays) {
    const struct {
        Hands hands;
        const char* name;
    } players[] = {{Hands::IDLE, "nobody"}, {Hands::CHASER, "chaser"}, {Hands::AIMER, "aimer"}};
    for (const auto& who : players) {
        StallFigures f = measure_stalls(who.hands, MATCHES);
        std::printf(
            "%s: longest pin %.2f s, at an edge %.2f s; all sprites half visible in %.1f%% of frames, "
            "wholly in %.1f%%; %.1f goals and %.1f drop balls a match; centres %s\n",
            who.name, f.longest_pin_s, f.longest_edge_pin_s, 100 * f.all_visible_share, 100 * f.all_whole_share,
            f.goals_per_match, f.drops_per_match, f.centres_inside ? "all inside" : "NOT all inside");
        EXPECT_LE(f.longest_pin_s, LONGEST_PIN_BOUND_S) << who.name;
        EXPECT_LE(f.longest_edge_pin_s, LONGEST_PIN_BOUND_S) << who.name;
        EXPECT_TRUE(f.centres_inside) << who.name;
    }
}

}  // namespace
