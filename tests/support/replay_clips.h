// replay_clips.h: goal replay clips made up for the tests: a goal at the
// right goal mouth, the score 1-2, and each frame filled by the test.
#pragma once
#include <cstdint>

#include "match/replay_record.h"

inline ReplayClip made_up_clip(int32_t frames, void (*fill)(ReplayFrame& frame, int32_t index)) {
    ReplayClip clip = {};
    clip.count = frames;
    clip.goal_phase = 4;
    clip.left_goals = 1;
    clip.right_goals = 2;
    for (int32_t i = 0; i < frames; ++i) fill(clip.frames[i], i);
    return clip;
}
