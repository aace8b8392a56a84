// font.h: TrueType fonts rasterised by FreeType into one texture and one
// display list per character code; a string draws with one glCallLists.
#pragma once
#include <cstdint>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

struct Font {
    int32_t size;           // points, at 96 dpi
    float advances[256];    // pen advance in whole pixels per code; 0 without a glyph
    uint32_t textures[255]; // one texture per code 0-254
    uint32_t list_base;     // list list_base + code draws character code
    FT_Library library;
    FT_Face face;
};

const int FONT_SLOTS = 100;
extern Font font_table[FONT_SLOTS];
extern Font& small_font;  // font_table[1], size 40: score and menu
extern Font& large_font;  // font_table[2], size 80: title and captions

// Opens the face and builds every glyph; FreeType failures throw std::runtime_error.
void create_font(Font& font, const std::string& path, int size);
// Draws a one-line Latin-1 text with its baseline starting at window pixel (x, y).
void draw_text(const Font& font, float x, float y, const std::string& text, float scale);
float text_width(const Font& font, const std::string& text, float scale);
void draw_text_centred(const Font& font, float x, float y, const std::string& text, float scale);
