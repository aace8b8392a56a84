// The description reader on damaged and hostile texts: cut at every byte,
// bytes of 128 and more as glyph characters, random bytes. Nothing is read
// outside the text (AddressSanitizer checks the reads of the sanitizer run),
// nothing outside the glyph table changes, and nothing after a cut is invented.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "media/bitmap_font.h"
#include "tests/support/temp_dir.h"

namespace {

// A font whose every byte is 0x5A, so any field the reader writes shows.
BitmapFont marked_font() {
    BitmapFont font;
    std::memset(&font, 0x5A, sizeof font);
    return font;
}

// Reads a copy of exactly the text's size, so that a read past its end is
// outside the allocation (and reported in the sanitizer run).
void read_description(BitmapFont& font, const std::string& text) {
    std::vector<char> exact(text.begin(), text.end());
    read_bitmap_font_description(font, exact.data(), exact.size());
}

bool same_bytes(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

bool styles_untouched(const BitmapFont& font) {
    BitmapFont marked = marked_font();
    return same_bytes(font.styles, marked.styles, sizeof font.styles) && font.sheet_width == marked.sheet_width &&
           font.sheet_height == marked.sheet_height && font.texture == marked.texture;
}

struct GlyphLine {
    unsigned char code;
    size_t start, end;  // byte offsets of the line, end just past its line end
};

// The glyph lines of a description in the customary layout: lines whose
// second byte is a space and that hold no "=" after their first byte.
std::vector<GlyphLine> glyph_lines(const std::string& text) {
    std::vector<GlyphLine> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(start, end - start);
        if (line.size() >= 5 && line[1] == ' ' && line.find('=', 1) == std::string::npos)
            lines.push_back({static_cast<unsigned char>(line[0]), start, end});
        start = end;
    }
    return lines;
}

// Three blocks in the customary layout, every code once.
std::string sample_description() {
    std::string text;
    const char* glyphs[3] = {"ABC%=",
                             ("\x80\xE9\xFF"
                              "a9"),
                             "xyz.-"};
    for (int block = 0; block < 3; ++block) {
        std::string number = std::to_string(block + 1);
        if (block > 0) text += "\r\n";
        for (int i = 0; i < 3; ++i) text += "%%%%%%%%% LIGNE " + number + " %%%%%%%%\r\n";
        text += "\r\nyup    =" + std::to_string(40 * block + 2) + "\r\nyalign =" + std::to_string(40 * block + 30) +
                "\r\nydown  =" + std::to_string(40 * block + 38 + block) + "\r\n\r\n";
        for (int g = 0; g < 5; ++g) {
            text += glyphs[block][g];
            text += " " + std::to_string(1 + 20 * g) + " " + std::to_string(15 + 20 * g + block);
            if (g % 2 == 1) text += "  " + std::to_string(g) + ".25";
            text += "\r\n";
        }
    }
    return text;
}

// Cuts the text at every byte (and puts a zero byte there): glyph lines read
// whole before the cut are as in the whole text, later ones untouched.
void check_every_cut(const std::string& description) {
    const std::vector<GlyphLine> lines = glyph_lines(description);
    BitmapFont full = marked_font();
    read_description(full, description);
    for (size_t cut = 0; cut <= description.size(); ++cut) {
        std::string text = description.substr(0, cut);
        BitmapFont font = marked_font();
        read_description(font, text);
        ASSERT_TRUE(styles_untouched(font)) << cut;
        BitmapFont marked = marked_font();
        for (const GlyphLine& line : lines) {
            const BitmapGlyph& g = font.glyphs[line.code];
            if (line.end <= cut) {
                EXPECT_TRUE(same_bytes(&g, &full.glyphs[line.code], sizeof g))
                    << "cut " << cut << " code " << int(line.code);
            } else if (line.start >= cut) {
                EXPECT_TRUE(same_bytes(&g, &marked.glyphs[line.code], sizeof g))
                    << "cut " << cut << " code " << int(line.code);
            }
        }
        EXPECT_LE(font.max_width, full.max_width);
        EXPECT_LE(font.max_line_height, full.max_line_height);
        // A zero byte ends the text just as its length does.
        std::string zeroed = description;
        if (cut < zeroed.size()) zeroed[cut] = '\0';
        BitmapFont at_zero = marked_font();
        read_description(at_zero, zeroed);
        ASSERT_TRUE(same_bytes(&at_zero, &font, sizeof font)) << cut;
    }
}

TEST(DescriptionScan, CutAtEveryByte) {
    const std::string sample = sample_description();
    ASSERT_EQ(glyph_lines(sample).size(), 15u);
    BitmapFont full = marked_font();
    read_description(full, sample);
    ASSERT_EQ(full.glyphs[0xE9].left_column, 21);
    ASSERT_EQ(full.glyphs[0xE9].extra_advance, 1.25f);
    ASSERT_EQ(full.max_line_height, 38);
    check_every_cut(sample);
}

TEST(DescriptionScan, CutAtEveryByteOfTheShippedFont) {
    const std::string shipped = read_file_bytes(std::string(GLACIBALL_SOURCE_DIR) + "/fonts/frost.txt");
    ASSERT_EQ(glyph_lines(shipped).size(), 190u);
    check_every_cut(shipped);
}

struct Glyph {
    unsigned char code;
    int32_t left, right, top, bottom, baseline;
    float extra;  // -99: not given, the marked value kept
};

struct Case {
    const char* name;
    std::string text;
    int32_t line_height, width, ascent, descent;
    std::vector<Glyph> glyphs;  // every glyph the text sets
};

std::vector<Case> hostile_cases() {
    const int32_t MAX = INT32_MAX;
    return {
        {"empty", "", 0, 0, 0, 0, {}},
        {"no equals sign", "%%% LIGNE 1 %%%\r\nA 1 2\r\n", 0, 0, 0, 0, {}},
        {"ends after =", "=", 0, 0, 0, 0, {}},
        {"ends in the first number", "=10", 0, 0, 0, 0, {}},
        {"ends before the bottom row", "=10=20=", 0, 0, 0, 0, {}},
        {"three numbers, no glyph", "=10=20=30", 20, 0, 0, 0, {}},
        {"three numbers, a line end", "=10=20=30\r\n", 20, 0, 0, 0, {}},
        {"ends after the character", "=1=2=3\r\nA", 2, 0, 0, 0, {}},
        {"ends after the left column", "=1=2=3\r\nA 5", 2, 0, 0, 0, {}},
        {"ends after a blank", "=1=2=3\r\nA 5 ", 2, 0, 0, 0, {}},
        {"last line without a line end", "=1=2=3\r\nA 5 9", 2, 4, 1, 1, {{'A', 5, 9, 1, 3, 2, -99}}},
        {"extra advance at the very end", "=1=2=3\r\nA 5 9  -1.5", 2, 4, 1, 1, {{'A', 5, 9, 1, 3, 2, -1.5f}}},
        {"zero byte in a glyph line", std::string("=1=2=3\r\nA\0 1 2\r\n", 16), 2, 0, 0, 0, {}},
        {"bytes of 128 and more",
         "=1=2=3\r\n\xE9 5 9\r\n\xFF 1 2\r\n\x80 3 4",
         2,
         4,
         1,
         1,
         {{0xE9, 5, 9, 1, 3, 2, -99}, {0xFF, 1, 2, 1, 3, 2, -99}, {0x80, 3, 4, 1, 3, 2, -99}}},
        {"signs as atoi reads them", "=+-5=--3=12-4\nA -7 +8", 12, 15, 0, 12, {{'A', -7, 8, 0, 12, 0, -99}}},
        {"numbers beyond 32 bits",
         "=99999999999=-99999999999=5\nA -2147483648 2147483647",
         0,
         MAX,
         0,
         MAX,
         {{'A', INT32_MIN, MAX, MAX, 5, INT32_MIN, -99}}},
        {"text after the right column", "=1=2=3\r\nA 1 2 x\r\n", 2, 1, 1, 1, {{'A', 1, 2, 1, 3, 2, 0}}},
        {"points and signs in the extra advance",
         "=1=2=3\r\nA 1 2 1.2.3\r\n",
         2,
         1,
         1,
         1,
         {{'A', 1, 2, 1, 3, 2, 1.2f}}},
        {"tab before the columns", "=0=4=6\tq\t2\t\t7\n", 6, 5, 4, 2, {{'q', 2, 7, 0, 6, 4, -99}}},
    };
}

TEST(DescriptionScan, HostileTexts) {
    for (const Case& c : hostile_cases()) {
        BitmapFont font = marked_font();
        read_description(font, c.text);
        EXPECT_TRUE(styles_untouched(font)) << c.name;
        EXPECT_EQ(font.max_line_height, c.line_height) << c.name;
        EXPECT_EQ(font.max_width, c.width) << c.name;
        EXPECT_EQ(font.max_ascent, c.ascent) << c.name;
        EXPECT_EQ(font.max_descent, c.descent) << c.name;
        BitmapFont expected = marked_font();
        for (const Glyph& g : c.glyphs) {
            BitmapGlyph& e = expected.glyphs[g.code];
            e.left_column = g.left;
            e.right_column = g.right;
            e.top_row = g.top;
            e.bottom_row = g.bottom;
            e.baseline_row = g.baseline;
            if (g.extra != -99) e.extra_advance = g.extra;
        }
        for (int code = 0; code < BITMAP_GLYPHS; ++code)
            EXPECT_TRUE(same_bytes(&font.glyphs[code], &expected.glyphs[code], sizeof(BitmapGlyph)))
                << c.name << ": code " << code << " left " << font.glyphs[code].left_column << " right "
                << font.glyphs[code].right_column << " extra " << font.glyphs[code].extra_advance;
    }
}

TEST(DescriptionScan, RandomBytes) {
    // Raw bytes, and bytes drawn from the characters the reader looks at.
    const std::string alphabet = "==%%0123456789+-.  \r\n\tAz\xE9\xFF";
    for (unsigned seed = 1; seed <= 8; ++seed) {
        std::mt19937 random(seed);
        std::string text(64 * 1024, '\0');
        for (char& c : text) c = seed % 2 ? char(random() & 0xFF) : alphabet[random() % alphabet.size()];
        BitmapFont font = marked_font();
        read_description(font, text);
        EXPECT_TRUE(styles_untouched(font)) << seed;
        EXPECT_GE(font.max_width, 0);
        EXPECT_GE(font.max_line_height, 0);
    }
}

}  // namespace
