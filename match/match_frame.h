// match_frame.h: one frame of the match, in its fixed order.
#pragma once
#include <cstdint>

// Goal test, pitch, the right team then the left team (each player's rules,
// sprite, ball touch and marking slots), the ball, Space, the score.
void run_match_frame();
// The same frame without any drawing: the rules, touches, ball and Space only.
void run_match_logic();
// The pitch picture over the whole drawing area.
void draw_pitch();
// The two goal counts in the upper-left corner (left_goal_count's place
// first); white is current afterwards.
void draw_score(int32_t left_goals, int32_t right_goals);
