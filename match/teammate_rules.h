// teammate_rules.h: the rules of the left-team players the user does not run.
#pragma once
#include "match/match_state.h"

const int32_t LEFT_GOAL_MOUTH_RADIUS = 100;  // left-team players nearer a goal centre are pushed off

// One step of a left-team player: a near ball, else the rule of his index; then the pushes.
void run_teammate_rules(Player& player);
