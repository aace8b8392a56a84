// movement.cpp: the one step advance, the ball's distance, approach, go_to,
// chase, patrol and the push-back steps.
#include "match/movement.h"

#include <cmath>

#include "frame/system_state.h"

namespace {

bool within(const Player& p, int32_t cx, int32_t cy, int32_t radius) {
    int64_t dx = int64_t(p.x) - cx;
    int64_t dy = int64_t(p.y) - cy;
    return dx * dx + dy * dy <= int64_t(radius) * radius;
}

}  // namespace

void advance(int32_t& coordinate, float speed) {
    // Wide intermediates: 50 x dt x speed is exact, so a dt just below 0.02
    // gives a step just short of 3 at speed 3, which truncation makes 2 up and 3 down.
    double moved = double(coordinate) + 50.0 * double(system_state.dt) * double(speed);
    coordinate = int32_t(moved);
}

void advance_by(int32_t& coordinate, float speed) { advance(coordinate, speed); }

double ball_distance(const Ball& b, double x, double y) {
    double dx = double(b.x) - x;
    double dy = double(b.y) - y;
    return std::sqrt(dx * dx + dy * dy);
}

void approach(int32_t& coordinate, double target, float speed, Order order) {
    if (order == Order::LOW_FIRST) {
        if (coordinate < target) advance(coordinate, speed);
        if (coordinate > target) advance(coordinate, -speed);
    } else {
        if (coordinate > target) advance(coordinate, -speed);
        if (coordinate < target) advance(coordinate, speed);
    }
}

void go_to(Player& player, double tx, double ty, float speed, Order x_order, Order y_order) {
    approach(player.x, tx, speed, x_order);
    approach(player.y, ty, speed, y_order);
}

void go_to_player(Player& player, const Player& target, Order x_order, Order y_order) {
    go_to(player, target.x, target.y, RULE_SPEED, x_order, y_order);
}

void chase_ball(Player& player, float speed) {
    go_to(player, ball.x, ball.y, speed, Order::LOW_FIRST, Order::HIGH_FIRST);
}

void patrol(Player& player, int32_t& phase, int32_t px, int32_t y1, int32_t y2) {
    if (phase == 1) {
        go_to(player, px, y1, RULE_SPEED, Order::HIGH_FIRST, Order::HIGH_FIRST);
        if (player.x == px && player.y == y1) phase = 2;
    }
    // Also right after the switch above: the first step back is taken at once.
    if (phase == 2) {
        go_to(player, px, y2, RULE_SPEED, Order::HIGH_FIRST, Order::HIGH_FIRST);
        if (player.x == px && player.y == y2) phase = 1;
    }
}

void edge_push(Player& player) {
    if (player.x > 1023) advance(player.x, -EDGE_PUSH);
    if (player.x < 1) advance(player.x, EDGE_PUSH);
    if (player.y < 1) advance(player.y, EDGE_PUSH);
    if (player.y > 767) advance(player.y, -EDGE_PUSH);
}

void push_from_goal_mouths(Player& player, int32_t radius, float push) {
    if (within(player, LEFT_GOAL_X, GOAL_Y, radius)) advance(player.x, push);
    if (within(player, RIGHT_GOAL_X, GOAL_Y, radius)) advance(player.x, -push);
}

void goal_mouth_push(Player& player, int32_t radius) {
    if (player.index == 0) return;
    push_from_goal_mouths(player, radius, GOAL_MOUTH_PUSH);
}

void run_rule_step(Player& player, void (*rule)(Player&), int32_t goal_mouth_radius) {
    bool near = ball_distance(ball, player.x, player.y) <= CHASE_RADIUS;
    if (near && ball_holder != player.index + 1) {
        chase_ball(player, RULE_SPEED);
        // The edge push still applies, as a ball at the edge would draw him past it;
        // the goal-mouth push does not.
        edge_push(player);
        return;
    }
    rule(player);
    edge_push(player);
    goal_mouth_push(player, goal_mouth_radius);
}
