// TrueType fonts with a real face: glyph textures, advances, and text drawn
// into the frame buffer, compared with FreeType's own rendering of each glyph.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <stdexcept>

#include "media/font.h"
#include "tests/support/font_files.h"
#include "tests/support/gl_state.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

const int SIZE = 40;

// One glyph as FreeType renders it on its own, at the font's size and 96 dpi.
struct Reference {
    int width = 0, rows = 0, left = 0, top = 0, advance = 0;
    std::vector<uint8_t> coverage;  // rows top first
    uint8_t at(int i, int j) const {
        return i >= 0 && j >= 0 && i < width && j < rows ? coverage[size_t(j * width + i)] : 0;
    }
};

Reference reference_glyph(unsigned code, int size = SIZE) {
    static FT_Library library = nullptr;
    static FT_Face face = nullptr;
    if (face == nullptr) {
        FT_Init_FreeType(&library);
        FT_New_Face(library, TEST_FONT_PATH, 0, &face);
    }
    FT_Set_Char_Size(face, size * 64, size * 64, 96, 96);
    FT_Load_Glyph(face, FT_Get_Char_Index(face, code), FT_LOAD_RENDER);
    const FT_Bitmap& b = face->glyph->bitmap;
    Reference r;
    r.width = int(b.width);
    r.rows = int(b.rows);
    r.left = face->glyph->bitmap_left;
    r.top = face->glyph->bitmap_top;
    r.advance = int(face->glyph->advance.x >> 6);
    for (int j = 0; j < r.rows; ++j)
        for (int i = 0; i < r.width; ++i) r.coverage.push_back(b.buffer[j * b.pitch + i]);
    return r;
}

const Font& test_font(int size = SIZE) {
    // Never destroyed, so that the fonts' FreeType handles stay reachable.
    static std::map<int, Font>& fonts = *new std::map<int, Font>;
    Font& font = fonts[size];
    if (font.face == nullptr) create_font(font, TEST_FONT_PATH, size);
    return font;
}

// A block of the back buffer, bottom row first; red channel only.
struct Region {
    int x0, y0, w, h;
    std::vector<uint8_t> red;
    uint8_t at(int x, int y) const {
        return x >= x0 && y >= y0 && x < x0 + w && y < y0 + h ? red[size_t((y - y0) * w + (x - x0))] : 0;
    }
    bool lit() const {
        for (uint8_t v : red)
            if (v) return true;
        return false;
    }
};

Region read_region(int x0, int y0, int w, int h) {
    Region r{x0, y0, w, h, {}};
    for (const Rgba& p : read_pixels(x0, y0, w, h)) r.red.push_back(p.r);
    return r;
}

// White text on black drawn into a fresh frame; the area around (x, y).
Region drawn(const std::string& text, float x, float y, float scale) {
    clear_test_window();
    draw_text(test_font(), x, y, text, scale);
    return read_region(int(x) - 100, int(y) - 100, 400, 300);
}

// Blended white over black with the coverage as alpha and as luminance.
int expected_red(uint8_t coverage) { return coverage * coverage / 255; }

// Compares the columns [from_x, to_x) of the region with the glyph drawn
// with its pen at (pen_x, baseline).
void expect_glyph_at(const Region& r, const Reference& g, int pen_x, int baseline, const std::string& name,
                     int from_x = -1, int to_x = 1 << 20) {
    int mismatches = 0;
    for (int y = r.y0; y < r.y0 + r.h; ++y) {
        for (int x = std::max(r.x0, from_x); x < std::min(r.x0 + r.w, to_x); ++x) {
            // Pixel (x, y) shows bitmap column x - (pen + left), row (baseline + top - 1) - y.
            int want = expected_red(g.at(x - pen_x - g.left, baseline + g.top - 1 - y));
            if (std::abs(int(r.at(x, y)) - want) > 2 && mismatches++ < 5)
                ADD_FAILURE() << name << ": pixel " << x << "," << y << " is " << int(r.at(x, y)) << ", want " << want;
        }
    }
    EXPECT_EQ(mismatches, 0) << name;
}

