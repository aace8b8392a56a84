// match_scene.cpp: the match as the benchmarks play it.
#include "bench/match_scene.h"

#include "frame/system_state.h"
#include "match/match_state.h"
#include "match/phases.h"

namespace {

const int FRAMES_PER_MATCH = 1500;  // a new kick-off now and then keeps the play varied

}  // namespace

void new_match() {
    start_match();
    game_phase = 1;
    system_state.dt = 0.02f;
}

void after_frame(int& frames) {
    if (game_phase == 3 || game_phase == 4) handle_goal();
    game_phase = 1;
    if (++frames == FRAMES_PER_MATCH) {
        new_match();
        frames = 0;
    }
}
