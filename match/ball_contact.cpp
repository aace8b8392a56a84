// ball_contact.cpp: ball touches and the match sprites.
#include "match/ball_contact.h"

#include <GL/gl.h>

#include <cmath>

#include "match/controls.h"
#include "match/movement.h"
#include "match/second_player.h"
#include "match/user_player.h"
#include "media/sprite.h"

namespace {

// Turns a player's nearness to the ball into a new ball velocity or position, and draws both. A
// player's first touch strikes the ball and makes him ball_holder; his later touches kick, shoot
// or carry it, and only a shot asks shot_direction for its aim. The drawing functions share
// OpenGL's current colour, which carries over from one draw to the next.
const int BALL_SLOT = 14;
const float SPRITE_SCALE = 0.25f;

// The velocity that sends the ball straight away from the player, at half the offset per frame.
void send_ball_away(const Player& p) {
    // A ball 40 pixels to his right leaves at vx = 20; the nearer it lies to him, the slower it
    // leaves.
    ball.vx = float((double(ball.x) - p.x) * 0.5);
    ball.vy = float((double(ball.y) - p.y) * 0.5);
}

}  // namespace

void shot_direction(const Player& player, double& dx, double& dy) {
    dx = dy = 0;
    if (player.side == 0 && player.index == selected_player) {
        // Opposite directions held together cancel to 0; if both axes end at 0, the goal decides
        // instead.
        dx = double(action_held(ACTION_RIGHT)) - double(action_held(ACTION_LEFT));
        dy = double(action_held(ACTION_UP)) - double(action_held(ACTION_DOWN));
    } else if (runs_second_man(player)) {
        dx = double(second_action_held(SECOND_RIGHT)) - double(second_action_held(SECOND_LEFT));
        dy = double(second_action_held(SECOND_UP)) - double(second_action_held(SECOND_DOWN));
    }
    if (dx == 0 && dy == 0) {
        // The goal his team attacks.
        dx = (player.side == 0 ? RIGHT_GOAL_X : LEFT_GOAL_X) - player.x;
        dy = GOAL_Y - player.y;
    }
    double d = std::hypot(dx, dy);
    // He stands exactly on the goal centre, where dividing by d would give NaN; dy is already 0
    // here.
    if (d == 0) {
        dx = player.side == 0 ? 1 : -1;
        return;
    }
    dx /= d;
    dy /= d;
}

void touch_ball(Player& player) {
    if (ball_distance(ball, player.x, player.y) > CONTACT_RADIUS) return;
    if (player.id != ball_holder) {
        send_ball_away(player);
        ball_holder = player.id;
    } else if ((action_held(ACTION_KICK) && player.side == 0) || second_player_kicks(player)) {
        // The first player's kick works for whichever left-team player holds the ball, not just
        // selected_player.
        send_ball_away(player);
    } else if ((action_held(ACTION_SHOT) && player.side == 0) || second_player_shoots(player)) {
        double dx, dy;
        shot_direction(player, dx, dy);
        ball.vx = float(dx * double(SHOT_SPEED));
        ball.vy = float(dy * double(SHOT_SPEED));
    } else {
        // The ball keeps its velocity, so the frame's ball motion moves it off him again.
        ball.x = float(player.x);
        ball.y = float(player.y);
    }
}

void draw_player(const Player& player) {
    draw_player_picture(player.id, float(player.x), float(player.y), pointer_over(player),
                        player.index == selected_player && player.side == 0);
    draw_second_man_mark(player);
}

void draw_player_picture(int32_t id, float x, float y, bool under_pointer, bool users) {
    glColor3f(1, 1, 1);
    if (under_pointer) glColor3f(1, 0, 0);
    if (users) glColor3f(0, 1, 1);
    draw_image(image_table[id + 1], x, y, SPRITE_SCALE, SPRITE_SCALE, 0);
    // draw_ball sets no colour of its own, so a tint left here would carry over to it.
    glColor3f(1, 1, 1);
}

void draw_ball(const Ball& b) { draw_image(image_table[BALL_SLOT], b.x, b.y, SPRITE_SCALE, SPRITE_SCALE, 0); }
