// Bitmap fonts loaded from real description and sheet files: the glyph
// rectangles, the four maxima and the sheet texture.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "media/bitmap_font.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

// Writes a description and a sheet into a temporary folder, loads the pair and compares the
// resulting glyph table, maxima and GL texture with values worked out by hand. In a description,
// three numbers after equals signs give a block's top, baseline and bottom rows, and the glyph
// lines after them add a left and a right column and sometimes an extra advance. Rows and Maxima
// gather the loaded fields so that one comparison covers them together. A load makes a texture, so
// the test window has to be open first.
const std::string HEADER =
    "%%%%%%%%% LIGNE 1 %%%%%%%%\r\n%%%%%%%%% LIGNE 1 %%%%%%%%\r\n%%%%%%%%% LIGNE 1 %%%%%%%%\r\n\r\n";

// A 4 x 2 sheet: the alpha of each texel is its brightest channel.
const std::vector<Rgb> SHEET = {{0, 0, 0},   {255, 255, 255}, {10, 90, 30}, {0, 0, 1},
                                {200, 3, 4}, {0, 0, 0},       {7, 7, 7},    {1, 2, 250}};

// A sheet large enough for every glyph of these tests (white), unless one is given.
std::string write_font(const TempDir& dir, const std::string& description, const std::vector<Rgb>& sheet = {},
                       int width = 80, int height = 96) {
    dir.write("font.txt", description);
    // The default 80 x 96 sheet covers the highest column (70) and row (88) used by the tests that
    // rely on it. A new description that goes further needs a larger sheet.
    dir.write(
        "font.bmp",
        bmp_file(width, height, sheet.empty() ? std::vector<Rgb>(size_t(width * height), Rgb{255, 255, 255}) : sheet));
    // The path has no extension: the loader finds both the .txt and the .bmp from this one name. A
    // second call with the same folder overwrites both.
    return dir.file("font");
}

// The order here is top, bottom, baseline, while a description gives top, baseline, bottom. Rows
// 10, 38, 50 with the line "A 1 25" are therefore written Rows{10, 50, 38, 1, 25}.
struct Rows {
    int top, bottom, baseline, left, right;
};

Rows rows_of(const BitmapGlyph& g) { return {g.top_row, g.bottom_row, g.baseline_row, g.left_column, g.right_column}; }
bool operator==(const Rows& a, const Rows& b) {
    return a.top == b.top && a.bottom == b.bottom && a.baseline == b.baseline && a.left == b.left && a.right == b.right;
}
// gtest picks this up to print both sides of a failed comparison; without it the message would
// show raw bytes.
std::ostream& operator<<(std::ostream& out, const Rows& r) {
    return out << "top " << r.top << " bottom " << r.bottom << " baseline " << r.baseline << " columns " << r.left
               << "-" << r.right;
}

// Each field is a maximum of its own, and different glyphs may supply them: right - left, bottom -
// top, baseline - top and bottom - baseline.
struct Maxima {
    int width, line_height, ascent, descent;
};
Maxima maxima_of(const BitmapFont& f) { return {f.max_width, f.max_line_height, f.max_ascent, f.max_descent}; }
bool operator==(const Maxima& a, const Maxima& b) {
    return a.width == b.width && a.line_height == b.line_height && a.ascent == b.ascent && a.descent == b.descent;
}
std::ostream& operator<<(std::ostream& out, const Maxima& m) {
    return out << "width " << m.width << " line " << m.line_height << " ascent " << m.ascent << " descent "
               << m.descent;
}

const std::string BLOCK_AB = "yup    =10\r\nyalign =38\r\nydown  =50\r\n\r\nA 1 25\r\nB 28 50\r\n";

TEST(BitmapFontLoad, OneBlockGivesItsRowsToEveryGlyph) {
    open_test_window();
    // With the customary header, and without any line before the first block.
    for (const std::string& description : {HEADER + BLOCK_AB, BLOCK_AB}) {
        TempDir dir;
        // The zeroed start matters: the loader writes only what the description gives, so the
        // zeros expected below for 'C' and for the extra advance of 'A' come from here.
        BitmapFont font{};
        EXPECT_TRUE(load_bitmap_font(font, write_font(dir, description)));
        EXPECT_EQ(rows_of(font.glyphs['A']), (Rows{10, 50, 38, 1, 25}));
        EXPECT_EQ(rows_of(font.glyphs['B']), (Rows{10, 50, 38, 28, 50}));
        // Width 25 - 1 = 24 from A, as B has only 50 - 28 = 22; then 50 - 10 = 40, 38 - 10 = 28
        // and 50 - 38 = 12.
        EXPECT_EQ(maxima_of(font), (Maxima{24, 40, 28, 12}));
        EXPECT_EQ(font.glyphs['A'].extra_advance, 0.0f);
        EXPECT_EQ(rows_of(font.glyphs['C']), (Rows{0, 0, 0, 0, 0}));
        EXPECT_EQ(font.sheet_width, 80);
        EXPECT_EQ(font.sheet_height, 96);
    }
}

