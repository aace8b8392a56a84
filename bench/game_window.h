// game_window.h: the game's 1024 x 768 window with its pictures and fonts,
// for the benchmarks that draw the match.
#pragma once

// Opens it once, from the source folder (GLACIBALL_SOURCE_DIR) where Images/
// is; false when that folder cannot be reached.
bool open_game_window();
