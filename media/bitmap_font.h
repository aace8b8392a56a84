/// @file
/// bitmap_font.h: bitmap fonts, a sheet picture NAME.bmp holding every glyph
/// light on black and a description NAME.txt telling where each glyph sits.
/// load_bitmap_font(font, "fonts/frost") loads a pair once the window is open;
/// gfxkit/bitmap_text.h draws and measures text with the record.
/// Errors: a missing file ends the program through fatal_error (frame/utils.h):
/// status 1, the message naming the file, ERROR.txt.
#pragma once
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>

/// A vertical colour gradient for bitmap text, colours 0xRRGGBB; both 0: flat text.
struct TextStyle {
    int32_t top_colour;
    int32_t bottom_colour;
};

const int TEXT_STYLES = 10;
const int BITMAP_GLYPHS = 256;

/// One glyph's rectangle on the sheet, in pixels: rows from the top, columns from
/// the left. The bitmap-text drawing samples row r at texture row r - 1 and
/// column c at texture column c, so descriptions count rows from 1 and columns
/// from 0. A glyph whose left_column is 0 counts as absent.
struct BitmapGlyph {
    int32_t top_row;       ///< top of the glyph's line block
    int32_t bottom_row;    ///< bottom of the line block
    int32_t baseline_row;  ///< baseline of the line block
    int32_t left_column;   ///< first column of the glyph
    int32_t right_column;  ///< column just right of it: the glyph is right - left wide
    float extra_advance;   ///< pen advance of sheet-size text; kept when a line gives none
};

struct BitmapFont {
    TextStyle styles[TEXT_STYLES];      ///< set by programs; used by the bitmap-text drawing
    BitmapGlyph glyphs[BITMAP_GLYPHS];  ///< one per byte value
    int32_t sheet_width;                ///< pixels
    int32_t sheet_height;               ///< pixels
    int32_t max_width;                  ///< largest right - left column over the glyph lines
    int32_t max_line_height;            ///< largest bottom - top row over the line blocks
    int32_t max_descent;                ///< largest bottom - baseline row over the glyph lines
    int32_t max_ascent;                 ///< largest baseline - top row over the glyph lines
    uint32_t texture;                   ///< GL texture of the sheet, alpha = brightness; 0 when none
};

/// Reads name + ".txt" into the glyphs and the four maxima (reset first), then
/// replaces the sheet texture by name + ".bmp" and sets the sheet size. A missing
/// file ends through fatal_error with its path and " non trouv\xE9", the
/// description tested first, before anything of the record changes. A broken
/// pair ends through fatal_error too: "\<name>.txt: is empty", "\<name>.txt: no
/// glyphs" (no glyph line read), "\<name>.txt: no glyph has a width" (every
/// glyph line at column 0 or with no columns), "\<name>.txt: glyph N outside the sheet ..."
/// (a glyph line's rectangle not within the sheet, N its character code).
/// Returns true.
bool load_bitmap_font(BitmapFont& font, const std::string& name);

/// Resets the four maxima and reads the length bytes of a description into the
/// glyphs; nothing past them is read. The text ends at its length or at its
/// first zero byte; a block or glyph line cut by the end is left out. Glyphs the
/// text does not mention keep their values. The codes it gave glyph lines for.
std::bitset<BITMAP_GLYPHS> read_bitmap_font_description(BitmapFont& font, const char* text, size_t length);
