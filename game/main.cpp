// main.cpp: Glaciball's entry: opens the window, loads the assets, runs the frames.
#include <SDL/SDL.h>

#include <cstdio>

#include "frame/window.h"
#include "game/command_line.h"
#include "game/desktop_identity.h"
#include "game/game_sounds.h"
#include "game/screen_mode.h"
#include "game/start_up.h"
#include "match/controls.h"
#include "match/game_settings.h"
#include "match/replay_file.h"
#include "match/replay_show.h"
#include "media/sound_bank.h"

int game_main(int, char**) {
    // A kept replay to show is read whole before anything else is done.
    const std::string& replay = command_line.replay_file;
    std::string why;
    if (!replay.empty() && !read_replay_file(replay, goal_clip, why)) {
        std::fprintf(stderr, "glaciball: %s: %s\n", replay.c_str(), why.c_str());
        return 1;
    }
    window_size.open_window(1024, 768, "Programme vierge");
    set_desktop_identity();
    set_up_screen(command_line.fullscreen);
    load_game_assets();
    load_game_sounds();
    load_control_settings(control_settings_path());
    load_game_settings(game_settings_path());
    if (command_line.minutes >= 0) game_settings.match_minutes = command_line.minutes;
    if (command_line.no_replay) game_settings.replays = false;
    if (!replay.empty()) start_replay(true);
    frame_hooks.upkeep = [] {
        sound_bank.update_sounds();
        handle_screen_keys();
    };
    frame_hooks.draw = [] {
        run_game_frame();
        play_sound_cues();
    };
    window_size.run_main_loop();
    return 1;
}

int main(int argc, char** argv) {
    int exit_status = 0;
    if (!read_command_line(argc, argv, exit_status)) return exit_status;
    SDL_Init(0);  // no subsystem: the sound layer opens audio itself
    return game_main(argc, argv);
}
