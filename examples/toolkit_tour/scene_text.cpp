// scene_text.cpp: the shipped bitmap font in its forms (flat, two gradient
// styles, the doubled form, centred, at sheet-pixel size) beside the
// TrueType font drawn through FreeType, for comparison: the same phrase by
// draw_text (a display list a glyph, Latin-1 bytes) and by draw_text_fast
// (one atlas, UTF-8 text), then what Latin-1 lacks: the font's own glyphs,
// and replacement glyphs for what the font lacks; last, a one-line text
// field of what is typed (typed_text), drawn by draw_text_fast: Backspace
// takes back a character, Enter writes the line on standard output and
// empties the field.
#include <GL/gl.h>

#include <cstdio>

#include "examples/toolkit_tour/tour.h"
#include "frame/input.h"
#include "gfxkit/bitmap_text.h"
#include "media/font.h"
#include "media/text_fast.h"

namespace {

Font& true_type = font_table[4];

// The field's text, UTF-8; at most this many bytes are kept.
std::string field;
const size_t FIELD_BYTES = 200;

void edit_field() {
    if (field.size() + typed_text.size() <= FIELD_BYTES) field += typed_text;
    if (key_counters[keys::BACKSPACE] == 1) {
        // The last character: its lead byte and the continuation bytes after it.
        while (!field.empty() && (static_cast<unsigned char>(field.back()) & 0xC0) == 0x80) field.pop_back();
        if (!field.empty()) field.pop_back();
    }
    if (key_counters[keys::ENTER] == 1) {
        std::printf("Saisie : %s\n", field.c_str());
        std::fflush(stdout);
        field.clear();
    }
}

void caption(float y, const std::string& text) {
    glColor3f(0.55f, 0.7f, 0.85f);
    draw_text(help_font, 40, y, text, 1);
    glColor3f(1, 1, 1);
}

}  // namespace

void text_scene_start() {
    load_tour_font(true_type, 36);
    BitmapFont& font = tour_bitmap_font;
    font.styles[1] = TextStyle{0x60E8FF, 0xFF3090};  // ice blue above, pink below
    font.styles[2] = TextStyle{0xFFF080, 0xE04000};  // gold to ember
}

void text_scene_frame() {
    edit_field();
    back_to_window_pixels();
    clear_window_to(0.05f, 0.07f, 0.12f);
    BitmapFont& font = tour_bitmap_font;

    caption(724, "Police bitmap : plate (style 0), d\xE9grad\xE9s (styles 1 et 2)");
    draw_bitmap_text(font, 40, 672, 0, 24, 40, "Glaciball : \xE9t\xE9 comme hiver", 0.0f);
    draw_bitmap_text(font, 40, 590, 0, 34, 56, "D\xC9GRAD\xC9 GLACIER", 0.1f);
    draw_bitmap_text(font, 580, 590, 0, 34, 56, "BRAISE", 0.2f);
    caption(530,
            "Forme doubl\xE9"
            "e (copie translucide d\xE9"
            "cal\xE9"
            "e) et texte centr\xE9");
    draw_bitmap_text_doubled(font, 40, 470, 0, 30, 50,
                             "Ombre port\xE9"
                             "e",
                             0.0f, 0.45f, 1.5f, -1.5f);
    draw_bitmap_text_centred(font, 780, 470, 0, 26, 44, "Au centre", 0.2f);
    caption(410, "Taille de la planche (-1, -1) : chaque glyphe avance de ce que dit la description");
    draw_bitmap_text(font, 40, 360, 0, -1, -1, "Planche:0123456789-\xC0\xC9\xC8\xC7\xE0\xE9\xE8\xE7!", 0.0f);
    const char* phrase = "Glaciball : \xE9t\xE9 comme hiver";
    caption(304, "Police TrueType (FreeType) par draw_text : une liste par glyphe, octets Latin-1");
    glColor3f(1, 1, 1);
    draw_text(true_type, 40, 248, phrase, 1);
    caption(218,
            "La m\xEAme par draw_text_fast : un atlas, texte UTF-8, les glyphes de la police ; sinon, remplacement");
    glColor3f(1, 1, 1);
    draw_text_fast(true_type, 40, 166, "Glaciball : \xC3\xA9t\xC3\xA9 comme hiver", 1);
    glColor3f(0.4f, 0.9f, 1.0f);
    // The euro sign, oe and Greek, which the font has; a check mark, a Chinese
    // character and an invalid byte, which draw replacement glyphs.
    draw_text_fast(true_type, 40, 106,
                   "\xC2\xAB \xC3\xA7"
                   "a glisse \xC2\xBB \xE2\x82\xAC \xC5\x93 \xCE\xB1\xCE\xB2 \xE2\x9C\x93 \xE4\xB8\xAD \xFF",
                   1);
    glColor3f(1, 1, 1);
    caption(64, "Saisie au clavier (typed_text) :");
    glColor3f(1, 1, 0.6f);
    draw_text_fast(true_type, 300, 58, field + "_", 0.6f);
    glColor3f(1, 1, 1);
}
