// Whole matches, idle and with a simple bot, from varied kick-offs, played
// faster than real time: the ball is never pinned on an edge for long, and
// every centre stays on the pitch. The figures are printed for comparison.
#include <cstdio>

#include "tests/match/match_fixture.h"
#include "tests/match/stall_measure.h"

namespace {

const double LONGEST_PIN_BOUND_S = 5;
const int MATCHES = 10;

TEST_F(MatchTest, NoPinOnAnEdgeLastsOverFiveSeconds) {
    for (Hands hands : {Hands::IDLE, Hands::BOT}) {
        const char* name = hands == Hands::IDLE ? "idle" : "bot";
        StallFigures f = measure_stalls(hands, MATCHES);
        std::printf(
            "%s: longest pin %.2f s, at an edge %.2f s; all sprites half visible in %.1f%% of frames, "
            "wholly in %.1f%%; %.1f goals a match\n",
            name, f.longest_pin_s, f.longest_edge_pin_s, 100 * f.all_visible_share, 100 * f.all_whole_share,
            f.goals_per_match);
        EXPECT_LE(f.longest_edge_pin_s, LONGEST_PIN_BOUND_S) << name;
        EXPECT_TRUE(f.centres_inside) << name;
        // With nobody playing, the rules alone let a crowd stand on a still
        // ball anywhere on the pitch (their strikes from on top of it send it
        // nowhere); with the bot in play no pin lasts, edge or not.
        if (hands == Hands::BOT) {
            EXPECT_LE(f.longest_pin_s, LONGEST_PIN_BOUND_S);
        }
    }
}

}  // namespace
