// main.cpp: Glaciball's entry: opens the window, loads the assets, runs the frames.
#include <SDL/SDL.h>

#include <cstring>

#include "frame/window.h"
#include "game/screen_mode.h"
#include "game/start_up.h"
#include "match/phases.h"
#include "media/sound_bank.h"

int game_main(int argc, char** argv) {
    bool full_screen = false;
    for (int i = 1; i < argc; ++i) full_screen = full_screen || std::strcmp(argv[i], "--fullscreen") == 0;
    window_size.open_window(1024, 768, "Programme vierge");
    set_up_screen(full_screen);
    load_game_assets();
    frame_hooks.upkeep = [] {
        sound_bank.update_sounds();
        handle_screen_keys();
    };
    frame_hooks.draw = run_game_phase;
    window_size.run_main_loop();
    return 1;
}

int main(int argc, char** argv) {
    SDL_Init(0);  // no subsystem: the sound layer opens audio itself
    return game_main(argc, argv);
}
