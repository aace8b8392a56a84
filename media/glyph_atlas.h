/// @file
/// glyph_atlas.h: one texture per font holding every glyph of codes 0-255 and
/// a replacement glyph, for the fast text path (media/text_fast.h). Built the
/// first time a font is asked for it, from the same rasterisation as the
/// font's own glyph textures; a font never asked for costs nothing.
#pragma once
#include <cstdint>

#include "media/font.h"

/// Entries 0-255 are the codes of U+0000-U+00FF; this one stands for every
/// other code point and for invalid bytes.
const int ATLAS_REPLACEMENT = 256;
const int ATLAS_GLYPHS = 257;

/// Where one glyph lies in the atlas and on the pen, in the font's pixels.
struct AtlasGlyph {
    float s0, t0, s1, t1;  ///< the bitmap's top-left and bottom-right texture corners
    float left, bottom;    ///< the quad's lower-left corner from the pen: left bearing, top - rows
    float width, rows;     ///< the quad's size; 0 for nothing drawn
    float pen_advance;     ///< left bearing + advance: how far drawing it moves the pen
};

struct GlyphAtlas {
    uint32_t texture;  ///< 0 when the glyphs do not fit in one texture of this GL
    int32_t width, height;
    AtlasGlyph glyphs[ATLAS_GLYPHS];
};

/// The font's atlas, built on the first call for this font (and again after
/// the font is created anew); with texture 0 for a font never created or too
/// large for one texture. A face FreeType can no longer render throws
/// std::runtime_error as create_font does.
const GlyphAtlas& glyph_atlas(const Font& font);
/// Whether the font's atlas has been built (draw_text and text_width never build it).
bool glyph_atlas_made(const Font& font);
