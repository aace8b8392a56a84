// Bitmap text drawn for real in the test window and read back with
// glReadPixels: widths measured and drawn, both -1 conventions, styles,
// the doubled form and the GL state left after a call.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "gfxkit/bitmap_text.h"
#include "tests/support/gl_state.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

// A 32 x 16 sheet. Glyph A: columns 1-8, texture rows 0-7, its top row green,
// the rest white; the row under it is red and must never be drawn. Glyph B:
// columns 12-15, rows 0-7, grey 128. Description rows count from 1, so A's
// block is rows 1 to 9 with its baseline at 7 (two rows of descent).
const int SHEET_W = 32, SHEET_H = 16;
const Rgb GREEN = {0, 255, 0}, WHITE = {255, 255, 255}, RED = {255, 0, 0}, GREY = {128, 128, 128};

std::vector<Rgb> test_sheet() {
    std::vector<Rgb> pixels(size_t(SHEET_W * SHEET_H), {0, 0, 0});
    for (int x = 1; x < 9; ++x) {
        pixels[size_t(x)] = GREEN;
        for (int y = 1; y < 8; ++y) pixels[size_t(y * SHEET_W + x)] = WHITE;
        pixels[size_t(8 * SHEET_W + x)] = RED;
    }
    for (int x = 12; x < 16; ++x)
        for (int y = 0; y < 8; ++y) pixels[size_t(y * SHEET_W + x)] = GREY;
    return pixels;
}

const char* const DESCRIPTION = "yup    =1\r\nyalign =7\r\nydown  =9\r\n\r\nA 1 9 11\r\nB 12 16\r\n";

// The test font, loaded once into a slot of the table.
BitmapFont& test_font() {
    static bool loaded = false;
    BitmapFont& font = bitmap_font_table[7];
    if (!loaded) {
        TempDir dir;
        dir.write("test.txt", DESCRIPTION);
        dir.write("test.bmp", bmp_file(SHEET_W, SHEET_H, test_sheet()));
        load_bitmap_font(font, dir.file("test"));
        loaded = true;
    }
    return font;
}

bool lit(int x, int y) {
    Rgba p = read_pixel(x, y);
    return p.r + p.g + p.b > 0;
}

// A pixel's colour as "r,g,b".
std::string colour_at(int x, int y) {
    Rgba p = read_pixel(x, y);
    return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b);
}

// The lit columns of one pixel row from x0 to x1 as a text of '#' and '.'.
std::string row_pattern(int x0, int x1, int y) {
    std::string pattern;
    for (int x = x0; x <= x1; ++x) pattern += lit(x, y) ? '#' : '.';
    return pattern;
}

TEST(BitmapText, TheTableStartsEmptyAndAnEmptyFontDrawsNothing) {
    open_test_window();
    for (int i = 0; i < BITMAP_FONT_SLOTS; ++i) {
        if (i == 7) continue;  // the test font's slot
        const BitmapFont& font = bitmap_font_table[i];
        ASSERT_EQ(font.texture, 0u) << i;
        ASSERT_EQ(font.sheet_width | font.sheet_height | font.max_width | font.max_line_height, 0) << i;
        ASSERT_EQ(font.styles[3].top_colour | font.glyphs['A'].left_column, 0) << i;
    }
    EXPECT_EQ(text_alpha, 1.0f);
    const BitmapFont& empty = bitmap_font_table[0];
    EXPECT_EQ(draw_bitmap_text(empty, 10, 10, 0, 10, 10, "A A", 0), 0.0f);
    EXPECT_FLOAT_EQ(bitmap_text_width(empty, 10, "a b  c"), 9.0f);  // the three spaces only
}

