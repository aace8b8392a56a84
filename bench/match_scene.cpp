// match_scene.cpp: the match as the benchmarks play it.
#include "bench/match_scene.h"

#include <GL/freeglut.h>
#include <unistd.h>

#include "frame/system_state.h"
#include "frame/window.h"
#include "game/start_up.h"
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

bool open_game_window() {
    static bool open = false;
    if (!open) {
        if (chdir(GLACIBALL_SOURCE_DIR) != 0) return false;
        window_size.open_window(1024, 768, "Programme vierge");
        on_reshape(1024, 768);
        load_game_assets();
        open = true;
    }
    return true;
}
