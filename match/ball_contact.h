// ball_contact.h: what a player does to the ball within reach, and the
// sprites of the players and the ball.
#pragma once
#include "match/match_state.h"

const double CONTACT_RADIUS = 40;  // a player this near the ball touches it

const float SHOT_SPEED = 20;  // pixels per frame: a strike from the edge of CONTACT_RADIUS

// Strikes the ball away (not the holder), or as holder kicks it (left team,
// T held; the second player's man, his kick held), shoots it (left team, the
// shot held; the second player's man, his shot held) or carries it. The kick
// goes before the shot.
void touch_ball(Player& player);
// Which way a holder shoots: the way the first player's run keys (or stick)
// run the user's player, or the second player's run his man; toward the
// centre of the goal the player's team attacks (the right goal for the left
// team, the left goal for the right) for anyone else, or for either standing.
// A unit vector.
void shot_direction(const Player& player, double& dx, double& dy);
// The player's picture at a quarter size: red under the pointer, cyan for the
// user's player; a cyan ring around the second player's man.
void draw_player(const Player& player);
// Player id's picture at (x, y), a quarter size: red under the pointer, cyan
// (over red) for the user's player; white is current afterwards.
void draw_player_picture(int32_t id, float x, float y, bool under_pointer, bool users);
// The ball's picture at a quarter size in the current colour.
void draw_ball(const Ball& b);
