// keys_plate.h: the title screen's plate of keys, written from the bindings
// in effect (the defaults, or controls.conf's): each action, its keyboard
// key and its gamepad button, in French.
#pragma once
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

struct KeysPlateRow {
    std::string action, key, pad;  // "" for no key or no button
};

// The heading ("TOUCHES", "CLAVIER", "MANETTE"), then a row per action.
std::vector<KeysPlateRow> keys_plate_rows();
// How the plate writes a key ("T", "Espace", "Fl\xE8" "che haut") and a pad
// button ("A", "Start"); "" for NO_KEY and NO_PAD_BUTTON.
std::string plate_key_name(int key);
std::string plate_pad_name(int button);
// "A, B": the names that are not "", joined.
std::string joined(std::initializer_list<std::string> names);

const float KEYS_PLATE_RIGHT = 1012;                       // window pixels: the plate's right edge ...
const float KEYS_PLATE_TOP = 700;                          // ... and its top, clear of the title and above the menu
const float KEYS_PLATE_ROW = 22;                           // one row of text, as high as a row may be
const float KEYS_PLATE_ROWS_HEIGHT = 12 * KEYS_PLATE_ROW;  // the most the rows take, above the menu's first item
// The height of each of that many rows: KEYS_PLATE_ROW while they fit, less
// (with smaller text) when more rows would reach down to the menu.
float keys_plate_row_height(size_t rows);
// The plate on a dark, pale-edged panel at the upper right: the actions in
// white, the keys and buttons in yellow, the heading in pale blue. Leaves the
// colour white and blending off.
void draw_keys_plate();
// Whether the plate has been drawn. Its first drawing, in the first title
// frame, writes through the display lists ready from start-up; the later ones
// through the large font's glyph atlas, which the second drawing builds (some
// milliseconds), so that the first frame does not wait for it.
extern bool keys_plate_drawn;
