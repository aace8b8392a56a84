/// @file
/// piano_keyboard.h: computer keys mapped to note numbers, and a 3D piano whose
/// keys sink when played and rise back over the next ten frames. Set up once
/// (sizes in model units), place it through the record's x, y, z and angles
/// (degrees), and each frame:
///   int32_t note = note_for_key(code); if (note > 0) piano.press[note] = 100;
///   piano.draw();
/// Note n is a white key when (n + 11) mod 12 is 0, 2, 4, 5, 7, 9 or 11, a
/// black key otherwise: note 0 is a B, note 1 a C, note 13 the next C. That is
/// how both key tables alternate their two rows of keys.
#pragma once
#include <cstdint>

const int LOWER_KEY_COUNT = 20;
const int UPPER_KEY_COUNT = 22;
const int32_t UPPER_FIRST_NOTE = 13;  ///< upper_keys[j] plays note j + 13
const int PIANO_KEYS = 256;           ///< the most keys a keyboard holds
const int16_t PRESS_DOWN = 100;       ///< a press value: fully down; 0 is at rest

/// Virtual-key codes in note order, laid out on an AZERTY keyboard: the lower
/// manual plays notes 0-19 from the bottom letter row (from left Shift) and the
/// row above it, the upper manual notes 13-34 from the top letter row and the
/// digit row.
extern const uint16_t lower_keys[LOWER_KEY_COUNT];
extern const uint16_t upper_keys[UPPER_KEY_COUNT];

/// The note of a virtual-key code (only its low 16 bits count), or -1 when the
/// key plays none.
int32_t note_for_key(int32_t code);
/// True when the note is a white key (see above).
bool is_white_key(int32_t note);

struct PianoKeyboard {
    int16_t press[PIANO_KEYS];               ///< per key: PRESS_DOWN when just played, 0 at rest
    int32_t key_count;                       ///< keys 1 to key_count - 1 are drawn (key 0 never)
    float x, y, z;                           ///< position of the keyboard's first key, model units
    float key_width, key_height, key_depth;  ///< size of a white key
    float tilt_x, turn_y, roll_z;            ///< degrees about x, y and the keyboard's centre line along z
    uint32_t black_texture, white_texture;

    /// Stores the sizes, textures and count and puts every key at rest;
    /// position and angles stay as they are.
    void set_up(float key_width, float key_height, float key_depth, uint32_t black_texture, uint32_t white_texture,
                int32_t key_count);
    /// Draws the keys as boxes from x = 0 rightwards (white keys 5 % apart,
    /// black keys raised and half as deep between them), a key sunk by its
    /// press; then every press steps down by 10, stopping at 0. At most
    /// PIANO_KEYS - 1 keys are drawn. Binds the textures; the matrices are
    /// left as they were.
    void draw();
};
