// game_window.cpp: the game's window and assets, opened once.
#include "bench/game_window.h"

#include <unistd.h>

#include "frame/window.h"
#include "game/start_up.h"

// Enters the source folder before loading, so that relative asset paths resolve; a failed chdir
// leaves the flag unset, and the next call tries again.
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
