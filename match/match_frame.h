// match_frame.h: one frame of the match, in its fixed order.
#pragma once
#include <cstdint>

// Goal test, pitch, the right team then the left team (each player's rules,
// sprite, ball touch and marking slots), the ball, the clock, Space, the score plate.
void run_match_frame();
// The same frame without any drawing: the rules, touches, ball and Space only.
void run_match_logic();
// The match as it stands, drawn without a step of play: pitch, players, ball, score plate.
void draw_match_picture();
// The pitch picture over the whole drawing area.
void draw_pitch();
