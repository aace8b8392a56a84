/// @file
/// keyboard_snapshot.h: the keyboard snapshot: every key's down and toggle bits, and the key codes
/// of X, GLUT and the mouse buttons.
/// (platform: platform/keyboard_snapshot.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

/// Per virtual-key code: bit 7 set while the key is down, bit 0 flips on every
/// press. Fed by the window's key events and by the mouse buttons.
void read_keyboard_state(uint8_t state[256]);
void set_key_down(int code, bool down);  ///< one press or release of a code
void reset_keyboard_state();             ///< all keys up, toggles off, no text typed
/// Text typed in either window, as UTF-8, kept in order until the frame takes
/// it: the characters the X input method makes of the key presses (dead keys
/// and Compose give the characters they make; glut_typing.cpp shows GLUT's
/// presses to it), or GLUT's own Latin-1 characters without one. The
/// control characters (Backspace, Tab, Enter, Escape, Delete, C0 and C1) are
/// left out: they stay keys of the snapshot. At most TYPED_TEXT_BYTES wait;
/// what comes past them is dropped.
void type_text(const std::string& utf8);
/// The text typed since the last call (replacing what into held); none waits after.
void take_typed_text(std::string& into);
const size_t TYPED_TEXT_BYTES = 4096;
/// The virtual-key code of an X key symbol (0 when unmapped): Latin-1
/// symbols as the characters of the GLUT events, the others by table.
int key_code_of_keysym(unsigned long keysym);
/// The virtual-key code of X mouse button 1 (left), 2 (middle) or 3 (right); 0 for others.
int key_code_of_x_button(unsigned button);
/// Routes GLUT's ordinary and special key events into the snapshot; key
/// repeat is switched off. Needs a current GLUT window.
void attach_keyboard_to_window();
/// The virtual-key code of a GLUT key event (0 when unmapped).
int key_code_of_char(unsigned char key, int glut_modifiers);
int key_code_of_special(int glut_special_key);
