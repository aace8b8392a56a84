/// @file
/// gamepads.h: per-frame state of up to four gamepads, read like the keys.
/// run_frame updates it once a frame, after the mouse; a program reads
/// gamepads[i].counters[pads::SOUTH] == 1 (went down this frame) or > 0
/// (held), exactly as key_counters, and the sticks and triggers as numbers.
/// Without any pad every field stays 0. Pads are found when plugged in;
/// GLACIBALL_GAMEPAD may name devices or pipes of input_event records, up to
/// four separated by ':', to read as pads 0 to 3.
///   if (gamepads[0].counters[pads::START] == 1) start_game();
///   x += 300 * system_state.dt * gamepads[0].left_x;
#pragma once
#include <cstdint>

#include "platform/pad_codes.h"

struct Gamepad {
    uint8_t connected;                     ///< 1 while the pad is there
    int32_t counters[pads::BUTTON_COUNT];  ///< frames held, 1 on the first; 0 when up; 1 after a tap between frames
    float left_x, left_y;                  ///< the left stick, -1 to 1, x to the right and y upward; 0 in the dead zone
    float right_x, right_y;                ///< the right stick, alike
    float left_trigger, right_trigger;     ///< 0 (released) to 1; 0 in the dead zone
    uint8_t prev_buttons[pads::BUTTON_COUNT];  ///< the previous frame's down and toggle bits
};

extern Gamepad gamepads[pads::PAD_COUNT];
/// The part of a stick's throw (0 to 1) that reads as the centre, and of a
/// trigger's travel that reads as released; past it the value grows from 0.
extern float pad_stick_dead_zone;    ///< 0.25
extern float pad_trigger_dead_zone;  ///< 0.1

/// Once a frame: reads what the pads sent since the last frame and updates gamepads.
void update_gamepads();
