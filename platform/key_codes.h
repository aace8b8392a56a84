// key_codes.h: the virtual-key codes that index the key table (Windows numbering).
// Game code indexes key_counters (frame/input.h) with them: key_counters[KEY_ESCAPE]
// == 1 in the frame Escape went down, > 0 while it is held.
#pragma once

enum KeyCode : int {
    KEY_MOUSE_LEFT = 1,
    KEY_MOUSE_RIGHT = 2,
    KEY_MOUSE_MIDDLE = 4,
    KEY_BACKSPACE = 8,
    KEY_TAB = 9,
    KEY_ENTER = 13,
    KEY_SHIFT = 16,
    KEY_CONTROL = 17,
    KEY_ALT = 18,
    KEY_CAPS_LOCK = 20,
    KEY_ESCAPE = 27,
    KEY_SPACE = 32,
    KEY_PAGE_UP = 33,
    KEY_PAGE_DOWN = 34,
    KEY_END = 35,
    KEY_HOME = 36,
    KEY_LEFT = 37,
    KEY_UP = 38,
    KEY_RIGHT = 39,
    KEY_DOWN = 40,
    KEY_INSERT = 45,
    KEY_DELETE = 46,
    KEY_0 = 48,  // digits 48-57
    KEY_A = 65,  // letters 65-90
    KEY_T = 84,
    KEY_F1 = 112,  // F1-F12 112-123
    KEY_NUM_LOCK = 144,
    KEY_LEFT_SHIFT = 160,
    KEY_RIGHT_SHIFT = 161,
    KEY_LEFT_CONTROL = 162,
    KEY_RIGHT_CONTROL = 163,
    KEY_LEFT_ALT = 164,
    KEY_RIGHT_ALT = 165,
    // Punctuation keys, named by their place on a French keyboard.
    KEY_DOLLAR = 186,       // $ £
    KEY_EQUALS = 187,       // = +
    KEY_COMMA = 188,        // , ?
    KEY_SEMICOLON = 190,    // ; .
    KEY_COLON = 191,        // : /
    KEY_U_GRAVE = 192,      // ù %
    KEY_RIGHT_PAREN = 219,  // ) °
    KEY_STAR = 220,         // * µ
    KEY_CIRCUMFLEX = 221,   // ^ ¨
    KEY_SQUARED = 222,      // ²
    KEY_EXCLAMATION = 223,  // ! §
    KEY_ANGLE = 226,        // < >
};
