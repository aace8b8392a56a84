// piano_keyboard.cpp: the key tables, the note lookup and the piano's drawing.
#include "gfxkit/piano_keyboard.h"

#include <GL/gl.h>

#include <algorithm>

#include "frame/utils.h"
#include "gfxkit/solids.h"

// Maps key codes to notes and draws a piano whose keys sink and rise. A table position gives the
// note, and the note's place in the octave decides whether its key is white or black. The caller
// writes into press, and draw both shows those values and steps them down, so the speed of the
// rise depends on how often draw runs.
const uint16_t lower_keys[LOWER_KEY_COUNT] = {16, 226, 81, 87,  83, 88,  67, 70,  86,  71,
                                              66, 72,  78, 188, 75, 190, 76, 191, 223, 192};
const uint16_t upper_keys[UPPER_KEY_COUNT] = {65, 50, 90, 51, 69, 82, 53,  84,  54,  89, 55,
                                              85, 73, 57, 79, 48, 80, 221, 187, 186, 8,  13};

// The two tables overlap in pitch: codes 188 and 65 both give note 13.
int32_t note_for_key(int32_t code) {
    uint16_t key = uint16_t(code);
    for (int i = 0; i < LOWER_KEY_COUNT; ++i)
        if (lower_keys[i] == key) return i;
    for (int j = 0; j < UPPER_KEY_COUNT; ++j)
        if (upper_keys[j] == key) return j + UPPER_FIRST_NOTE;
    return -1;
}

bool is_white_key(int32_t note) {
    // Steps from the C below: white at C, D, E, F, G, A, B.
    static const bool white[12] = {true, false, true, false, true, true, false, true, false, true, false, true};
    // The added 12 keeps the step in 0 to 11 for negative notes too: note 0 gives 23 % 12 = 11, a
    // B, and note -1 gives 10, a black key.
    int32_t step = (note % 12 + 12 + 11) % 12;
    return white[step];
}

void PianoKeyboard::set_up(float width, float height, float depth, uint32_t black, uint32_t white, int32_t count) {
    key_width = width;
    key_height = height;
    key_depth = depth;
    black_texture = black;
    white_texture = white;
    key_count = count;
    set_bytes(press, int32_t(sizeof press), 0);
}

void PianoKeyboard::draw() {
    const float w = key_width, h = key_height, d = key_depth;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(x, y, z);
    // About half the white keys' total width, as 7 notes in 12 are white: a count of 61 draws 35
    // white keys, and 61 / 3.5 is 17.4 key steps.
    float centre = w * 1.05f * float(key_count) / 3.5f, hd = -d / 2;
    glTranslatef(centre, 0, hd);
    glRotatef(roll_z, 0, 0, -hd);
    // Moving back makes the roll turn about the centre line, while the turn and tilt below pivot
    // at the first key.
    glTranslatef(-centre, 0, -hd);
    glRotatef(turn_y, 0, 1, 0);
    glRotatef(tilt_x, 1, 0, 0);
    float key_x = 0;
    // The cap keeps the index inside press when key_count is larger.
    int32_t last = std::min(key_count, int32_t(PIANO_KEYS));
    for (int32_t i = 1; i < last; ++i) {
        float p = float(press[i]) / 100;
        if (is_white_key(i)) {
            glBindTexture(GL_TEXTURE_2D, white_texture);
            graphics.draw_box(key_x, -p * h, 0, w, h, -d, KEEP_TEXTURE);
            // Only white keys advance the position, so a black key is placed relative to the next
            // white one.
            key_x += 1.05f * w;
        } else {
            // Narrower, shorter and half as deep, across the gap before the next white key.
            glBindTexture(GL_TEXTURE_2D, black_texture);
            graphics.draw_box(key_x - 0.5f * w, h / 1.2f - p * h / 1.9f, hd, 0.7f * w, 0.8f * h, hd, KEEP_TEXTURE);
        }
        // Lowered after drawing, so a fresh 100 is shown fully down once, then 90, and so on to 10
        // in the tenth frame.
        press[i] = press[i] > 10 ? int16_t(press[i] - 10) : int16_t(0);
    }
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
