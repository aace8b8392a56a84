// The framework's ready-made bitmap font (fonts/frost): every printable
// Latin-1 character has a glyph inside the sheet, and drawn at sheet-pixel
// size each glyph shows exactly its pixels of the sheet.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "gfxkit/bitmap_text.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"

namespace {

// Checks the font files in fonts/frost against the loader and the text drawing: first the glyph
// table's ranges, then the drawn pixels of a few glyphs, then the measured width of a whole line.
// The tests share one copy, loaded into slot 1 of bitmap_font_table by the first call of
// shipped_font. Loading creates the sheet texture, so a test must open the window before it asks
// for the font.
BitmapFont& shipped_font() {
    static bool loaded = false;
    BitmapFont& font = bitmap_font_table[1];
    if (!loaded) {
        load_bitmap_font(font, std::string(GLACIBALL_SOURCE_DIR) + "/fonts/frost");
        // Set only after the load has returned, so a load that throws is tried again by the next
        // test.
        loaded = true;
    }
    return font;
}

// Codes 33 to 126 and 160 to 255, 94 + 96 = 190 in all. The space (32) is not among them and must
// have no glyph.
bool printable(int code) { return (code > 32 && code < 127) || code >= 160; }

TEST(ShippedFont, EveryPrintableLatin1CharacterInsideTheSheet) {
    open_test_window();
    const BitmapFont& font = shipped_font();
    ASSERT_GT(font.sheet_width, 0);
    EXPECT_EQ(texture_level_value(font.texture, GL_TEXTURE_WIDTH), font.sheet_width);
    EXPECT_EQ(texture_level_value(font.texture, GL_TEXTURE_HEIGHT), font.sheet_height);
    for (int code = 0; code < BITMAP_GLYPHS; ++code) {
        const BitmapGlyph& g = font.glyphs[code];
        if (!printable(code)) {
            // A left column of 0 marks a code without a glyph; real glyphs start at column 1 or
            // later.
            EXPECT_EQ(g.left_column, 0) << code;
            continue;
        }
        // Drawn, rows top to bottom sample texture rows top - 1 to bottom - 2.
        EXPECT_TRUE(0 < g.left_column && g.left_column < g.right_column && g.right_column <= font.sheet_width) << code;
        // The limits follow from that shift by one: top row 1 samples texture row 0, and on a
        // sheet 96 rows high a bottom row of 97 samples row 95, the last.
        EXPECT_TRUE(1 <= g.top_row && g.top_row <= g.baseline_row && g.baseline_row <= g.bottom_row &&
                    g.bottom_row <= font.sheet_height + 1)
            << code;
        EXPECT_GT(g.extra_advance, 0) << code;
    }
    EXPECT_GT(font.max_width, 20);
    EXPECT_GT(font.max_line_height, 30);
}

TEST(ShippedFont, GlyphsDrawnAtSheetSizeShowTheirSheetPixels) {
    open_test_window();
    const BitmapFont& font = shipped_font();
    std::vector<uint8_t> sheet = texture_bytes(font.texture, GL_ALPHA, 1);
    for (char c : std::string("Gg@\xE9\xFF\xC5|")) {
        // Where char is signed, \xE9 is -23 and would index in front of the glyph table.
        unsigned char code = static_cast<unsigned char>(c);
        clear_test_window();
        const BitmapGlyph& g = font.glyphs[code];
        // The baseline lies at y = 300 and the rows below it hang under that. With baseline row 38
        // and bottom row 50, y0 is 288.
        const int x0 = 300, y0 = 300 - (g.bottom_row - g.baseline_row);
        const int w = g.right_column - g.left_column, h = g.bottom_row - g.top_row;
        // With -1 for both sizes a sheet pixel covers one screen pixel, and the returned advance
        // is extra_advance alone.
        EXPECT_FLOAT_EQ(draw_bitmap_text(font, float(x0), 300, 0, -1, -1, std::string(1, char(code)), 0),
                        g.extra_advance);
        int lit = 0, wrong = 0;
        for (int row = 0; row < h; ++row) {
            for (int column = 0; column < w; ++column) {
                // White over black with the texel's alpha a: a * a / 255.
                int a = sheet[size_t(g.top_row - 1 + row) * size_t(font.sheet_width) + size_t(g.left_column + column)];
                // GL counts y upwards and the sheet counts rows downwards, so row 0 is read at the
                // top, y0 + h - 1.
                int drawn = read_pixel(x0 + column, y0 + h - 1 - row).g;
                // An alpha of 128 should give 64; two levels are allowed for rounding in the
                // blending.
                if (std::abs(drawn - a * a / 255) > 2) ++wrong;
                if (drawn > 0) ++lit;
            }
        }
        EXPECT_EQ(wrong, 0) << "code " << int(code);
        // A blank glyph on a black frame would have no wrong pixel either, so some ink is
        // required.
        EXPECT_GT(lit, 10) << "code " << int(code);
        EXPECT_EQ(read_pixel(x0 - 1, 300).g, 0);
        EXPECT_EQ(read_pixel(x0 + w, 300).g, 0);
    }
}

TEST(ShippedFont, ALineMeasuresWhatItDraws) {
    open_test_window();
    const BitmapFont& font = shipped_font();
    // A hex escape swallows any hex digits after it. Here q and o end the escapes; a letter from a
    // to f would need a split string.
    const std::string line = "Glaciball : \xE9quipe de gla\xE7on, 2 - 1 !";
    float width = bitmap_text_width(font, 16, line);
    EXPECT_NEAR(draw_bitmap_text_centred(font, 512, 400, 0, 16, 24, line, 0), width, 1e-3);
    // The ink spans the width, less the gap after the "!".
    int first = 1024, last = -1;
    // If nothing is lit, first stays 1024 and last stays -1, and both ink checks below fail.
    for (int x = 0; x < 1024; ++x)
        for (int y = 390; y < 425; ++y)
            if (read_pixel(x, y).g > 0) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    EXPECT_GT(width, 200);
    EXPECT_NEAR(first, 512 - width / 2, 1.5);
    // last is the final lit column, so its right edge is last + 1. The gap taken off is 0.07 * 16
    // = 1.12 px.
    EXPECT_NEAR(last + 1, double(512 + width / 2) - 0.07 * 16, 1.5);
}

}  // namespace