TEST(BitmapText, AnAandASpaceMeasureAndDraw24Point4) {
    open_test_window();
    const BitmapFont& font = test_font();
    ASSERT_EQ(font.max_width, 8);
    EXPECT_NEAR(bitmap_text_width(font, 10, "A A"), 24.4f, 1e-4);
    EXPECT_NEAR(bitmap_text_width(font, 10, "A\x01 A"), 24.4f, 1e-4);  // a byte without a glyph adds nothing
    EXPECT_NEAR(draw_bitmap_text(font, 100, 100, 0, 10, 10, "A A", 0), 24.4f, 1e-4);
    // The first A covers 100-110, the second 113.7-123.7; the baseline is a
    // quarter of the height above the bottom (y 97.5 to 107.5).
    EXPECT_EQ(row_pattern(98, 126, 102), "..##########....##########...");
    EXPECT_TRUE(lit(105, 98));
    EXPECT_FALSE(lit(105, 96));
    EXPECT_TRUE(lit(105, 106));
    EXPECT_FALSE(lit(105, 108));
    clear_test_window();
    EXPECT_NEAR(draw_bitmap_text_centred(font, 512.3f, 100, 0, 10, 10, "A A", 0), 24.4f, 1e-4);
    EXPECT_EQ(row_pattern(498, 526, 102), "..##########....##########...");
}

TEST(BitmapText, SheetPixelSizesAndTheirAdvances) {
    open_test_window();
    const BitmapFont& font = test_font();
    struct Case {
        float char_height;
        float width;
        const char* row;  // columns 198 to 224 at the middle of the glyphs
    } cases[] = {
        // Advance by the description's extra advance (11) alone.
        {-1, 22, "..########...########......"},
        // Advance by the pixel width and 0.07 x -1.
        {20, 15.86f, "..################........."},
    };
    for (const Case& c : cases) {
        clear_test_window();
        EXPECT_NEAR(draw_bitmap_text(font, 200, 300, 0, -1, c.char_height, "AA", 0), c.width, 1e-4);
        EXPECT_EQ(row_pattern(198, 224, 300), c.row) << c.char_height;
    }
    // Eight rows, the two below the baseline included: the top row green, the
    // row under the glyph (red on the sheet) never sampled.
    clear_test_window();
    draw_bitmap_text(font, 200, 300, 0, -1, -1, "A", 0);
    EXPECT_EQ(colour_at(203, 305), "0,255,0");
    for (int y = 298; y <= 304; ++y) EXPECT_EQ(colour_at(203, y), "255,255,255") << y;
    EXPECT_FALSE(lit(203, 297));
    EXPECT_FALSE(lit(203, 306));
}

TEST(BitmapText, GradientStylesShadeTopToBottom) {
    open_test_window();
    BitmapFont& font = test_font();
    font.styles[3] = {0xFF0000, 0x0000FF};
    struct Case {
        float style;
        float alpha;
        bool graded;
    } cases[] = {{0.3f, 0.5f, true}, {1.3f, 0.5f, true}, {0.0f, 0.5f, false}, {-0.3f, 0.5f, false}};
    for (const Case& c : cases) {
        clear_test_window();
        glColor4f(1, 1, 1, 1);
        text_alpha = c.alpha;
        draw_bitmap_text(font, 300, 300, 0, 80, 80, "A", c.style);
        text_alpha = 1;
        // 80 high from y 280 to 360; the top 10 rows show the green sheet row.
        Rgba top = read_pixel(340, 348), bottom = read_pixel(340, 282);
        if (c.graded) {
            // Opaque whatever text_alpha: red at the top, blue at the bottom.
            EXPECT_GT(top.r, 150) << c.style;
            EXPECT_LT(top.b, 100) << c.style;
            EXPECT_GT(bottom.b, 200) << c.style;
            EXPECT_LT(bottom.r, 30) << c.style;
        } else {
            // Flat white, translucent by text_alpha.
            EXPECT_EQ(top, bottom) << c.style;
            EXPECT_NEAR(top.r, 128, 2) << c.style;
        }
    }
    // The gradient colours are scaled by the current colour.
    clear_test_window();
    glColor4f(0.5f, 0.5f, 0.5f, 1);
    draw_bitmap_text(font, 300, 300, 0, 80, 80, "A", 0.3f);
    EXPECT_NEAR(read_pixel(340, 280).b, 126, 2);
    font.styles[3] = {0, 0};
}

