/// @file
/// font.h: TrueType fonts rasterised by FreeType into one texture and one
/// display list per character code; a string draws with one glCallLists.
/// Once the window is open: create_font(small_font, "Images/KG.ttf", 40); then each
/// frame draw_text or draw_text_centred at window pixels.
#pragma once
#include <cstdint>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

struct Font {
    int32_t size;            ///< points, at 96 dpi
    float advances[256];     ///< pen advance in whole pixels per code; 0 without a glyph
    uint32_t textures[255];  ///< one texture per code 0-254
    uint32_t list_base;      ///< list list_base + code draws character code; 255 draws nothing
    FT_Library library;
    FT_Face face;
};

/// Display lists per font: one per code 0-254 and an empty one for byte 255.
const int FONT_LISTS = 256;

const int FONT_SLOTS = 100;
extern Font font_table[FONT_SLOTS];
extern Font& small_font;  ///< font_table[1], size 40: score and menu
extern Font& large_font;  ///< font_table[2], size 80: title and captions

/// Opens the face and builds every glyph. FreeType failures (a missing or
/// damaged file among them), a glyph more than 4 em squares across or down, a
/// face whose letters A-Z are all empty and one whose glyphs all advance by 0
/// throw std::runtime_error, its message "\<path>: \<what failed>". A program may
/// catch it; one that does not ends as through fatal_error: status 1, the
/// message on standard error and in ERROR.txt (see
/// end_uncaught_exceptions_as_fatal in frame/utils.h).
void create_font(Font& font, const std::string& path, int size);
/// One line of Latin-1 text, baseline from window pixel (x, y); leaves blending off.
void draw_text(const Font& font, float x, float y, const std::string& text, float scale);
/// Scale times the sum of the bytes' advances (left bearings not counted).
float text_width(const Font& font, const std::string& text, float scale);
/// Draws the text centred on (x, y): its baseline half of scale x size below y.
void draw_text_centred(const Font& font, float x, float y, const std::string& text, float scale);

/// @file
/// @par Example: a font of its own in a free slot of font_table.
/// @code
/// window_size.open_window(1024, 768, "Texte");       // fonts need the GL context
/// Font& hud = font_table[3];
/// create_font(hud, "Images/KG.ttf", 24);             // once: every glyph is built here
/// void draw() {                                      // frame_hooks.draw, each frame
///     draw_text(hud, 20, 740, "Score : 3", 1);       // baseline at window pixel (20, 740)
///     draw_text_centred(hud, 512, 384, "Bravo !", 2);
///     float w = text_width(hud, "Score : 3", 1);     // the same advances the drawing uses
/// }
/// @endcode
