// movement.h: a player's movement: the one step advance that every move of
// every player is made of, the ball's distance that the rules test, and the
// primitives of the rule-driven players of both teams. Every move is one
// advance on one axis; each test sees the result of the one before.
#pragma once
#include <cstdint>

#include "match/match_state.h"

const double CHASE_RADIUS = 150;  // a player within this distance of the ball runs for it
const float RULE_SPEED = 3;       // chases, marks, patrols and set points
const float KEEPER_SPEED = 5;     // a keeper going home
const float EDGE_PUSH = 6;        // back inside the pitch, per frame
const float GOAL_MOUTH_PUSH = 8;  // away from a goal centre, per frame
const int32_t LEFT_GOAL_X = 50, RIGHT_GOAL_X = 964, GOAL_Y = 384;  // the goal centres the pushes avoid

// Moves a coordinate by 50 x dt x speed (speed in pixels per fiftieth of a
// second), truncated toward zero.
void advance(int32_t& coordinate, float speed);
// The same step as a stand-alone operation (kept for programs that call it).
void advance_by(int32_t& coordinate, float speed);
// Distance from the ball to the point (x, y).
double ball_distance(const Ball& b, double x, double y);

// Which side of a target an approach settles on: it tests this side first.
enum class Order { LOW_FIRST, HIGH_FIRST };

// One axis toward target: a step that overshoots is taken back in the same call.
void approach(int32_t& coordinate, double target, float speed, Order order);
// x toward tx, then y toward ty.
void go_to(Player& player, double tx, double ty, float speed, Order x_order, Order y_order);
// go_to toward another player's position at RULE_SPEED.
void go_to_player(Player& player, const Player& target, Order x_order, Order y_order);
// x toward the ball low side first, y high side first.
void chase_ball(Player& player, float speed);
// Walks between (px, y1) and (px, y2); the phase (1 or 2) switches on arrival.
void patrol(Player& player, int32_t& phase, int32_t px, int32_t y1, int32_t y2);
// Pushes a player who stands outside the pitch back by EDGE_PUSH.
void edge_push(Player& player);
// Pushes a player within radius of a goal centre (whole pixels) away from it
// along x: +push at the left goal, then -push at the right one.
void push_from_goal_mouths(Player& player, int32_t radius, float push);
// push_from_goal_mouths at GOAL_MOUTH_PUSH; keepers (index 0) are never pushed.
void goal_mouth_push(Player& player, int32_t radius);
// One step of a rule-driven player: a run for the ball within CHASE_RADIUS
// (unless ball_holder is index + 1), then edge_push; otherwise his rule, then
// edge_push and goal_mouth_push with his side's radius.
void run_rule_step(Player& player, void (*rule)(Player&), int32_t goal_mouth_radius);
