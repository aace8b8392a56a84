// platform.h: every service the framework asks of the machine, in one list.
// Each block has one source file in platform/; nothing above this folder
// includes X11 or POSIX headers.
#pragma once
#include <cstdint>

//---- Counter clock (counter_clock.cpp) ------------------------------------
// A monotonic tick counter, read by the frame clock.
int64_t counter_frequency();  // ticks per second
int64_t counter_now();        // ticks since an arbitrary origin
// Replaces the time source (for tests); nullptr restores the monotonic clock.
using CounterSource = int64_t (*)();
void set_counter_source(CounterSource now, int64_t ticks_per_second);

//---- Keyboard snapshot (keyboard_snapshot.cpp) ----------------------------
// Per virtual-key code: bit 7 set while the key is down, bit 0 flips on every
// press. Fed by the window's key events and by the mouse buttons.
void read_keyboard_state(uint8_t state[256]);
void set_key_down(int code, bool down);  // one press or release of a code
void reset_keyboard_state();             // all keys up, toggles off
// Routes GLUT's ordinary and special key events into the snapshot; key
// repeat is switched off. Needs a current GLUT window.
void attach_keyboard_to_window();
// The virtual-key code of a GLUT key event (0 when unmapped).
int key_code_of_char(unsigned char key, int glut_modifiers);
int key_code_of_special(int glut_special_key);

//---- Screen metrics (screen_metrics.cpp) ----------------------------------
// The desktop size in pixels; 0 x 0 when no display can be reached.
void read_desktop_size(int& width, int& height);
