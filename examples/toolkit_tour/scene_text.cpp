// scene_text.cpp: the shipped bitmap font in its forms (flat, two gradient
// styles, the doubled form, centred, at sheet-pixel size) beside the
// TrueType font drawn through FreeType, for comparison.
#include <GL/gl.h>

#include "examples/toolkit_tour/tour.h"
#include "gfxkit/bitmap_text.h"
#include "media/font.h"

namespace {

Font& true_type = font_table[4];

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
    back_to_window_pixels();
    glClearColor(0.05f, 0.07f, 0.12f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    BitmapFont& font = tour_bitmap_font;

    caption(724, "Police bitmap : plate (style 0), d\xE9grad\xE9s (styles 1 et 2)");
    draw_bitmap_text(font, 40, 672, 0, 24, 40, "Glaciball : \xE9t\xE9 comme hiver", 0.0f);
    draw_bitmap_text(font, 40, 590, 0, 34, 56, "D\xC9GRAD\xC9 GLACIER", 0.1f);
    draw_bitmap_text(font, 580, 590, 0, 34, 56, "BRAISE", 0.2f);
    caption(530, "Forme doubl\xE9" "e (copie translucide d\xE9" "cal\xE9" "e) et texte centr\xE9");
    draw_bitmap_text_doubled(font, 40, 470, 0, 30, 50, "Ombre port\xE9" "e", 0.0f, 0.45f, 1.5f, -1.5f);
    draw_bitmap_text_centred(font, 780, 470, 0, 26, 44, "Au centre", 0.2f);
    caption(410, "Taille de la planche (-1, -1) : chaque glyphe avance de ce que dit la description");
    draw_bitmap_text(font, 40, 360, 0, -1, -1, "Planche:0123456789-\xC0\xC9\xC8\xC7\xE0\xE9\xE8\xE7!", 0.0f);
    caption(296, "Police TrueType (FreeType), la m\xEAme phrase");
    glColor3f(1, 1, 1);
    draw_text(true_type, 40, 236, "Glaciball : \xE9t\xE9 comme hiver", 1);
    glColor3f(0.4f, 0.9f, 1.0f);
    draw_text(true_type, 40, 176, "\xC0 bient\xF4t, \xE7" "a glisse ! 0123456789", 1);
    glColor3f(1, 1, 1);
}
