// match_frame.cpp: the order of one match frame.
#include "match/match_frame.h"

#include <cmath>

#include "frame/input.h"
#include "match/ball_contact.h"
#include "match/computer_rules.h"
#include "match/controls.h"
#include "match/drop_ball.h"
#include "match/match_clock.h"
#include "match/match_state.h"
#include "match/movement.h"
#include "match/phases.h"
#include "match/score_plate.h"
#include "match/second_player.h"
#include "match/sound_cues.h"
#include "match/user_player.h"
#include "media/sprite.h"

namespace {

const int PITCH_SLOT = 13;
const double GOAL_RADIUS = 80;
const double KICK_CUE_SPEED = 2;  // pixels per frame: a slower touch leaves the ball at the players' feet

// The one order of a frame; with drawing off, only what changes the match runs.
void play_frame(bool drawing) {
    update_second_player();
    // Both tests run; the rest of the frame runs in full either way.
    if (ball_distance(ball, 51, 384) <= GOAL_RADIUS) game_phase = 3;
    if (ball_distance(ball, 963, 384) <= GOAL_RADIUS) game_phase = 4;
    if (drawing) draw_pitch();
    // Each player is drawn after his move and before his touch; the ball moves
    // after all twelve, so every touch sees it where the last frame left it.
    const Ball before_touches = ball;
    for (Player& p : right_team) {
        if (runs_second_man(p))
            move_second_man(p);
        else
            run_computer_rules(p);
        if (drawing) draw_player(p);
        touch_ball(p);
        update_right_marks(p);
        update_left_marks(p);
    }
    if (action_pressed(ACTION_NEAREST)) select_nearest_player();
    for (Player& p : left_team) {
        control_left_player(p);
        if (drawing) draw_player(p);
        touch_ball(p);
        update_left_marks(p);
        update_right_marks(p);
    }
    bool struck = ball.vx != before_touches.vx || ball.vy != before_touches.vy;
    if (struck && std::hypot(double(ball.vx), double(ball.vy)) >= KICK_CUE_SPEED) cue_sound(CUE_KICK);
    move_ball(ball);
    watch_for_drop_ball();
    run_match_clock();
    if (drawing) draw_ball(ball);
    // Set after the goal test: a goal in a frame with Space held is not counted.
    if (action_held(ACTION_TITLE)) game_phase = 0;
    if (drawing) {
        draw_score_plate();
        draw_second_player_texts();
        draw_goal_message();
        draw_drop_ball_message();
    }
}

}  // namespace

void draw_pitch() { draw_image_at_corner(image_table[PITCH_SLOT], 0, 0, 1, 1, 0); }

void run_match_frame() { play_frame(true); }

void run_match_logic() { play_frame(false); }

void draw_match_picture() {
    draw_pitch();
    for (const Player& p : right_team) draw_player(p);
    for (const Player& p : left_team) draw_player(p);
    draw_ball(ball);
    draw_score_plate();
}
