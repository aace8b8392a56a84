/// @file
/// input.h: per-frame key counters, typed text and mouse state.
/// Game code reads key_counters[code] == 1 (went down this frame) or > 0 (held);
/// a text field appends typed_text each frame.
#pragma once
#include <cstdint>
#include <string>

#include "platform/key_codes.h"

/// Frames each virtual key has been held (1 on the first); 0 when up; 1 for one
/// frame after a tap that fell entirely between two frames.
extern int32_t key_counters[256];
/// The counter rule of key_counters, for a key or any button read alike: the
/// new count from the old one and the previous and present bytes of its
/// snapshot (bit 7 down, bit 0 toggled on every press).
int32_t next_key_count(int32_t count, uint8_t prev_byte, uint8_t byte);
/// The characters typed since the last frame, as UTF-8, in either window,
/// through the X input method, so that dead keys and Compose give the
/// characters they make ("^" then "e" is "\xC3\xAA"; without an input method,
/// each key's own character). Backspace, Enter, Escape, Tab and the other
/// control keys are not in it: they are read from key_counters. Set by the
/// keyboard update; empty in a frame where nothing was typed.
extern std::string typed_text;

struct MouseState {
    int32_t x, y;                                   ///< pointer as of this frame; y counted from the bottom
    int32_t prev_x, prev_y;                         ///< as of the previous frame; prev_x -1 before any frame
    int32_t left_count, right_count, middle_count;  ///< frames held, 0 while up
    int32_t raw_x, raw_y;                           ///< latest position reported by an event; raw_x -1 before any
    uint8_t left_down, right_down, middle_down;     ///< button states of the latest events
    int32_t wheel;  ///< accumulated wheel movement: +120 a notch up, -120 down, either window

    /// (frame: frame/input.cpp)
    void update_mouse();  ///< once per frame, after the keyboard
    /// A window position (pixels, y from the top) as the raw position: y
    /// flipped against the surface height, or in canvas pixels with a canvas.
    void set_raw_position(int window_x, int window_y);
    /// (frame: frame/mouse_text.cpp)
    std::string mouse_status_text();  ///< "x=.. y=.. ML=.. MR=.."
    std::string mouse_motion_text();  ///< "x(old)=..(..) y(old)=..(..)"
};

extern MouseState mouse;

void init_input();  ///< run by static initialisation: clock, keyboard, screen metrics, mouse

/// GLUT mouse callbacks: they only store the raw values for the next update_mouse
/// (and add freeglut's wheel buttons 3 and 4 to the wheel).
void on_mouse_button(int button, int state, int x, int y);
void on_mouse_motion(int x, int y);

bool any_key_held();                     ///< any counter of codes 0-254 above 0
int first_new_key(bool skip_modifiers);  ///< first code whose counter is 1; 0 for none
