// replay_record.h: what each match frame drew, kept for showing it again.
// record_replay_frame, after every match frame, copies the players, the ball
// and their tints into a fixed ring of the last REPLAY_RING_FRAMES frames
// (at least 5 s at the game's frame rate); keep_goal_clip, when a goal is
// counted, copies the last REPLAY_CLIP_MS of it into goal_clip. Neither
// allocates, and neither writes the match's records.
#pragma once
#include <cstdint>

#include "match/match_state.h"

const int REPLAY_PLAYERS = 2 * TEAM_SIZE;  // by id: left team 0-5, right team 6-11
const int REPLAY_RING_FRAMES = 1024;       // 5 s of frames up to 204 a second
const float REPLAY_CLIP_MS = 4000;         // the time before a goal that its replay shows

// One drawn match frame: 112 bytes.
struct ReplayFrame {
    float dt;                   // seconds: the frame's time step, the time since the frame before
    float ball_x, ball_y;       // the ball as drawn
    int32_t x[REPLAY_PLAYERS];  // the players as drawn, by id
    int32_t y[REPLAY_PLAYERS];
    uint16_t under_pointer;  // bit id set: that player was drawn red (the pointer over him)
    int16_t selected;        // selected_player: the left-team index drawn cyan
};
static_assert(sizeof(ReplayFrame) == 112, "ReplayFrame is 112 bytes, as its file record");

// The frames before a goal, oldest first, the goal frame last.
struct ReplayClip {
    int32_t count;       // frames in use, 0 before any goal
    int32_t goal_phase;  // 3: the ball reached the left goal mouth, 4 the right one
    int32_t left_goals;  // the score after the goal
    int32_t right_goals;
    ReplayFrame frames[REPLAY_RING_FRAMES];
};

// The ring: frames[(start + i) % REPLAY_RING_FRAMES] for i from 0 to count - 1, oldest first.
struct ReplayRing {
    int32_t start;
    int32_t count;
    ReplayFrame frames[REPLAY_RING_FRAMES];
};
extern ReplayRing replay_ring;
extern ReplayClip goal_clip;  // the last goal's frames

// After a match frame: the frame as it was drawn, its time step system_state.dt.
void record_replay_frame();
// The recording starts again empty (a new match).
void clear_replay_ring();
// goal_clip becomes the newest frames of the ring that span up to
// REPLAY_CLIP_MS, with the goal's side and the score now.
void keep_goal_clip(int32_t goal_phase);
