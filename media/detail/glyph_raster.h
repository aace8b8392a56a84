// glyph_raster.h: one character code of a face rasterised the way fonts build
// their glyphs, shared by the font's own glyph textures (font.cpp) and the
// glyph atlas of the fast text path (glyph_atlas.cpp), so both show the same
// coverage. Internal to the media library.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

// The smallest power of two at least n (1 for n <= 1): a glyph texture's side.
int power_of_two_at_least(int n);
// The pixels a glyph bitmap of a face set to size points may have across or down.
unsigned largest_glyph_pixels(int size);
// Loads and renders code (the code itself is the character asked for) at the
// face's size as 8-bit coverage into face->glyph. Throws std::runtime_error:
// "FT_Load_Glyph failed", "FT_Render_Glyph failed", or, for a bitmap more than
// largest pixels across or down (refused before it is rendered),
// "NAME: glyph CODE of W x H pixels is too large for size SIZE".
const FT_GlyphSlotRec& render_glyph(FT_Face face, unsigned code, unsigned largest, const std::string& name, int size);
// Copies the bitmap as texel pairs (v, v) of coverage, top row first, into rows
// row_bytes apart from texels; the highest coverage copied.
uint8_t copy_coverage(const FT_Bitmap& bitmap, uint8_t* texels, size_t row_bytes);

// One glyph's 8-bit coverage, rows top first, and where it sits on the pen.
struct GlyphBitmap {
    int width = 0, rows = 0, left = 0, top = 0, advance = 0;  // pixels; advance in whole pixels
    std::vector<uint8_t> coverage;
};
// The texels around a glyph's bitmap in an atlas cell (see copy_with_ring).
const int GLYPH_RING = 1;
// Code rendered as render_glyph does, its coverage copied out; throws as it does.
GlyphBitmap glyph_bitmap(FT_Face face, unsigned code, unsigned largest, const std::string& name, int size);
// The bitmap and its ring as texel pairs (v, v) into a cell of rows row_bytes
// apart, from the ring's top-left texel: texel (i, j), -1 <= i <= width,
// -1 <= j <= rows, is what the glyph's own power-of-two texture holds at
// (i mod its width, j mod its height), so that the cell samples as it does.
void copy_with_ring(const GlyphBitmap& b, uint8_t* cell, size_t row_bytes);
// A new linearly filtered texture of width x height luminance-alpha texel
// pairs, in the internal format of the font's own glyph textures; the bound
// texture is kept. 0 when the GL refuses it.
uint32_t make_glyph_texture(int width, int height, const uint8_t* texels);
