// drop_ball.cpp: the watch on a ball that lies still, and the drop that restarts play.
#include "match/drop_ball.h"

#include <algorithm>
#include <cmath>

#include "frame/system_state.h"
#include "match/match_state.h"
#include "match/movement.h"
#include "match/phases.h"
#include "match/sound_cues.h"

DropBallWatch drop_ball_watch = {{}, {}, {}, 0, 0, 0, 0, -1};  // as clear_drop_ball_watch leaves it

namespace {

const double SAMPLE_SECONDS = 0.05;  // the watch notes the ball this often, whatever the frame rate

// The place of sample i counted from the oldest.
int slot(int i) { return (drop_ball_watch.first + i) % DropBallWatch::SAMPLES; }

// Notes the ball when SAMPLE_SECONDS have passed since the last sample, and
// keeps only one sample at least STILL_SECONDS old; false when nothing was noted.
bool note_ball() {
    DropBallWatch& w = drop_ball_watch;
    if (w.count > 0 && w.match_time - w.at[slot(w.count - 1)] < SAMPLE_SECONDS) return false;
    while (w.count > 1 && w.match_time - w.at[slot(1)] >= STILL_SECONDS) {
        w.first = slot(1);
        --w.count;
    }
    if (w.count == DropBallWatch::SAMPLES) {
        w.first = slot(1);
        --w.count;
    }
    int s = slot(w.count++);
    w.x[s] = double(ball.x);
    w.y[s] = double(ball.y);
    w.at[s] = w.match_time;
    return true;
}

// True when the oldest sample is at least STILL_SECONDS old and every later
// one lies within STILL_RADIUS of it.
bool ball_kept_still() {
    const DropBallWatch& w = drop_ball_watch;
    if (w.count == 0 || w.match_time - w.at[slot(0)] < STILL_SECONDS) return false;
    double sx = w.x[slot(0)], sy = w.y[slot(0)];
    for (int i = w.count - 1; i > 0; --i)
        if (std::hypot(w.x[slot(i)] - sx, w.y[slot(i)] - sy) > STILL_RADIUS) return false;
    return true;
}

// The player at distance from the ball along the unit vector (ux, uy), kept on the pitch.
void place_from_ball(Player& p, double ux, double uy, double distance) {
    p.x = std::clamp(int32_t(std::lround(double(ball.x) + ux * distance)), 1, 1023);
    p.y = std::clamp(int32_t(std::lround(double(ball.y) + uy * distance)), 1, 767);
}

// Straight away from the ball to radius; one standing on it steps toward his own goal.
void stand_off(Player& p, double radius) {
    double dx = p.x - double(ball.x), dy = p.y - double(ball.y);
    double d = std::hypot(dx, dy);
    if (d >= radius) return;
    if (d < 1) {
        dx = p.side == 0 ? -1 : 1;
        dy = 0;
        d = 1;
    }
    place_from_ball(p, dx / d, dy / d, radius);
}

// The player of the team nearest the ball, the lower index when two are as near.
Player& nearest_to_ball(Team& team) {
    int best = 0;
    for (int i = 1; i < TEAM_SIZE; ++i)
        if (ball_distance(ball, team[i].x, team[i].y) < ball_distance(ball, team[best].x, team[best].y)) best = i;
    return team[best];
}

}  // namespace

void clear_drop_ball_watch() { drop_ball_watch = DropBallWatch{{}, {}, {}, 0, 0, 0, 0, -1}; }

void watch_for_drop_ball() {
    drop_ball_watch.match_time += double(system_state.dt);
    if (note_ball() && ball_kept_still()) drop_ball();
}

void drop_ball() {
    // The team of the last toucher takes it; the left team when nobody touched it since the last drop.
    Team& team = ball_holder >= TEAM_SIZE ? right_team : left_team;
    double attacked_x = &team == &left_team ? RIGHT_GOAL_X : LEFT_GOAL_X;
    double dx = 512 - double(ball.x), dy = 384 - double(ball.y);
    if (std::hypot(dx, dy) <= DROP_SHIFT) {
        dx = attacked_x - double(ball.x);
        dy = GOAL_Y - double(ball.y);
    }
    double d = std::max(1.0, std::hypot(dx, dy));
    ball.x = float(double(ball.x) + dx / d * DROP_SHIFT);
    ball.y = float(double(ball.y) + dy / d * DROP_SHIFT);
    ball.vx = ball.vy = 0;
    Player& taker = nearest_to_ball(team);
    ball_holder = NO_HOLDER;
    for (Team* side : {&left_team, &right_team})
        for (Player& p : *side)
            if (&p != &taker) stand_off(p, STAND_OFF_RADIUS);
    // Behind the ball as seen from the goal he attacks: his strike sends it that way.
    double gx = attacked_x - double(ball.x), gy = GOAL_Y - double(ball.y);
    double g = std::max(1.0, std::hypot(gx, gy));
    place_from_ball(taker, -gx / g, -gy / g, TAKER_DISTANCE);
    cue_sound(CUE_WHISTLE);
    // The watch starts again from the drop.
    drop_ball_watch.first = drop_ball_watch.count = 0;
    drop_ball_watch.drops += 1;
    drop_ball_watch.drop_ms = now_ms;
}

void draw_drop_ball_message() {
    if (drop_ball_watch.drop_ms < 0) return;
    float age = now_ms - drop_ball_watch.drop_ms;
    if (age < 0 || age >= DROP_MESSAGE_MS) return;
    draw_match_banner("BALLE \xC0 TERRE");
}
