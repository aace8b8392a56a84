// match_scene.h: the match as the benchmarks play it: the game's window with
// its pictures and fonts, kick-offs with a fixed frame time, goals put back
// on the centre spot as the phase dispatch would.
#pragma once

void new_match();  // a kick-off, the match running, dt 0.02 s
// After each frame: a goal handled, and every FRAMES_PER_MATCH frames a new kick-off.
void after_frame(int& frames);
// The game's window (1024 x 768) with its pictures and fonts, opened once; false
// when the source folder, which holds Images/, cannot be reached.
bool open_game_window();
