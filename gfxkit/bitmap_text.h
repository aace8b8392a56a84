/// @file
/// bitmap_text.h: one line of text drawn from a bitmap font (media/bitmap_font.h),
/// each byte a quad cut from the sheet, glyphs on a common baseline. Load a font
/// into a slot of bitmap_font_table once, then draw each frame, e.g.
///   draw_bitmap_text(bitmap_font_table[1], 20, 700, 0, 16, 24, "Score", 0);
/// Positions and sizes are in drawing units (pixels of the 2D area).
#pragma once
#include <string>

#include "media/bitmap_font.h"

const int BITMAP_FONT_SLOTS = 100;
/// Every record empty (no sheet, no glyph, flat styles) before the program's entry.
extern BitmapFont bitmap_font_table[BITMAP_FONT_SLOTS];
/// Alpha of flat (ungraded) text, 1 at start; draw_bitmap_text_doubled sets it for its copy.
extern float text_alpha;

/// Draws text with the left end of its baseline at (x, y), every quad at depth z,
/// in the current colour (alpha text_alpha). char_width is the width of a glyph
/// max_width sheet pixels wide, char_height the height of a line block
/// max_line_height pixels high; char_width -1 draws glyphs at sheet-pixel size,
/// char_height -1 advances by each glyph's extra_advance alone (otherwise by its
/// width plus 0.07 char_width). A space advances 0.3 char_width; a byte without
/// a glyph adds nothing. The first decimal of style picks the style record
/// (0.3 and 1.3: record 3); a record with a colour shades top to bottom instead.
/// Leaves the font's texture bound, blending set to source alpha and the
/// model-view matrix mode; the rest of the state it uses is put back.
/// Returns the width drawn; 0 when the font has no sheet.
float draw_bitmap_text(const BitmapFont& font, float x, float y, float z, float char_width, float char_height,
                       const std::string& text, float style);
/// The width draw_bitmap_text gives text with ordinary sizes (scaled glyphs).
float bitmap_text_width(const BitmapFont& font, float char_width, const std::string& text);
/// draw_bitmap_text centred on x: starts half of bitmap_text_width to the left.
float draw_bitmap_text_centred(const BitmapFont& font, float x, float y, float z, float char_width, float char_height,
                               const std::string& text, float style);
/// The text, then over it a copy of alpha copy_alpha moved by dx and dy tenths
/// of char_width and char_height; text_alpha is 1 afterwards.
void draw_bitmap_text_doubled(const BitmapFont& font, float x, float y, float z, float char_width, float char_height,
                              const std::string& text, float style, float copy_alpha, float dx, float dy);
