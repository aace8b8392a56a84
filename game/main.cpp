// main.cpp: Glaciball's entry: opens the window, loads the assets, runs the frames.
#include <SDL/SDL.h>

#include "frame/window.h"
#include "game/start_up.h"
#include "match/controls.h"
#include "match/phases.h"
#include "media/sound_bank.h"

int game_main(int, char**) {
    window_size.open_window(1024, 768, "Programme vierge");
    load_game_assets();
    load_control_settings(control_settings_path());
    frame_hooks.upkeep = [] { sound_bank.update_sounds(); };
    frame_hooks.draw = run_game_phase;
    window_size.run_main_loop();
    return 1;
}

int main(int argc, char** argv) {
    SDL_Init(0);  // no subsystem: the sound layer opens audio itself
    return game_main(argc, argv);
}
