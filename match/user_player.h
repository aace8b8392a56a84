// user_player.h: the left-team player the user runs with the arrow keys and picks with a click.
#pragma once
#include "match/match_state.h"

const float USER_SPEED = 5;  // arrow-key run, pixels per fiftieth of a second
const int32_t USER_GOAL_RADIUS = 80;
const float USER_GOAL_PUSH = 12;    // away from either goal centre, per frame
const int32_t PICK_HALF_SIZE = 20;  // the pick square reaches this far around a player

// Whether the pointer lies in the pick square around the player (edges included).
bool pointer_over(const Player& player);
// A left-team player's step: picked by a click, run by the user, or his teammate rules.
void control_left_player(Player& player);
// The arrow-key run, then the edge and goal-mouth pushes.
void move_user_player(Player& player);
// A run at USER_SPEED the ways held, then the edge and goal-mouth pushes:
// the user's player's, and the second player's man's.
void run_player(Player& player, bool up, bool down, bool left, bool right);
