// glyph_pages.cpp: code points beyond U+00FF rasterised on their first use,
// each into a cell (with the ring the first page's cells have) on a shelf of
// a square page texture; a page filled, the next one is made. A glyph is made
// once per glyph index of the face, and a small table of recent code points
// keeps the face's character map out of the way of text already seen.
#include <GL/gl.h>

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <vector>

#include "media/detail/glyph_pages.h"
#include "media/detail/glyph_raster.h"
#include "media/utf8.h"

namespace {

const int SMALLEST_PAGE = 256;
const int LARGEST_PAGE = 2048;
const int CELLS_ACROSS = 16;  // a page fits at least this many em-sized cells across
const int RECENT_CODES = 1024;
const int32_t NOT_MADE = -2, CANNOT_DRAW = -1;
// Glyph indices past this are not kept track of (a TrueType face has fewer than 65536).
const int64_t MOST_GLYPH_INDICES = int64_t(1) << 20;

struct Shelf {
    int y, height, x;  // top, height and the next free column on it
};

struct RecentCode {
    uint32_t code;  // 0: none yet (codes here are above 0xFF)
    int32_t slot;   // into glyphs; CANNOT_DRAW for the replacement
};

}  // namespace

struct GlyphPages {
    FT_Face face;
    int size;
    unsigned largest;
    int side = 0;  // every page is side x side texels
    std::vector<uint32_t> textures;
    std::vector<Shelf> shelves;  // of the last page
    int used_height = 0;         // of the last page
    std::deque<AtlasGlyph> glyphs;
    std::vector<int32_t> slot_of_index;  // by glyph index: NOT_MADE, CANNOT_DRAW or into glyphs
    std::vector<RecentCode> recent;
};

namespace {

int page_side(int size, unsigned largest) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    int em = std::max(size, 1) * 96 / 72 + 2 * GLYPH_RING;
    int wanted = power_of_two_at_least(std::max({SMALLEST_PAGE, CELLS_ACROSS * em, int(largest) + 2 * GLYPH_RING}));
    return std::min({wanted, LARGEST_PAGE, int(most)});
}

bool add_page(GlyphPages& p) {
    int64_t texels = int64_t(p.side) * p.side;
    if (p.side <= 0 || texels * int64_t(p.textures.size() + 1) > ATLAS_PAGE_TEXELS) return false;
    std::vector<uint8_t> clear(size_t(texels) * 2, 0);
    GLuint texture = make_glyph_texture(p.side, p.side, clear.data());
    if (texture == 0) return false;
    p.textures.push_back(texture);
    p.shelves.clear();
    p.used_height = 0;
    return true;
}

// The top-left texel of a free w x h cell on the last page (the lowest shelf
// that takes it, else a new shelf, else a new page); false when none is left.
bool find_cell(GlyphPages& p, int w, int h, int& x, int& y) {
    if (w > p.side || h > p.side) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!p.textures.empty()) {
            Shelf* best = nullptr;
            for (Shelf& s : p.shelves)
                if (s.height >= h && s.x + w <= p.side && (!best || s.height < best->height)) best = &s;
            // A shelf much taller than the glyph would waste its height: a new one first.
            if (best && best->height > 2 * h && p.used_height + h <= p.side) best = nullptr;
            if (!best && p.used_height + h <= p.side) {
                p.shelves.push_back({p.used_height, h, 0});
                p.used_height += h;
                best = &p.shelves.back();
            }
            if (best) {
                x = best->x;
                y = best->y;
                best->x += w;
                return true;
            }
        }
        if (!add_page(p)) return false;
    }
    return false;
}

bool upload_cell(const GlyphPages& p, const std::vector<uint8_t>& cell, int x, int y, int w, int h) {
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindTexture(GL_TEXTURE_2D, p.textures.back());
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, cell.data());
    bool accepted = glGetError() == GL_NO_ERROR;
    glPopClientAttrib();
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    return accepted;
}

