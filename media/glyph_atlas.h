/// @file
/// glyph_atlas.h: the glyph textures of a font's fast text path
/// (media/text_fast.h). The first page holds every glyph of codes 0-255 and a
/// replacement glyph, built the first time a font is asked for its atlas, from
/// the same rasterisation as the font's own glyph textures; a font never asked
/// for costs nothing. Any other code point the face has is rasterised the same
/// way on its first use into further pages, made as they are needed.
#pragma once
#include <cstdint>

#include "media/font.h"

/// Entries 0-255 are the codes of U+0000-U+00FF; this one stands for every
/// code point the face lacks and for invalid bytes.
const int ATLAS_REPLACEMENT = 256;
const int ATLAS_GLYPHS = 257;

/// Where one glyph lies in the atlas and on the pen, in the font's pixels.
struct AtlasGlyph {
    float s0, t0, s1, t1;  ///< the bitmap's top-left and bottom-right texture corners
    float left, bottom;    ///< the quad's lower-left corner from the pen: left bearing, top - rows
    float width, rows;     ///< the quad's size; 0 for nothing drawn
    float pen_advance;     ///< left bearing + advance: how far drawing it moves the pen
    uint32_t page;         ///< the page holding it (atlas_page_texture); 0 for codes 0-255
};

/// The glyphs beyond U+00FF made so far (media/glyph_pages.cpp).
struct GlyphPages;

struct GlyphAtlas {
    uint32_t texture;  ///< page 0; 0 when the glyphs do not fit in one texture of this GL
    int32_t width, height;
    AtlasGlyph glyphs[ATLAS_GLYPHS];
    GlyphPages* more;  ///< the further pages and their glyphs; nullptr without texture
};

/// At most this many texels of further pages a font: past them, a code point
/// not yet rasterised draws the replacement glyph, so that no text can make
/// a font's pages grow without bound (64 MB as the GL keeps them, RGBA).
const int64_t ATLAS_PAGE_TEXELS = int64_t(16) << 20;

/// The font's atlas, built on the first call for this font (and again after
/// the font is created anew); with texture 0 for a font never created or too
/// large for one texture. A face FreeType can no longer render throws
/// std::runtime_error as create_font does.
const GlyphAtlas& glyph_atlas(const Font& font);
/// Whether the font's atlas has been built (draw_text and text_width never build it).
bool glyph_atlas_made(const Font& font);

/// The glyph of a code point (media/glyph_pages.cpp): codes 0-255 from the
/// first page; any other the face has, rasterised into a further page on its
/// first use; the replacement glyph for U+FFFD, for code points the face lacks
/// and for glyphs that cannot be placed (larger than a page, FreeType refusing
/// them, the pages' texels all used). The reference holds until the next call.
const AtlasGlyph& atlas_glyph(const GlyphAtlas& atlas, uint32_t code);
/// The texture of a page: the atlas's texture for page 0.
uint32_t atlas_page_texture(const GlyphAtlas& atlas, uint32_t page);
/// How many pages the atlas has now, the first included (0 without texture).
uint32_t atlas_page_count(const GlyphAtlas& atlas);