TEST(BitmapText, DoubledDrawsItsTranslucentCopyAfterTheText) {
    open_test_window();
    const BitmapFont& font = test_font();
    // With depth testing (less) at one depth, where the copy overlaps the text
    // the text drawn first keeps its pixels.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    text_alpha = 0.25f;
    draw_bitmap_text_doubled(font, 400, 400, 0, 10, 10, "A", 0, 0.5f, 5, 0);  // copy 5 pixels right
    glDisable(GL_DEPTH_TEST);
    EXPECT_EQ(text_alpha, 1.0f);
    EXPECT_EQ(read_pixel(402, 402).r, 255);       // the text alone, opaque
    EXPECT_EQ(read_pixel(407, 402).r, 255);       // both: the text first
    EXPECT_NEAR(read_pixel(412, 402).r, 128, 2);  // the copy alone, half alpha
    EXPECT_FALSE(lit(416, 402));
}

TEST(BitmapText, WithoutMaximaScaledTextDrawsNothing) {
    open_test_window();
    TempDir dir;
    dir.write("test.txt", DESCRIPTION);
    dir.write("test.bmp", bmp_file(SHEET_W, SHEET_H, test_sheet()));
    BitmapFont font{};
    load_bitmap_font(font, dir.file("test"));
    const std::string none = "no block at all\r\n";
    read_bitmap_font_description(font, none.data(), none.size());  // keeps the glyphs, maxima 0
    ASSERT_EQ(font.glyphs['A'].left_column, 1);
    ASSERT_EQ(font.max_width, 0);
    EXPECT_FLOAT_EQ(draw_bitmap_text(font, 100, 100, 0, 10, 10, "A A", 0), 3.0f);  // the space
    EXPECT_FLOAT_EQ(bitmap_text_width(font, 10, "A A"), 3.0f);
    EXPECT_EQ(row_pattern(95, 130, 102), std::string(36, '.'));
    // Sheet-pixel sizes need no maxima.
    EXPECT_FLOAT_EQ(draw_bitmap_text(font, 100, 100, 0, -1, -1, "A", 0), 11.0f);
    EXPECT_TRUE(lit(103, 102));
}

void switch_to(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

TEST(BitmapText, TheStateIsPutBackAndTheSheetLeftBound) {
    open_test_window();
    const BitmapFont& font = test_font();
    for (bool on : {false, true}) {
        for (float style : {0.0f, 0.3f}) {
            bitmap_font_table[7].styles[3] = {0x102030, 0x405060};
            switch_to(GL_DEPTH_TEST, on);
            switch_to(GL_TEXTURE_2D, !on);
            switch_to(GL_BLEND, on);
            glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, on ? GL_REPLACE : GL_DECAL);
            const GLfloat env[4] = {0.1f, 0.2f, 0.3f, 0.4f};
            glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, env);
            glShadeModel(on ? GL_FLAT : GL_SMOOTH);
            glColor4f(0.25f, 0.5f, 0.75f, on ? 1.0f : 0.5f);
            glViewport(0, 0, on ? 1024 : 512, 768);
            glMatrixMode(GL_TEXTURE);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
            GlState before = read_gl_state();
            draw_bitmap_text(font, 50, 50, 0, 20, 20, "AB A", style);
            GlState after = read_gl_state();
            // The sheet is left bound, the text's blend and alpha functions set.
            before.bound_texture = GLint(font.texture);
            before.blend_src = GL_SRC_ALPHA;
            before.blend_dst = GL_ONE_MINUS_SRC_ALPHA;
            before.alpha_func = GL_GREATER;
            EXPECT_EQ(gl_state_changes(before, after), "") << "switches " << on << " style " << style;
            EXPECT_FALSE(after.alpha_test);
            GLint bound = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            EXPECT_EQ(GLuint(bound), font.texture);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        }
    }
    bitmap_font_table[7].styles[3] = {0, 0};
    glViewport(0, 0, 1024, 768);
    glDisable(GL_DEPTH_TEST);
    glShadeModel(GL_SMOOTH);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

}  // namespace
