// game_sounds.h: the game's sounds in the sound bank, played for the match's cues.
#pragma once

// Loads the sounds into their slots of the sound bank; a missing or damaged
// file ends the program through fatal_error, like a missing picture.
void load_game_sounds();
// Once a frame after the game's step: M mutes or unmutes, then each cue the
// frame raised plays its sounds unless muted. The cues are taken either way.
void play_sound_cues();
// True while M has the sound off.
bool sounds_muted();
