/// @file
/// text_fast.h: the fast text path of TrueType fonts: UTF-8 text drawn in one
/// batch from the font's glyph atlas (media/glyph_atlas.h), beside draw_text,
/// which keeps drawing Latin-1 bytes through its display lists.
/// With a font made by create_font: draw_text_fast(font, x, y, "\xC3\xA9t\xC3\xA9", 1)
/// each frame; the first call for a font builds its atlas.
/// Code points U+000B-U+00FF draw the font's glyphs of those codes, placed and
/// shaded as draw_text draws the same Latin-1 bytes; U+0000-U+000A draw nothing
/// and keep the pen; any other code point the face has draws its glyph,
/// rasterised the same way on its first use into a further page of the atlas
/// (one draw a page); code points the face lacks and each invalid byte
/// sequence draw a replacement glyph (the face's U+FFFD, or a hollow box).
/// Text of any length draws in bounded memory: the vertices of at most 1024
/// glyphs a page are kept, and the atlas's pages have a bound of their own
/// (ATLAS_PAGE_TEXELS in media/glyph_atlas.h).
#pragma once
#include <string>
#include <vector>

#include "media/font.h"

/// Draws one line of UTF-8 text, baseline from window pixel (x, y), the glyphs
/// times scale, in the current colour; the GL state is left as it was. The
/// distance the pen moved: what text_width_fast gives. A font never created
/// draws nothing (0); one whose glyphs do not fit in one texture of this GL
/// draws through draw_text, '?' standing for what Latin-1 lacks.
float draw_text_fast(const Font& font, float x, float y, const std::string& utf8, float scale);
/// One line of draw_text_fast_lines: its baseline start in window pixels and its UTF-8 text.
struct FastTextLine {
    float x, y;
    std::string utf8;
};
/// Draws the lines as draw_text_fast draws each, at one scale and in the
/// current colour, all in one batch: one draw a page of the atlas for them
/// all, where a draw each would cost the GL's set-up again and again (a
/// table of many short texts). The GL state is left as it was.
void draw_text_fast_lines(const Font& font, const std::vector<FastTextLine>& lines, float scale);
/// How far draw_text_fast moves the pen for the text: scale times the sum of
/// each glyph's left bearing and advance.
float text_width_fast(const Font& font, const std::string& utf8, float scale);
/// Draws the text centred on (x, y): its baseline half of scale x size below y.
float draw_text_fast_centred(const Font& font, float x, float y, const std::string& utf8, float scale);
