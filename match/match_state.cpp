// match_state.cpp: the match records, the kick-off, the ball's motion and the marking slots.
#include "match/match_state.h"

#include <cmath>

#include "match/drop_ball.h"
#include "match/match_clock.h"
#include "match/sound_cues.h"

const int32_t LEFT_HOME_X[TEAM_SIZE] = {50, 250, 250, 500, 500, 500};
const int32_t LEFT_HOME_Y[TEAM_SIZE] = {384, 655, 331, 655, 331, 384};
const int32_t RIGHT_HOME_X[TEAM_SIZE] = {964, 764, 764, 524, 524, 524};
const int32_t RIGHT_HOME_Y[TEAM_SIZE] = {384, 655, 331, 655, 331, 384};

Team left_team;
Team right_team;
Ball ball;
int32_t ball_holder = 0;
int32_t selected_player = 5;

namespace {

const int32_t ROLE_OF_INDEX[TEAM_SIZE] = {0, 1, 1, 2, 2, 3};
const double BALL_DAMPING = 0.9;

// The default slots and phases of a new match; left_in_left_half starts at 5, not NO_MARK.
void set_kick_off_slots(Player& p) { set_marks_and_patrols(p, NO_MARK, NO_MARK, 1, 1, NO_MARK, 1, 5, 1); }

// Highest index of the team whose x lies on the asked side of the half-way line.
int32_t highest_in_half(const Team& team, bool left_half) {
    int32_t found = NO_MARK;
    for (int32_t i = 0; i < TEAM_SIZE; ++i) {
        bool in = left_half ? team[i].x <= 512 : team[i].x >= 512;
        if (in) found = i;
    }
    return found;
}

// Damps one velocity component; a component strictly inside (-1, 1) stops.
void damp(float& v) {
    v = float(double(v) * BALL_DAMPING);
    if (v > -1.0f && v < 1.0f) v = 0.0f;
}

// A ball lying still against an edge (within EDGE_BAND of it) on one axis is
// sent back into play along that axis: otherwise players crowd onto it there
// and their strikes, taken from right on top of it, leave it where it lies.
void send_back_into_play(float position, float& v, float limit) {
    if (v != 0.0f) return;
    if (position < EDGE_BAND) v = THROW_IN_SPEED;
    if (position > limit - EDGE_BAND) v = -THROW_IN_SPEED;
}

const float REBOUND_CUE_SPEED = 2;  // pixels per frame: a slower ball only taps the edge

// Turns a component back when the next step would reach the edge at 0 or at limit.
void rebound(float position, float& v, float limit) {
    float before = v;
    if (v > 0 && position + v >= limit) v = -v;
    if (v < 0 && position + v <= 0) v = -v;
    if (v != before && std::fabs(v) >= REBOUND_CUE_SPEED) cue_sound(CUE_REBOUND);
}

}  // namespace

void place_teams() {
    for (int32_t i = 0; i < TEAM_SIZE; ++i) {
        Player& l = left_team[i];
        l.x = LEFT_HOME_X[i];
        l.y = LEFT_HOME_Y[i];
        l.side = 0;
        l.id = i;
        l.index = i;
        l.reserved_left[i] = 0;
        Player& r = right_team[i];
        r.x = RIGHT_HOME_X[i];
        r.y = RIGHT_HOME_Y[i];
        r.side = 1;
        r.id = i + 6;
        r.index = i;
        r.reserved_right[i] = 0;
        set_kick_off_slots(l);
        set_kick_off_slots(r);
        l.role = r.role = ROLE_OF_INDEX[i];
    }
}

void centre_ball(Ball& b) {
    b.x = 512;
    b.y = 384;
    b.vx = 10;
    b.vy = 10;
}

void start_match() {
    place_teams();
    centre_ball(ball);
    clear_drop_ball_watch();
    restart_match_clock();
}

void move_ball(Ball& b) {
    damp(b.vx);
    damp(b.vy);
    send_back_into_play(b.x, b.vx, 1024);
    send_back_into_play(b.y, b.vy, 768);
    rebound(b.x, b.vx, 1024);
    rebound(b.y, b.vy, 768);
    b.x += b.vx;
    b.y += b.vy;
}

bool is_team_index(int32_t value) { return value >= 0 && value < TEAM_SIZE; }

void update_right_marks(Player& player) {
    player.right_in_left_half = highest_in_half(right_team, true);
    player.right_in_right_half = highest_in_half(right_team, false);
}

void update_left_marks(Player& player) {
    player.left_in_right_half = highest_in_half(left_team, false);
    player.left_in_left_half = highest_in_half(left_team, true);
}

void set_marks_and_patrols(Player& player, int32_t right_in_left_half, int32_t right_in_right_half, int32_t patrol_a,
                           int32_t patrol_b, int32_t left_in_right_half, int32_t patrol_c, int32_t left_in_left_half,
                           int32_t patrol_d) {
    player.right_in_left_half = right_in_left_half;
    player.right_in_right_half = right_in_right_half;
    player.patrol_a = patrol_a;
    player.patrol_b = patrol_b;
    player.left_in_right_half = left_in_right_half;
    player.patrol_c = patrol_c;
    player.left_in_left_half = left_in_left_half;
    player.patrol_d = patrol_d;
}
