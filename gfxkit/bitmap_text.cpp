// bitmap_text.cpp: bitmap-font text as textured quads cut from the sheet, with
// texture coordinates in sheet pixels; the table of bitmap fonts.
#include "gfxkit/bitmap_text.h"

#include <GL/gl.h>

#include <cmath>

#include "gfxkit/draw_state.h"

BitmapFont bitmap_font_table[BITMAP_FONT_SLOTS];
float text_alpha = 1.0f;

namespace {

const float SPACE_ADVANCE = 0.3f;  // of char_width
const float GLYPH_GAP = 0.07f;     // of char_width, after each scaled glyph
const float SHEET_SIZE = -1;       // char_width / char_height: sheet-pixel sizes

// The style record of style's first decimal; record 0 for negative or
// non-finite styles, which would index outside the table.
const TextStyle& style_record(const BitmapFont& font, float style) {
    double tenths = std::fmod(std::trunc((double(style) + 0.001) * 10), double(TEXT_STYLES));
    int index = tenths >= 0 && tenths < TEXT_STYLES ? int(tenths) : 0;
    return font.styles[index];
}

bool is_present(const BitmapGlyph& glyph) { return glyph.left_column != 0; }

// Scaled glyphs need both maxima; a description without glyphs leaves them 0.
bool can_scale(const BitmapFont& font) { return font.max_width != 0 && font.max_line_height != 0; }

float pixel_width(const BitmapGlyph& glyph) { return float(glyph.right_column) - float(glyph.left_column); }
float pixel_height(const BitmapGlyph& glyph) { return float(glyph.bottom_row) - float(glyph.top_row); }

// The scaled width of a glyph: char_width for one max_width pixels wide.
float scaled_width(const BitmapFont& font, const BitmapGlyph& glyph, float char_width) {
    return pixel_width(glyph) / float(font.max_width) * char_width;
}

// One gradient colour 0xRRGGBB times the colour saved before drawing, as r, g, b.
struct GradientColour {
    GLfloat rgb[3];
};
GradientColour gradient_colour(int32_t colour, const GLfloat* saved) {
    return {{float(colour >> 16) / 256 * saved[0], float((colour >> 8) % 256) / 256 * saved[1],
             float(colour % 256) / 256 * saved[2]}};
}

// Texture coordinates given in sheet pixels: column c and row r land on
// (c / width, (r - 1) / height).
void load_sheet_pixel_matrix(const BitmapFont& font) {
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glScalef(1, -1, 1);
    glTranslatef(0, 1.0f / float(font.sheet_height), 0);
    glScalef(1.0f / float(font.sheet_width), -1.0f / float(font.sheet_height), 1);
    glMatrixMode(GL_MODELVIEW);
}

}  // namespace

float draw_bitmap_text(const BitmapFont& font, float x, float y, float z, float char_width, float char_height,
                       const std::string& text, float style) {
    if (font.sheet_width == 0 || font.sheet_height == 0) return 0;
    SavedDrawState saved;
    saved.save();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, font.texture);
    load_sheet_pixel_matrix(font);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const TextStyle& shading = style_record(font, style);
    bool graded = shading.top_colour != 0 || shading.bottom_colour != 0;
    if (graded) glShadeModel(GL_SMOOTH);
    // The same two colours for every glyph.
    const GradientColour top_shade = gradient_colour(shading.top_colour, saved.colour);
    const GradientColour bottom_shade = gradient_colour(shading.bottom_colour, saved.colour);
    const bool sheet_size = char_width == SHEET_SIZE;
    const bool drawable = sheet_size || can_scale(font);

    glBegin(GL_QUADS);
    glColor4f(saved.colour[0], saved.colour[1], saved.colour[2], text_alpha);
    float pen = x;
    for (char c : text) {
        unsigned char code = static_cast<unsigned char>(c);
        if (code == ' ') {
            pen += SPACE_ADVANCE * char_width;
            continue;
        }
        const BitmapGlyph& g = font.glyphs[code];
        if (!is_present(g) || !drawable) continue;
        float w = sheet_size ? pixel_width(g) : scaled_width(font, g, char_width);
        float h = sheet_size ? pixel_height(g) : pixel_height(g) / float(font.max_line_height) * char_height;
        // The descent goes below the baseline; a block without height has none.
        float descent = g.bottom_row == g.top_row ? 0 : (float(g.bottom_row) - float(g.baseline_row)) / pixel_height(g);
        float y0 = y - h * descent;
        const float left = float(g.left_column), right = float(g.right_column);
        const float top = float(g.top_row), bottom = float(g.bottom_row);
        if (graded) glColor3fv(bottom_shade.rgb);
        glTexCoord2f(left, bottom);
        glVertex3f(pen, y0, z);
        if (graded) glColor3fv(top_shade.rgb);
        glTexCoord2f(left, top);
        glVertex3f(pen, y0 + h, z);
        if (graded) glColor3fv(top_shade.rgb);
        glTexCoord2f(right, top);
        glVertex3f(pen + w, y0 + h, z);
        if (graded) glColor3fv(bottom_shade.rgb);
        glTexCoord2f(right, bottom);
        glVertex3f(pen + w, y0, z);
        pen += char_height == SHEET_SIZE ? g.extra_advance : w + GLYPH_GAP * char_width;
    }
    glEnd();

    glDisable(GL_ALPHA_TEST);
    saved.restore();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    return pen - x;
}

float bitmap_text_width(const BitmapFont& font, float char_width, const std::string& text) {
    float width = 0;
    for (char c : text) {
        unsigned char code = static_cast<unsigned char>(c);
        const BitmapGlyph& g = font.glyphs[code];
        if (code == ' ')
            width += SPACE_ADVANCE * char_width;
        else if (is_present(g) && can_scale(font))
            width += scaled_width(font, g, char_width) + GLYPH_GAP * char_width;
    }
    return width;
}

float draw_bitmap_text_centred(const BitmapFont& font, float x, float y, float z, float char_width, float char_height,
                               const std::string& text, float style) {
    float width = bitmap_text_width(font, char_width, text);
    return draw_bitmap_text(font, x - 0.5f * width, y, z, char_width, char_height, text, style);
}

void draw_bitmap_text_doubled(const BitmapFont& font, float x, float y, float z, float char_width, float char_height,
                              const std::string& text, float style, float copy_alpha, float dx, float dy) {
    text_alpha = 1.0f;
    draw_bitmap_text(font, x, y, z, char_width, char_height, text, style);
    text_alpha = copy_alpha;
    draw_bitmap_text(font, x + char_width * dx * 0.1f, y + char_height * dy * 0.1f, z, char_width, char_height, text,
                     style);
    text_alpha = 1.0f;
}
