// replay_show.h: the last goal shown again at half speed, and the game's
// frame around the phases. run_game_frame is the frame hook of the game:
// while a replay is shown it draws the replay instead of the phases, which
// then do not run, so the match's records stay as the goal step left them.
#pragma once
#include "match/replay_record.h"

const double REPLAY_SPEED = 0.5;  // recorded time shown per second

struct ReplayShow {
    bool active;      // a replay is on the screen
    bool looping;     // a kept replay opened by itself: it starts again at its end, no key skips it
    double at_ms;     // recorded time shown, from the clip's first frame
    int32_t frame;    // the frame at or before at_ms
    double frame_ms;  // its time
    float kept_ms;    // now_ms when the last replay was kept; -1 before
};
extern ReplayShow replay_show;
const float KEPT_NOTE_MS = 1500;  // how long "RALENTI GARD\xC9" stays after a replay is kept

// Starts showing goal_clip from its first frame (nothing when it is empty);
// looping, the score becomes the clip's (no match is played then).
void start_replay(bool looping);
// Draws goal_clip at replay_show.at_ms, then moves it on by the frame's dt at
// half speed; after the goal frame, or a key, pad button or click (not with
// looping), the replay ends; with looping it starts again.
void run_replay_frame();
// The pitch, players and ball of the clip at a recorded time: between two
// frames, the positions in between; "RALENTI" and the clip's score over them.
void draw_replay_picture(const ReplayClip& clip, int32_t frame, double fraction);
// A key, pad button or mouse button went down this frame, other than those
// of quitting, muting, full screen and keeping the replay.
bool replay_skip_pressed();

// One frame of the game: the replay while one is shown, otherwise the phases,
// after which a goal's frames are kept and, when replays are on, shown. The
// keep-replay action writes the last goal's file (during play or a replay);
// Escape ends the program.
void run_game_frame();
