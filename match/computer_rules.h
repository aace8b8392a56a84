// computer_rules.h: the fixed rules by which the computer runs the right team.
#pragma once
#include "match/match_state.h"

const int32_t RIGHT_GOAL_MOUTH_RADIUS = 10;  // right-team players nearer a goal centre are pushed off

// One step of a right-team player: a near ball, else the rule of his index; then the pushes.
void run_computer_rules(Player& player);
