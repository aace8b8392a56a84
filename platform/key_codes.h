/// @file
/// key_codes.h: the virtual-key codes that index the key table (Windows numbering).
/// Game code indexes key_counters (frame/input.h) with them: key_counters[keys::ESCAPE]
/// == 1 in the frame Escape went down, > 0 while it is held. The names live in the
/// namespace keys so that they clash with nothing of X11 (KeyCode) or Linux (KEY_*).
#pragma once

namespace keys {

enum Code : int {
    MOUSE_LEFT = 1,
    MOUSE_RIGHT = 2,
    MOUSE_MIDDLE = 4,
    BACKSPACE = 8,
    TAB = 9,
    ENTER = 13,
    SHIFT = 16,
    CONTROL = 17,
    ALT = 18,
    CAPS_LOCK = 20,
    ESCAPE = 27,
    SPACE = 32,
    PAGE_UP = 33,
    PAGE_DOWN = 34,
    END = 35,
    HOME = 36,
    LEFT = 37,
    UP = 38,
    RIGHT = 39,
    DOWN = 40,
    INSERT = 45,
    DELETE = 46,
    // clang-format off
    DIGIT_0 = 48,  ///< digits 48-57
    DIGIT_1, DIGIT_2, DIGIT_3, DIGIT_4, DIGIT_5, DIGIT_6, DIGIT_7, DIGIT_8, DIGIT_9,
    A = 65,  ///< letters 65-90
    B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1 = 112,  ///< F1-F12 112-123
    F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // clang-format on
    NUM_LOCK = 144,
    LEFT_SHIFT = 160,
    RIGHT_SHIFT = 161,
    LEFT_CONTROL = 162,
    RIGHT_CONTROL = 163,
    LEFT_ALT = 164,
    RIGHT_ALT = 165,
    /// Punctuation keys, named by their place on a French keyboard.
    DOLLAR = 186,       ///< $ £
    EQUALS = 187,       ///< = +
    COMMA = 188,        ///< , ?
    SEMICOLON = 190,    ///< ; .
    COLON = 191,        ///< : /
    U_GRAVE = 192,      ///< ù %
    RIGHT_PAREN = 219,  ///< ) °
    STAR = 220,         ///< * µ
    CIRCUMFLEX = 221,   ///< ^ ¨
    SQUARED = 222,      ///< ²
    EXCLAMATION = 223,  ///< ! §
    ANGLE = 226,        ///< < >
};

}  // namespace keys

/// Keys named by their place on the keyboard rather than by what they type:
/// the kernel's scan codes (X key codes less 8), named after what a QWERTY
/// keyboard prints there, so that W is the key under Z on a French keyboard.
/// They index key_place_counters (frame/input.h), read like key_counters.
namespace key_places {

enum Place : int {
    // clang-format off
    DIGIT_1 = 2,  ///< the digit row, 1 to 9 then 0: 2-11
    TAB = 15,
    Q = 16, W, E, R, T, Y, U, I, O, P,  ///< the top letter row: 16-25
    LEFT_CONTROL = 29,
    A = 30, S, D, F, G, H, J, K, L,     ///< the middle row: 30-38
    GRAVE = 41,                         ///< left of 1: ` on QWERTY, the squared sign on AZERTY
    LEFT_SHIFT = 42,
    Z = 44, X, C, V, B, N, M,           ///< the bottom row: 44-50
    LEFT_ALT = 56,
    SPACE = 57,
    // clang-format on
};

}  // namespace key_places
