// glyph_raster.cpp: a face's glyph rendered as 8-bit coverage and copied out
// as luminance-alpha texel pairs, whatever the bitmap's row order and depth.
#include "media/detail/glyph_raster.h"

#include <GL/gl.h>

#include <stdexcept>

#include "media/detail/texture_upload.h"

namespace {

// Rendering goes through the face's single glyph slot: render_glyph loads and rasterises a code
// there under a size limit, and copy_coverage expands the result into luminance-alpha pairs.
// glyph_bitmap does both and keeps an independent copy, which outlives the next load into the
// slot. copy_with_ring then lays such a copy into a texture cell with its border, and
// make_glyph_texture uploads finished texels. Oversized glyphs and FreeType failures throw, while
// a refused texture is reported as 0.
const int DPI = 96;
// A glyph bitmap may be this many em squares across or down at most: a glyph
// may reach well beyond its em square, but not this far, which keeps the work
// and memory of any face small.
const unsigned GLYPH_EMS = 4;

void refuse_large_glyph(unsigned width, unsigned rows, unsigned largest, const std::string& name, unsigned code,
                        int size) {
    if (width <= largest && rows <= largest) return;
    throw std::runtime_error(name + ": glyph " + std::to_string(code) + " of " + std::to_string(width) + " x " +
                             std::to_string(rows) + " pixels is too large for size " + std::to_string(size));
}

}  // namespace

// Gives 1 for 0 or less, so an empty glyph still has a valid modulus in copy_with_ring; 5 gives 8.
int power_of_two_at_least(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

unsigned largest_glyph_pixels(int size) {
    // The division truncates, hence the extra pixel: size 40 gives 3840 / 72 = 53, plus 1 is 54,
    // and a limit of 216. A size of 0 or less gives 4.
    unsigned em_pixels = unsigned(size > 0 ? size : 0) * DPI / 72 + 1;
    return GLYPH_EMS * em_pixels;
}

const FT_GlyphSlotRec& render_glyph(FT_Face face, unsigned code, unsigned largest, const std::string& name, int size) {
    // A code missing from the face maps to index 0, so its missing-glyph shape is loaded instead
    // of failing.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_DEFAULT) != 0)
        throw std::runtime_error(name + ": FT_Load_Glyph failed");
    FT_GlyphSlot slot = face->glyph;
    // Loading presets the bitmap's size, so an oversized glyph is refused
    // before the rasteriser allocates it.
    refuse_large_glyph(slot->bitmap.width, slot->bitmap.rows, largest, name, code, size);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->format != FT_GLYPH_FORMAT_BITMAP)
        throw std::runtime_error(name + ": FT_Render_Glyph failed");
    refuse_large_glyph(slot->bitmap.width, slot->bitmap.rows, largest, name, code, size);
    // The slot belongs to the face, and the next load overwrites it.
    return *slot;
}

uint8_t copy_coverage(const FT_Bitmap& bitmap, uint8_t* texels, size_t row_bytes) {
    ptrdiff_t pitch = bitmap.pitch;
    // With a negative pitch the bottom row comes first in memory: pitch -4 and 3 rows start at
    // byte 8, then step to 4 and 0.
    const uint8_t* top = bitmap.buffer + (pitch < 0 ? -pitch * ptrdiff_t(bitmap.rows - 1) : 0);
    int width = int(bitmap.width);
    int rows = int(bitmap.rows);
    uint8_t lit = 0;
    for (int j = 0; j < rows; ++j) {
        const uint8_t* row = top + pitch * j;
        uint8_t* out = texels + row_bytes * size_t(j);
        for (int i = 0; i < width; ++i) {
            uint8_t v = 0;
            // One-bit rows hold the leftmost pixel in the high bit: column 10 is bit 5 of byte 1.
            // Other pixel modes come out as 0.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                v = row[i];
            else if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                v = (row[i / 8] >> (7 - i % 8)) & 1 ? 255 : 0;
            out[2 * i] = v;
            out[2 * i + 1] = v;
            lit = uint8_t(lit | v);
        }
    }
    return lit;
}

GlyphBitmap glyph_bitmap(FT_Face face, unsigned code, unsigned largest, const std::string& name, int size) {
    GlyphBitmap b;
    const FT_GlyphSlotRec& slot = render_glyph(face, code, largest, name, size);
    b.width = int(slot.bitmap.width);
    b.rows = int(slot.bitmap.rows);
    b.left = slot.bitmap_left;
    b.top = slot.bitmap_top;
    // The advance is in 64ths of a pixel; the shift drops the fraction.
    b.advance = int(slot.advance.x >> 6);
    std::vector<uint8_t> pairs(size_t(b.width) * size_t(b.rows) * 2);
    copy_coverage(slot.bitmap, pairs.data(), size_t(b.width) * 2);
    b.coverage.resize(size_t(b.width) * size_t(b.rows));
    for (size_t i = 0; i < b.coverage.size(); ++i) b.coverage[i] = pairs[2 * i];
    return b;
}

void copy_with_ring(const GlyphBitmap& b, uint8_t* cell, size_t row_bytes) {
    int tw = power_of_two_at_least(b.width), th = power_of_two_at_least(b.rows);
    for (int j = -GLYPH_RING; j < b.rows + GLYPH_RING; ++j) {
        // Adding th keeps the index of the ring row at -1 from going negative. Among 8 texels it
        // wraps to 7: the last row of an 8-row glyph, but blank padding for a 5-row one.
        int wj = (j % th + th) % th;
        uint8_t* row = cell + size_t(j + GLYPH_RING) * row_bytes;
        for (int i = -GLYPH_RING; i < b.width + GLYPH_RING; ++i) {
            int wi = (i % tw + tw) % tw;
            uint8_t v = wi < b.width && wj < b.rows ? b.coverage[size_t(wj) * size_t(b.width) + size_t(wi)] : 0;
            row[size_t(i + GLYPH_RING) * 2] = v;
            row[size_t(i + GLYPH_RING) * 2 + 1] = v;
        }
    }
}

uint32_t make_glyph_texture(int width, int height, const uint8_t* texels) {
    // The caller's texture binding is put back on success and failure alike.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    bool uploaded = upload_packed_rows(GL_RGBA, width, height, GL_LUMINANCE_ALPHA, texels);
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    if (uploaded) return texture;
    glDeleteTextures(1, &texture);
    return 0;
}
