// glyph_atlas.cpp: a font's glyphs of codes 0-255 packed into one
// luminance-alpha texture, the atlas's first page (glyph_pages.cpp adds the rest).
// Each glyph's cell holds its bitmap and a one-texel ring around it with what
// linear filtering would fetch there from the font's own power-of-two glyph
// texture (repeat wrap), so that the atlas samples as the font's textures do.
#include "media/glyph_atlas.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "media/detail/glyph_pages.h"
#include "media/detail/glyph_raster.h"
#include "media/utf8.h"

namespace {

const unsigned FIRST_GLYPH = 11;
const int RING = GLYPH_RING;
const int SMALLEST_ATLAS = 64;

using Bitmap = GlyphBitmap;

Bitmap rasterise(const Font& font, unsigned code, unsigned largest) {
    return glyph_bitmap(font.face, code, largest, "glyph atlas", font.size);
}

bool visible(const Bitmap& b) {
    return std::any_of(b.coverage.begin(), b.coverage.end(), [](uint8_t v) { return v != 0; });
}

// A hollow box about as high as a capital, for code points the font lacks.
Bitmap replacement_box(const Font& font) {
    int em = std::max(8, font.size * 96 / 72);
    int stroke = std::max(1, em / 16);
    Bitmap b;
    b.width = std::max(4, em / 2);
    b.rows = std::max(6, em * 7 / 10);
    b.left = std::max(1, em / 16);
    b.top = b.rows;
    b.advance = b.width + b.left;
    b.coverage.assign(size_t(b.width) * size_t(b.rows), 0);
    for (int j = 0; j < b.rows; ++j)
        for (int i = 0; i < b.width; ++i)
            if (i < stroke || j < stroke || i >= b.width - stroke || j >= b.rows - stroke)
                b.coverage[size_t(j) * size_t(b.width) + size_t(i)] = 255;
    return b;
}

// The face's own replacement character when it has a visible one, else the box.
Bitmap replacement_glyph(const Font& font, unsigned largest) {
    if (FT_Get_Char_Index(font.face, REPLACEMENT_CHARACTER) != 0) {
        Bitmap b = rasterise(font, REPLACEMENT_CHARACTER, largest);
        if (visible(b)) return b;
    }
    return replacement_box(font);
}

// The cell origins (top-left of the ring) of shelves of glyphs sorted by
// height in an atlas width texels wide; the height used.
int pack(const std::vector<Bitmap>& bitmaps, int width, std::vector<int>& cell_x, std::vector<int>& cell_y) {
    std::vector<int> order(bitmaps.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(),
                     [&bitmaps](int a, int b) { return bitmaps[size_t(a)].rows > bitmaps[size_t(b)].rows; });
    int x = 0, y = 0, shelf = 0;
    for (int i : order) {
        int w = bitmaps[size_t(i)].width + 2 * RING, h = bitmaps[size_t(i)].rows + 2 * RING;
        if (w > width) return -1;
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        cell_x[size_t(i)] = x;
        cell_y[size_t(i)] = y;
        x += w;
        shelf = std::max(shelf, h);
    }
    return y + shelf;
}

// Copies a bitmap and its ring into the texel pairs of the atlas, the ring's
// top-left texel at (cx, cy).
void place(const Bitmap& b, int cx, int cy, int atlas_width, std::vector<uint8_t>& texels) {
    size_t row_bytes = size_t(atlas_width) * 2;
    copy_with_ring(b, texels.data() + size_t(cy) * row_bytes + size_t(cx) * 2, row_bytes);
}

GlyphAtlas build_atlas(const Font& font) {
    GlyphAtlas atlas{};
    unsigned largest = largest_glyph_pixels(font.size);
    std::vector<Bitmap> bitmaps(ATLAS_GLYPHS);
    for (unsigned code = FIRST_GLYPH; code < 256; ++code) bitmaps[code] = rasterise(font, code, largest);
    bitmaps[ATLAS_REPLACEMENT] = replacement_glyph(font, largest);

    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    std::vector<int> cell_x(bitmaps.size()), cell_y(bitmaps.size());
    // The narrowest square-or-wider atlas, or else the widest there is.
    int width = SMALLEST_ATLAS, height = pack(bitmaps, width, cell_x, cell_y);
    while ((height < 0 || height > width) && width * 2 <= most) {
        width *= 2;
        height = pack(bitmaps, width, cell_x, cell_y);
    }
    height = power_of_two_at_least(std::max(height, 1));
    if (height > most || width > most) return atlas;  // the caller draws through the font's own textures

    std::vector<uint8_t> texels(size_t(width) * size_t(height) * 2, 0);
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        const Bitmap& b = bitmaps[i];
        place(b, cell_x[i], cell_y[i], width, texels);
        AtlasGlyph& g = atlas.glyphs[i];
        g.s0 = float(cell_x[i] + RING) / float(width);
        g.t0 = float(cell_y[i] + RING) / float(height);
        g.s1 = float(cell_x[i] + RING + b.width) / float(width);
        g.t1 = float(cell_y[i] + RING + b.rows) / float(height);
        g.left = float(b.left);
        g.bottom = float(b.top - b.rows);
        g.width = float(b.width);
        g.rows = float(b.rows);
        g.pen_advance = float(b.left + b.advance);
    }
    GLuint texture = make_glyph_texture(width, height, texels.data());
    if (texture == 0) return atlas;
    atlas.texture = texture;
    atlas.more = make_glyph_pages(font);
    atlas.width = width;
    atlas.height = height;
    return atlas;
}

// The atlases made so far, with the font and what its creation made: a font
// created again gets new lists, textures and face, and so a new atlas.
struct AtlasEntry {
    const Font* font;
    uint32_t list_base, first_texture;
    FT_Face face;
    std::unique_ptr<GlyphAtlas> atlas;
    bool made_for(const Font& f) const {
        return list_base == f.list_base && first_texture == f.textures[0] && face == f.face;
    }
};

std::vector<AtlasEntry>& atlases() {
    static std::vector<AtlasEntry>& made = *new std::vector<AtlasEntry>;  // kept until the end, as fonts are
    return made;
}

}  // namespace

const GlyphAtlas& glyph_atlas(const Font& font) {
    static const GlyphAtlas none{};  // a font never created has no glyphs to draw
    if (font.face == nullptr) return none;
    std::vector<AtlasEntry>& made = atlases();
    for (AtlasEntry& entry : made) {
        if (entry.font != &font) continue;
        if (!entry.made_for(font)) {
            if (entry.atlas->texture != 0) glDeleteTextures(1, &entry.atlas->texture);
            drop_glyph_pages(entry.atlas->more);
            *entry.atlas = build_atlas(font);
            entry = {&font, font.list_base, font.textures[0], font.face, std::move(entry.atlas)};
        }
        return *entry.atlas;
    }
    made.push_back(
        {&font, font.list_base, font.textures[0], font.face, std::make_unique<GlyphAtlas>(build_atlas(font))});
    return *made.back().atlas;
}

bool glyph_atlas_made(const Font& font) {
    for (const AtlasEntry& entry : atlases())
        if (entry.font == &font && entry.made_for(font)) return true;
    return false;
}