// Rasterises code into a cell of a page; its slot, or CANNOT_DRAW.
int32_t make_glyph(GlyphPages& p, uint32_t code) {
    GlyphBitmap b;
    try {
        b = glyph_bitmap(p.face, code, p.largest, "glyph atlas", p.size);
    } catch (const std::runtime_error&) {
        return CANNOT_DRAW;  // the face refuses it, or it is too large: the replacement stands for it
    }
    AtlasGlyph g{};
    g.left = float(b.left);
    g.bottom = float(b.top - b.rows);
    g.pen_advance = float(b.left + b.advance);
    if (b.width > 0 && b.rows > 0) {
        int w = b.width + 2 * GLYPH_RING, h = b.rows + 2 * GLYPH_RING, x = 0, y = 0;
        if (!find_cell(p, w, h, x, y)) return CANNOT_DRAW;
        std::vector<uint8_t> cell(size_t(w) * size_t(h) * 2);
        copy_with_ring(b, cell.data(), size_t(w) * 2);
        if (!upload_cell(p, cell, x, y, w, h)) return CANNOT_DRAW;
        float side = float(p.side);
        g.s0 = float(x + GLYPH_RING) / side;
        g.t0 = float(y + GLYPH_RING) / side;
        g.s1 = float(x + GLYPH_RING + b.width) / side;
        g.t1 = float(y + GLYPH_RING + b.rows) / side;
        g.width = float(b.width);
        g.rows = float(b.rows);
        g.page = uint32_t(p.textures.size());
    }
    p.glyphs.push_back(g);
    return int32_t(p.glyphs.size() - 1);
}

int32_t slot_of(GlyphPages& p, uint32_t code) {
    FT_UInt index = FT_Get_Char_Index(p.face, code);
    if (index == 0) return CANNOT_DRAW;
    if (p.slot_of_index.empty())
        p.slot_of_index.assign(size_t(std::clamp<int64_t>(p.face->num_glyphs, 1, MOST_GLYPH_INDICES)), NOT_MADE);
    if (index >= p.slot_of_index.size()) return CANNOT_DRAW;
    int32_t& slot = p.slot_of_index[index];
    if (slot == NOT_MADE) slot = make_glyph(p, code);
    return slot;
}

}  // namespace

GlyphPages* make_glyph_pages(const Font& font) {
    GlyphPages* p = new GlyphPages;
    p->face = font.face;
    p->size = font.size;
    p->largest = largest_glyph_pixels(font.size);
    p->side = page_side(font.size, p->largest);
    return p;
}

void drop_glyph_pages(GlyphPages* pages) {
    if (!pages) return;
    if (!pages->textures.empty()) glDeleteTextures(GLsizei(pages->textures.size()), pages->textures.data());
    delete pages;
}

const AtlasGlyph& atlas_glyph(const GlyphAtlas& atlas, uint32_t code) {
    if (code < 256) return atlas.glyphs[code];
    GlyphPages* p = atlas.more;
    if (!p || code == REPLACEMENT_CHARACTER) return atlas.glyphs[ATLAS_REPLACEMENT];
    if (p->recent.empty()) p->recent.assign(RECENT_CODES, RecentCode{0, CANNOT_DRAW});
    RecentCode& r = p->recent[(code * 2654435761u) >> 22];  // the top 10 bits of a multiplicative hash
    if (r.code != code) r = {code, slot_of(*p, code)};
    return r.slot < 0 ? atlas.glyphs[ATLAS_REPLACEMENT] : p->glyphs[size_t(r.slot)];
}

uint32_t atlas_page_texture(const GlyphAtlas& atlas, uint32_t page) {
    if (page == 0) return atlas.texture;
    if (!atlas.more || page > atlas.more->textures.size()) return 0;
    return atlas.more->textures[page - 1];
}

uint32_t atlas_page_count(const GlyphAtlas& atlas) {
    if (atlas.texture == 0) return 0;
    return 1 + (atlas.more ? uint32_t(atlas.more->textures.size()) : 0);
}
