// sound_cues.h: what the match and the title screen would have heard this
// frame; the program built on them decides whether and how it sounds.
#pragma once
#include <cstdint>

enum SoundCue : uint32_t {
    CUE_KICK = 1u << 0,           // a touch sent the ball away
    CUE_REBOUND = 1u << 1,        // the ball turned back at an edge
    CUE_USER_GOAL = 1u << 2,      // a goal into the right goal mouth: the user's side scored
    CUE_COMPUTER_GOAL = 1u << 3,  // a goal into the left goal mouth
    CUE_MENU_MOVE = 1u << 4,      // the title menu's highlight moved
    CUE_CONFIRM = 1u << 5,        // a title menu item was taken
    CUE_WHISTLE = 1u << 6,        // the referee stopped play for a drop ball
    CUE_FINAL_WHISTLE = 1u << 7,  // a match of set length has reached its end
};

// The cues raised since take_sound_cues last ran, one bit each.
extern uint32_t sound_cues;
inline void cue_sound(SoundCue cue) { sound_cues |= cue; }
// The raised cues, which are cleared.
uint32_t take_sound_cues();