TEST(BitmapFontLoad, SeveralBlocksAndTheirMaxima) {
    open_test_window();
    TempDir dir;
    // The second block uses '%' and '=' as glyphs, the characters that otherwise begin a header
    // line and introduce a number. Its header also has to end the first block's glyph lines.
    const std::string two_blocks = HEADER +
                                   "yup    =0\r\nyalign =30\r\nydown  =36\r\n\r\nx 2 9 1.5\r\ny 10 30\r\n\r\n" +
                                   "%%%%%%%%% LIGNE 2 %%%%%%%%\r\n%%%%%%%%% LIGNE 2 %%%%%%%%\r\n"
                                   "%%%%%%%%% LIGNE 2 %%%%%%%%\r\n\r\n" +
                                   "yup    =40\r\nyalign =50\r\nydown  =88\r\n\r\n% 3 7\r\n= 8 12 -2\r\n";
    BitmapFont font{};
    load_bitmap_font(font, write_font(dir, two_blocks));
    EXPECT_EQ(rows_of(font.glyphs['x']), (Rows{0, 36, 30, 2, 9}));
    EXPECT_EQ(rows_of(font.glyphs['y']), (Rows{0, 36, 30, 10, 30}));
    EXPECT_EQ(rows_of(font.glyphs['%']), (Rows{40, 88, 50, 3, 7}));  // a '%' glyph followed by a space
    EXPECT_EQ(rows_of(font.glyphs['=']), (Rows{40, 88, 50, 8, 12}));
    EXPECT_EQ(font.glyphs['x'].extra_advance, 1.5f);
    EXPECT_EQ(font.glyphs['='].extra_advance, -2.0f);
    // Width from y, line height and descent from the second block, ascent from the first.
    EXPECT_EQ(maxima_of(font), (Maxima{20, 48, 30, 38}));
}

TEST(BitmapFontLoad, ExtraAdvanceKeptByALaterLineWithoutOne) {
    open_test_window();
    TempDir dir;
    BitmapFont font{};
    // A is given three times. Its extra advance goes from 0 to 2.5 and stays there, because the
    // last line gives columns only.
    load_bitmap_font(font, write_font(dir, BLOCK_AB + "A 1 25   2.5\r\nA 2 26\r\n"));
    EXPECT_EQ(font.glyphs['A'].extra_advance, 2.5f);
    EXPECT_EQ(font.glyphs['A'].left_column, 2);  // the last line's columns
    EXPECT_EQ(font.glyphs['A'].right_column, 26);
}

TEST(BitmapFontLoad, ABlankAfterTheEqualsSignReadsZero) {
    open_test_window();
    TempDir dir;
    BitmapFont font{};
    // The number is read from the character right after the equals sign, so the blank ends it at
    // once and the top row becomes 0, not 10. Line height and ascent grow to 50 and 38; the
    // descent of 12 does not depend on the top row.
    load_bitmap_font(font, write_font(dir, "yup    = 10\r\nyalign =38\r\nydown  =50\r\n\r\nA 1 25\r\n"));
    EXPECT_EQ(rows_of(font.glyphs['A']), (Rows{0, 50, 38, 1, 25}));
    EXPECT_EQ(maxima_of(font), (Maxima{24, 50, 38, 12}));
}

TEST(BitmapFontLoad, SheetAlphaIsTheBrightestChannel) {
    open_test_window();
    TempDir dir;
    BitmapFont font{};
    // The loader needs only the equals signs, not the labels before them. The sheet's size must
    // match the 8 texels of SHEET.
    load_bitmap_font(font, write_font(dir, "=1=2=3\r\nA 1 3\r\n", SHEET, 4, 2));
    ASSERT_NE(font.texture, 0u);
    EXPECT_EQ(texture_level_value(font.texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA8);
    std::vector<uint8_t> rgba = texture_bytes(font.texture, GL_RGBA, 4);
    std::vector<uint8_t> alphas;
    // Every fourth byte from index 3 is an alpha. The third texel (10, 90, 30), for example, gives
    // 90.
    for (size_t i = 3; i < rgba.size(); i += 4) alphas.push_back(rgba[i]);
    EXPECT_EQ(alphas, (std::vector<uint8_t>{0, 255, 90, 1, 200, 0, 7, 250}));
}

TEST(BitmapFontLoad, ASecondLoadResetsTheMaximaKeepsOtherGlyphsAndReplacesTheSheet) {
    open_test_window();
    TempDir first, second;
    BitmapFont font{};
    load_bitmap_font(font, write_font(first, BLOCK_AB + "C 60 70 4\r\n"));
    uint32_t old_sheet = font.texture;
    // Loaded into the same font, not a zeroed one, since the test is about what survives. The 30
    // pixels fill the 5 x 6 sheet.
    load_bitmap_font(font, write_font(second, "=2=5=6\r\nB 3 4\r\n", std::vector<Rgb>(30, {9, 9, 9}), 5, 6));
    // These come from B alone: 4 - 3, 6 - 2, 5 - 2 and 6 - 5. Maxima carried over from the first
    // load (24, 40, 28, 12) would have won.
    EXPECT_EQ(maxima_of(font), (Maxima{1, 4, 3, 1}));
    EXPECT_EQ(rows_of(font.glyphs['B']), (Rows{2, 6, 5, 3, 4}));
    EXPECT_EQ(rows_of(font.glyphs['A']), (Rows{10, 50, 38, 1, 25}));  // not mentioned: kept
    EXPECT_EQ(font.glyphs['C'].extra_advance, 4.0f);
    EXPECT_EQ(font.sheet_width, 5);
    EXPECT_EQ(font.sheet_height, 6);
    EXPECT_EQ(texture_level_value(font.texture, GL_TEXTURE_WIDTH), 5);
    // The old sheet is gone, unless its name came back for the new one.
    EXPECT_TRUE(font.texture == old_sheet || glIsTexture(old_sheet) == GL_FALSE);
}

}  // namespace
