// start_up.h: the game's pictures and fonts, loaded once after the window opens.
#pragma once

// Loads the pictures into their slots and both fonts; a bad file ends through fatal_error.
void load_game_assets();
