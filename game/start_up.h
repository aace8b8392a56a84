// start_up.h: the game's pictures and fonts, loaded once after the window opens.
#pragma once

// Loads the pictures into their image_table slots and the two fonts, in order;
// a missing or unreadable file ends the program through fatal_error.
void load_game_assets();
