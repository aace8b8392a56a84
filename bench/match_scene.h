// match_scene.h: the match as the benchmarks play it: kick-offs with a fixed
// frame time, goals put back on the centre spot as the phase dispatch would.
#pragma once

void new_match();  // a kick-off, the match running, dt 0.02 s
// After each frame: a goal handled, and every FRAMES_PER_MATCH frames a new kick-off.
void after_frame(int& frames);
