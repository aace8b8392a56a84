// drop_ball.h: the referee's drop ball. A ball that has kept within a small
// circle for a few seconds of play (a crowd standing on it, a holder who does
// not move, nobody near) is dropped again away from there, toward the centre spot,
// for one player with the others stepped back, so that the match moves on.
#pragma once
#include <cstdint>

const double STILL_RADIUS = 60;       // pixels: a ball that keeps within this circle ...
const double STILL_SECONDS = 4;       // ... for this long (match time, the sum of dt) is dropped
const double DROP_SHIFT = 130;        // pixels the ball is moved: over twice STILL_RADIUS, out of the still spell
const double TAKER_DISTANCE = 50;     // the player the ball is dropped for stands this far behind it
const double STAND_OFF_RADIUS = 100;  // every other player nearer the drop point steps back to this distance
const int32_t NO_HOLDER = -1;         // ball_holder after a drop: the next player to reach the ball strikes it
const float DROP_MESSAGE_MS = 1500;   // how long "BALLE \xC0 TERRE" stays

// Where the ball has been lately, and the last drop.
struct DropBallWatch {
    static const int SAMPLES = 128;  // one every SAMPLE_SECONDS: more than STILL_SECONDS' worth
    double x[SAMPLES], y[SAMPLES];
    double at[SAMPLES];  // match time of each sample
    int first, count;    // the oldest sample, and how many are kept
    double match_time;   // seconds of match frames since the watch began
    int32_t drops;       // drop balls since the watch began
    float drop_ms;       // now_ms of the last drop; -1 before any
};
extern DropBallWatch drop_ball_watch;

// A new watch: no samples, no drop yet (a new match).
void clear_drop_ball_watch();
// Once a match frame, after the ball's motion: the ball's place is noted, and
// when it has kept within STILL_RADIUS of where it lay STILL_SECONDS ago, the
// ball is dropped.
void watch_for_drop_ball();
// The drop itself, as football has it, for one player of the team that last
// touched the ball: the ball moved DROP_SHIFT toward the centre spot (512,
// 384), or, from nearer the spot than that, toward the goal that team
// attacks, and stopped; that team's player nearest it put TAKER_DISTANCE behind it on the
// line from the goal he attacks; every other player nearer than
// STAND_OFF_RADIUS moved straight away from the ball to that distance (all
// inside the pitch); ball_holder NO_HOLDER, so the taker's first touch
// strikes; the whistle cued and the message started.
void drop_ball();
// "BALLE \xC0 TERRE" over the match for a moment after a drop.
void draw_drop_ball_message();