// Each glyph's texture against FreeType's bitmap: the smallest power-of-two
// size, the bitmap in the top-left corner, (0, 0) elsewhere, linear filters.
void expect_glyph_textures(const Font& font, int size, const std::vector<unsigned>& codes) {
    for (unsigned code : codes) {
        Reference g = reference_glyph(code, size);
        uint32_t texture = font.textures[code];
        int tw = texture_level_value(texture, GL_TEXTURE_WIDTH);
        int th = texture_level_value(texture, GL_TEXTURE_HEIGHT);
        EXPECT_GE(tw, g.width) << code;
        EXPECT_LT(tw / 2, std::max(g.width, 1)) << code;
        EXPECT_EQ(tw & (tw - 1), 0) << code;
        EXPECT_GE(th, g.rows) << code;
        EXPECT_LT(th / 2, std::max(g.rows, 1)) << code;
        EXPECT_EQ(th & (th - 1), 0) << code;
        GLint mag = 0, min = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
        EXPECT_EQ(mag, GL_LINEAR) << code;
        EXPECT_EQ(min, GL_LINEAR) << code;
        std::vector<uint8_t> texels = texture_bytes(texture, GL_LUMINANCE_ALPHA, 2);
        int wrong = 0;
        for (int j = 0; j < th; ++j)
            for (int i = 0; i < tw; ++i) {
                uint8_t v = g.at(i, j);
                const uint8_t* t = &texels[size_t(j * tw + i) * 2];
                if (t[0] != v || t[1] != v) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << code << " at size " << size;
    }
}

TEST(Font, GlyphTexturesHoldTheBitmapInAPowerOfTwo) {
    open_test_window();
    const Font& font = test_font();
    expect_glyph_textures(font, SIZE,
                          {unsigned('A'), unsigned('g'), unsigned('i'), unsigned('.'), unsigned('W'), 233u, 254u});
    // A space has an empty bitmap: a 1 x 1 texture holding (0, 0).
    EXPECT_EQ(texture_level_value(font.textures[' '], GL_TEXTURE_WIDTH), 1);
    EXPECT_EQ(texture_level_value(font.textures[' '], GL_TEXTURE_HEIGHT), 1);
    EXPECT_EQ(texture_bytes(font.textures[' '], GL_LUMINANCE_ALPHA, 2), std::vector<uint8_t>(2, 0));

    // At a small size some glyphs are one pixel wide and several rows high:
    // texture rows of 2 bytes, which an upload expecting rows padded to 4 would shear.
    const int small = 8;
    std::vector<unsigned> every_code;
    int narrow = 0;
    for (unsigned code = 11; code <= 254; ++code) {
        every_code.push_back(code);
        Reference g = reference_glyph(code, small);
        if (g.width == 1 && g.rows > 1) ++narrow;
    }
    ASSERT_GT(narrow, 0);
    expect_glyph_textures(test_font(small), small, every_code);
}

TEST(Font, AdvancesInWholePixels) {
    open_test_window();
    const Font& font = test_font();
    EXPECT_EQ(font.size, SIZE);
    for (int code = 0; code <= 10; ++code) EXPECT_EQ(font.advances[code], 0.0f) << code;
    EXPECT_EQ(font.advances[255], 0.0f);
    for (int code = 11; code <= 254; ++code)
        EXPECT_EQ(font.advances[code], float(reference_glyph(unsigned(code)).advance)) << code;
    EXPECT_GT(font.advances['M'], font.advances['i']);
}

TEST(Font, TextWidthSumsTheAdvances) {
    open_test_window();
    const Font& font = test_font();
    EXPECT_EQ(text_width(font, "", 3), 0.0f);
    EXPECT_EQ(text_width(font, "AV", 1.5f), 1.5f * (font.advances['A'] + font.advances['V']));
    EXPECT_EQ(text_width(font, "\xE9\n\xFF", 1), font.advances[233]);
}

TEST(Font, DrawTextPutsTheGlyphOnTheBaseline) {
    open_test_window();
    for (unsigned code : {unsigned('g'), unsigned('A'), 233u}) {  // below the baseline, on it, accented
        Reference g = reference_glyph(code);
        std::string text(1, char(code));
        expect_glyph_at(drawn(text, 300, 400, 1), g, 300, 400, text);
    }
}

TEST(Font, ThePenMovesByLeftBearingAndAdvance) {
    open_test_window();
    Reference i = reference_glyph('I');
    ASSERT_GT(i.left, 0);  // so that the bearing shows
    Region one = drawn("I", 300, 400, 1);
    Region two = drawn("II", 300, 400, 1);
    int second_pen = 300 + i.left + i.advance;
    expect_glyph_at(two, i, 300, 400, "first I", -1, second_pen);
    expect_glyph_at(two, i, second_pen, 400, "second I", second_pen);
    EXPECT_NE(one.red, two.red);
}

TEST(Font, ScaleEnlargesTheGlyphsNotTheStartPoint) {
    open_test_window();
    Reference g = reference_glyph('H');
    Region r = drawn("H", 300, 400, 2);
    int min_x = 10000, max_x = -1, min_y = 10000, max_y = -1;
    for (int y = r.y0; y < r.y0 + r.h; ++y)
        for (int x = r.x0; x < r.x0 + r.w; ++x)
            if (r.at(x, y) > 128) {
                min_x = std::min(min_x, x);
                max_x = std::max(max_x, x);
                min_y = std::min(min_y, y);
                max_y = std::max(max_y, y);
            }
    EXPECT_NEAR(min_x, 300 + 2 * g.left, 2);
    EXPECT_NEAR(max_x + 1, 300 + 2 * (g.left + g.width), 2);
    EXPECT_NEAR(min_y, 400 + 2 * (g.top - g.rows), 2);
    EXPECT_NEAR(max_y + 1, 400 + 2 * g.top, 2);
}

TEST(Font, ControlCodesAndByte255DrawNothingAndKeepThePen) {
    open_test_window();
    const Font& font = test_font();
    Region plain = drawn("AB", 300, 400, 1);
    for (const char* text : {"A\nB",
                             "\xFF"
                             "A\xFF\xFF"
                             "B\xFF",
                             "A\x01\x0A\x09"
                             "B"})
        EXPECT_EQ(drawn(text, 300, 400, 1).red, plain.red) << text;
    EXPECT_FALSE(drawn(std::string("\xFF\n\0", 3), 300, 400, 1).lit());
    EXPECT_TRUE(glIsList(font.list_base + 255));  // the font's own list, not a neighbour's
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Font, CentredTextSitsHalfTheSizeBelowThePoint) {
    open_test_window();
    const Font& font = test_font();
    float width = text_width(font, "Glace", 1.5f);
    Region centred = (clear_test_window(), draw_text_centred(font, 500, 300, "Glace", 1.5f),
                      read_region(300, 150, 400, 300));
    clear_test_window();
    draw_text(font, 500 - width / 2, 300 - 1.5f * SIZE / 2, "Glace", 1.5f);
    EXPECT_EQ(read_region(300, 150, 400, 300).red, centred.red);
    EXPECT_TRUE(centred.lit());
}

TEST(Font, StateLeftBehind) {
    open_test_window();
    const Font& font = test_font();
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glDisable(GL_ALPHA_TEST);
    glAlphaFunc(GL_LESS, 0.5f);
    glColor4f(0.5f, 1, 1, 1);
    glListBase(7);
    glMatrixMode(GL_PROJECTION);
    GlState before = read_gl_state();

    draw_text(font, 10, 10, "Oz", 1);

    GlState after = read_gl_state();
    // Blending off with the text's function, the alpha test's function kept,
    // the last glyph's texture bound, model-view mode; the rest put back.
    EXPECT_EQ(gl_state_changes(before, after),
              "blend blend_src blend_dst alpha_func matrix_mode bound_texture alpha_ref");
    EXPECT_TRUE(after.texture_2d);
    EXPECT_FALSE(after.blend);
    EXPECT_EQ(after.blend_src, GL_SRC_ALPHA);
    EXPECT_EQ(after.blend_dst, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(after.alpha_func, GL_GREATER);
    EXPECT_EQ(after.alpha_ref, 0.0f);
    EXPECT_EQ(after.matrix_mode, GL_MODELVIEW);
    EXPECT_EQ(GLuint(after.bound_texture), font.textures['z']);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(Font, DamagedFacesAreRefusedNamingTheFileAndSize) {
    open_test_window();
    TempDir dir;
    const std::string game_font = read_file_bytes(std::string(GLACIBALL_SOURCE_DIR) + "/Images/KG.ttf");
    ASSERT_GT(game_font.size(), 100000u);
    struct Case {
        const char* name;
        std::string bytes;
        std::string message_start, message_end;
    } cases[] = {
        // Cut inside its outlines, the face opens but every letter is empty.
        {"cut.ttf", game_font.substr(0, game_font.size() / 2), dir.file("cut.ttf") + ": no visible glyphs", ""},
        // An em of 16 units: glyphs 62 times their size, refused before they are rasterised.
        {"small_em.ttf", font_with_em_divided(game_font, 62), dir.file("small_em.ttf") + ": glyph ",
         " is too large for size 40"},
        // Horizontal metrics of no use: every glyph would be drawn on the same spot.
        {"no_metrics.ttf", font_without_horizontal_metrics(game_font), dir.file("no_metrics.ttf") + ": ",
         "unusable horizontal metrics)"},
        {"zero_advances.ttf", font_with_zero_advances(game_font),
         dir.file("zero_advances.ttf") + ": no glyph advances (unusable horizontal metrics)", ""},
    };
    for (const Case& c : cases) {
        dir.write(c.name, c.bytes);
        Font font{};
        try {
            create_font(font, dir.file(c.name), SIZE);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const std::runtime_error& error) {
            std::string message = error.what();
            EXPECT_EQ(message.substr(0, c.message_start.size()), c.message_start) << message;
            EXPECT_EQ(message.substr(message.size() - c.message_end.size()), c.message_end) << message;
        }
        FT_Done_FreeType(font.library);
    }
}

TEST(Font, FileThatCannotBeOpenedThrows) {
    TempDir dir;
    dir.write("junk.ttf", "not a font at all");
    for (const std::string& path : {dir.file("missing.ttf"), dir.file("junk.ttf")}) {
        Font font{};
        try {
            create_font(font, path, SIZE);
            ADD_FAILURE() << path << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), path + ": FT_New_Face failed (there is probably a problem with your font file)");
        }
        FT_Done_FreeType(font.library);  // a font keeps its library; this one goes out of scope
    }
}

}  // namespace
