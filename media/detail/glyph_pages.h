// glyph_pages.h: the further pages of a font's glyph atlas, made and given
// back by the atlas itself (glyph_atlas.cpp). Internal to the media library.
#pragma once
#include "media/glyph_atlas.h"

// The pages' record of a font whose atlas has just been built: no page yet.
GlyphPages* make_glyph_pages(const Font& font);
// Deletes the pages' textures and the record (nullptr does nothing).
void drop_glyph_pages(GlyphPages* pages);
