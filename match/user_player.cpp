// user_player.cpp: picking the user's player and running him with the arrow keys.
#include "match/user_player.h"

#include "frame/input.h"
#include "match/controls.h"
#include "match/movement.h"
#include "match/teammate_rules.h"

bool pointer_over(const Player& player) {
    return mouse.x >= player.x - PICK_HALF_SIZE && mouse.x <= player.x + PICK_HALF_SIZE &&
           mouse.y >= player.y - PICK_HALF_SIZE && mouse.y <= player.y + PICK_HALF_SIZE;
}

void control_left_player(Player& player) {
    if (player.side != 0) return;
    // Players go in index order, so of two under one click the higher index wins.
    if (mouse.left_count == 1 && pointer_over(player)) {
        selected_player = player.index;
        move_user_player(player);
    } else if (player.index == selected_player) {
        move_user_player(player);
    } else {
        run_teammate_rules(player);
    }
}

void move_user_player(Player& player) {
    run_player(player, action_held(ACTION_UP), action_held(ACTION_DOWN), action_held(ACTION_LEFT),
               action_held(ACTION_RIGHT));
}

void run_player(Player& player, bool up, bool down, bool left, bool right) {
    if (up) advance(player.y, USER_SPEED);
    if (down) advance(player.y, -USER_SPEED);
    if (left) advance(player.x, -USER_SPEED);
    if (right) advance(player.x, USER_SPEED);
    edge_push(player);
    // Any index, the keeper too, is pushed out of both goal mouths.
    push_from_goal_mouths(player, USER_GOAL_RADIUS, USER_GOAL_PUSH);
}
