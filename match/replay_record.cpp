// replay_record.cpp: the ring of drawn match frames and the clip of the last goal.
#include "match/replay_record.h"

#include "frame/system_state.h"
#include "match/phases.h"
#include "match/user_player.h"

ReplayRing replay_ring = {};
ReplayClip goal_clip = {};

namespace {

void take_player(ReplayFrame& f, const Player& p) {
    f.x[p.id] = p.x;
    f.y[p.id] = p.y;
    if (pointer_over(p)) f.under_pointer = uint16_t(f.under_pointer | (1u << p.id));
}

}  // namespace

void record_replay_frame() {
    int32_t slot = (replay_ring.start + replay_ring.count) % REPLAY_RING_FRAMES;
    if (replay_ring.count < REPLAY_RING_FRAMES)
        ++replay_ring.count;
    else
        replay_ring.start = (replay_ring.start + 1) % REPLAY_RING_FRAMES;
    ReplayFrame& f = replay_ring.frames[slot];
    f.dt = system_state.dt;
    f.ball_x = ball.x;
    f.ball_y = ball.y;
    f.under_pointer = 0;
    f.selected = int16_t(selected_player);
    // The ids index the frame's tables: a record whose id is out of range is
    // not one the match drew.
    for (const Player& p : left_team)
        if (p.id >= 0 && p.id < REPLAY_PLAYERS) take_player(f, p);
    for (const Player& p : right_team)
        if (p.id >= 0 && p.id < REPLAY_PLAYERS) take_player(f, p);
}

void clear_replay_ring() {
    replay_ring.start = 0;
    replay_ring.count = 0;
}

void keep_goal_clip(int32_t goal_phase) {
    // Back from the goal frame until the frames span REPLAY_CLIP_MS.
    int32_t n = 0;
    float span_ms = 0;
    while (n < replay_ring.count && span_ms < REPLAY_CLIP_MS) {
        const ReplayFrame& f = replay_ring.frames[(replay_ring.start + replay_ring.count - 1 - n) % REPLAY_RING_FRAMES];
        span_ms += f.dt * 1000;
        ++n;
    }
    int32_t first = replay_ring.start + replay_ring.count - n;
    for (int32_t i = 0; i < n; ++i) goal_clip.frames[i] = replay_ring.frames[(first + i) % REPLAY_RING_FRAMES];
    goal_clip.count = n;
    goal_clip.goal_phase = goal_phase;
    goal_clip.left_goals = left_goal_count;
    goal_clip.right_goals = right_goal_count;
}
