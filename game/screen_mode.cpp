// screen_mode.cpp: the game's canvas and its full-screen key.
#include "game/screen_mode.h"

#include "frame/window.h"
#include "match/controls.h"

namespace {

const int CANVAS_WIDTH = 1024, CANVAS_HEIGHT = 768;

// Asked for at start; GLUT takes it once the window is shown.
bool full_screen_pending = false;

}  // namespace

void set_up_screen(bool start_full_screen) {
    // The game draws only through projections: the viewport scales it at no cost.
    window_size.use_canvas(CANVAS_WIDTH, CANVAS_HEIGHT, CanvasPath::VIEWPORT);
    full_screen_pending = start_full_screen;
}

void handle_screen_keys() {
    if (full_screen_pending) {
        full_screen_pending = false;
        window_size.set_full_screen(true);
    }
    if (action_pressed(ACTION_FULL_SCREEN)) window_size.set_full_screen(!window_size.full_screen());
}
