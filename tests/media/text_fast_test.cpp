// The fast text path against draw_text in the real frame buffer: the same
// pixels for the same Latin-1 text given as UTF-8, the pen where the measure
// says, lines in one batch as each alone, replacement glyphs for what the
// font cannot show, the GL state kept, and the atlas built only when the fast
// path is first used.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "media/font.h"
#include "media/glyph_atlas.h"
#include "media/text_fast.h"
#include "media/utf8.h"
#include "platform/platform.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"

namespace {

const std::string GAME_FONT = std::string(GLACIBALL_SOURCE_DIR) + "/Images/KG.ttf";

const Font& font_of(const std::string& path, int size) {
    // Never destroyed, so that the fonts' FreeType handles stay reachable.
    static std::map<std::pair<std::string, int>, Font>& fonts = *new std::map<std::pair<std::string, int>, Font>;
    Font& font = fonts[{path, size}];
    if (font.face == nullptr) create_font(font, path, size);
    return font;
}

// Every code draw_text draws, 11-254, as one Latin-1 line.
std::string every_latin1_code(unsigned from = 11, unsigned to = 254) {
    std::string text;
    for (unsigned code = from; code <= to; ++code) text += char(code);
    return text;
}

std::vector<Rgba> whole_window() { return read_pixels(0, 0, 1024, 768); }

// 2600 printable characters, and how far DejaVu 8 moves the pen over the first ones.
std::string long_line() {
    std::string text;
    while (text.size() < 2600) text += every_latin1_code(33, 126);
    return text;
}
float pen_before(size_t characters) {
    return text_width_fast(font_of(TEST_FONT_PATH, 8), latin1_to_utf8(long_line().substr(0, characters)), 1);
}

TEST(Utf8, CodePointsAndReplacements) {
    const std::string R = "R";  // one replacement character
    struct Case {
        std::string bytes;
        std::vector<uint32_t> codes;
    } cases[] = {
        {"", {}},
        {"Az", {'A', 'z'}},
        {"\xC3\xA9t\xC3\xA9", {0xE9, 't', 0xE9}},
        {"\xC2\x80\xDF\xBF", {0x80, 0x7FF}},
        {"\xE0\xA0\x80\xED\x9F\xBF\xEF\xBF\xBF", {0x800, 0xD7FF, 0xFFFF}},
        {"\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", {0x10000, 0x10FFFF}},
        {"\xE4\xB8\xAD", {0x4E2D}},
        // Invalid: one replacement for each longest start of a well-formed sequence.
        {"\x80", {0xFFFD}},
        {"\xC3", {0xFFFD}},
        {"\xC3(", {0xFFFD, '('}},
        {"\xE2\x82", {0xFFFD}},
        {"\xE2\x82(", {0xFFFD, '('}},
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},                          // over-long '/'
        {"\xE0\x80\xAF", {0xFFFD, 0xFFFD, 0xFFFD}},              // over-long, three bytes
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},              // a surrogate
        {"\xF4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // above U+10FFFF
        {"\xF0\x9F\x98", {0xFFFD}},
        {"\xFF\xFE", {0xFFFD, 0xFFFD}},
        {"a\xF8\x88\x80\x80\x80z", {'a', 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 'z'}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> codes;
        for (const char *p = c.bytes.data(), *end = p + c.bytes.size(); p < end;)
            codes.push_back(next_code_point(p, end));
        EXPECT_EQ(codes, c.codes) << testing::PrintToString(c.bytes);
    }
    // Every Latin-1 byte round-trips through its UTF-8 form.
    std::string all = every_latin1_code(1, 255);
    std::string utf8 = latin1_to_utf8(all);
    EXPECT_EQ(utf8.size(), 127u + 2 * 128u);
    std::string back;
    for (const char *p = utf8.data(), *end = p + utf8.size(); p < end;) back += char(next_code_point(p, end));
    EXPECT_EQ(back, all);
}

// The same Latin-1 text drawn by draw_text and, as UTF-8, by the fast path.
// Each drawing in the colour on a cleared window: not one pixel apart, and
// more than that many lit.
void expect_same_pixels(const char* name, const float colour[4], const std::function<void()>& draw_one,
                        const std::function<void()>& draw_other, int lit_at_least) {
    clear_test_window();
    glColor4fv(colour);
    draw_one();
    std::vector<Rgba> one = whole_window();
    clear_test_window();
    glColor4fv(colour);
    draw_other();
    PixelDifference d = compare_pixels(one, whole_window());
    EXPECT_EQ(d.pixels, 0) << name << ": largest difference " << d.largest << ", first at (" << d.first % 1024 << ", "
                           << d.first / 1024 << ")";
    int lit = 0;
    for (const Rgba& p : one) lit += p.r > 0;
    EXPECT_GT(lit, lit_at_least) << name;
}

struct SameAsDrawText {
    const char* name;
    std::string font_path;
    int size;
    std::string text;
    float x, y, scale;
    int mode;  // texture environment
    float colour[4];
};

TEST(TextFast, DrawsTheSamePixelsAsDrawText) {
    open_test_window();
    const std::string line = "Glaciball : \xE9t\xE9 comme hiver, \xC0 bient\xF4t ! 0123456789";
    const SameAsDrawText cases[] = {
        // Whole-pixel start points at scale 1 sample texel centres.
        {"every code, DejaVu 40", TEST_FONT_PATH, 40, every_latin1_code(11, 90), 5, 500, 1, GL_MODULATE, {1, 1, 1, 1}},
        {"every code, DejaVu 40, upper half",
         TEST_FONT_PATH,
         40,
         every_latin1_code(160, 230),
         5,
         300,
         1,
         GL_MODULATE,
         {1, 1, 1, 1}},
        {"game font 40", GAME_FONT, 40, line, 20, 400, 1, GL_MODULATE, {0.4f, 0.9f, 1, 1}},
        {"game font 13, replace",
         GAME_FONT,
         13,
         line + every_latin1_code(91, 254),
         3,
         100,
         1,
         GL_REPLACE,
         {1, 1, 1, 1}},
        {"DejaVu 8, translucent",
         TEST_FONT_PATH,
         8,
         every_latin1_code(11, 254),
         2,
         700,
         1,
         GL_MODULATE,
         {1, 0.5f, 0.25f, 0.5f}},
        // Between texels: the atlas's ring holds what the glyph's own texture
        // wraps to, so filtering fetches the same texels there too.
        {"game font 80, scale 1.5", GAME_FONT, 80, "Wg\xE9\xC7!", 30, 400, 1.5f, GL_MODULATE, {1, 1, 1, 1}},
        {"DejaVu 40, scale 0.35", TEST_FONT_PATH, 40, line, 10, 200, 0.35f, GL_MODULATE, {1, 1, 1, 1}},
        {"DejaVu 13, fractional start", TEST_FONT_PATH, 13, line, 10.37f, 600.61f, 1, GL_MODULATE, {1, 1, 1, 1}},
        {"DejaVu 8, scale 3", TEST_FONT_PATH, 8, every_latin1_code(33, 126), 4, 400, 3, GL_MODULATE, {1, 1, 1, 1}},
        // More glyphs than one draw takes (three draws), the window on the
        // 1000th and the glyphs after it, past the first draw's last.
        {"DejaVu 8, 2600 characters from far left",
         TEST_FONT_PATH,
         8,
         long_line(),
         -pen_before(1000),
         500,
         1,
         GL_MODULATE,
         {1, 1, 1, 1}},
    };
    for (const SameAsDrawText& c : cases) {
        const Font& font = font_of(c.font_path, c.size);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, c.mode);
        expect_same_pixels(
            c.name, c.colour, [&] { draw_text(font, c.x, c.y, c.text, c.scale); },
            [&] { draw_text_fast(font, c.x, c.y, latin1_to_utf8(c.text), c.scale); }, 20);
    }
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

// Lines drawn in one batch against each drawn alone: the same pixels, for
// short lines at whole and fractional starts and small scales (a table of
// keys), and for lines that together fill more than one draw and reach
// glyphs of further pages.
TEST(TextFast, LinesDrawnTogetherLookAsEachDrawnAlone) {
    open_test_window();
    struct Together {
        const char* name;
        std::string font_path;
        int size;
        float scale;
        std::vector<FastTextLine> lines;
    };
    std::vector<FastTextLine> long_lines;
    for (int i = 0; i < 6; ++i)
        long_lines.push_back({float(-40 * i), float(60 + 110 * i), latin1_to_utf8(long_line().substr(0, 400))});
    long_lines.push_back({30, 720, "\xCE\xB1\xCE\xB2\xCE\xB3 \xD0\x96\xD0\xAF \xE2\x82\xAC \xC5\x93"});
    const Together cases[] = {
        {"game font 80 at 0.16, a table of keys",
         GAME_FONT,
         80,
         0.16f,
         {{628.3f, 680.5f, "TOUCHES"},
          {812.7f, 680.5f, "CLAVIER"},
          {628.3f, 658.5f, "Courir"},
          {812.7f, 658.5f,
           "Fl\xC3\xA8"
           "ches"},
          {910.1f, 658.5f, "Croix, stick"},
          {628.3f, 636.5f,
           "Plein \xC3\xA9"
           "cran"}}},
        {"DejaVu 40 at 1, whole pixels", TEST_FONT_PATH, 40, 1, {{5, 500, "Glace"}, {300, 420, "\xC3\xA9t\xC3\xA9"}}},
        {"DejaVu 8 at 1, past a draw and onto further pages", TEST_FONT_PATH, 8, 1, long_lines},
    };
    for (const Together& c : cases) {
        const Font& font = font_of(c.font_path, c.size);
        const float colour[4] = {1, 0.9f, 0.5f, 1};
        expect_same_pixels(
            c.name, colour,
            [&] {
                for (const FastTextLine& line : c.lines) draw_text_fast(font, line.x, line.y, line.utf8, c.scale);
            },
            [&] { draw_text_fast_lines(font, c.lines, c.scale); }, 100);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(TextFast, ThePenEndsWhereTheMeasureSays) {
    open_test_window();
    const Font& font = font_of(GAME_FONT, 40);
    const std::string whole = "Ballon d\xC3\xA9gag\xC3\xA9 \xE4\xB8\xAD !", head = "Ballon d\xC3\xA9",
                      tail = "gag\xC3\xA9 \xE4\xB8\xAD !";
    for (float scale : {1.0f, 2.0f}) {
        float width = text_width_fast(font, head, scale);
        EXPECT_EQ(width, scale * text_width_fast(font, head, 1));
        clear_test_window();
        EXPECT_EQ(draw_text_fast(font, 50, 300, head, scale), width);
        draw_text_fast(font, 50 + width, 300, tail, scale);
        std::vector<Rgba> in_two = whole_window();
        clear_test_window();
        EXPECT_EQ(draw_text_fast(font, 50, 300, whole, scale), text_width_fast(font, whole, scale));
        PixelDifference d = compare_pixels(in_two, whole_window());
        EXPECT_EQ(d.pixels, 0) << "scale " << scale;
    }
    // The pen moves by the left bearings too, which text_width leaves out.
    float bearings = 0;
    const GlyphAtlas& atlas = glyph_atlas(font);
    for (char c : std::string("Ballon")) bearings += atlas.glyphs[static_cast<unsigned char>(c)].left;
    EXPECT_EQ(text_width_fast(font, "Ballon", 1), text_width(font, "Ballon", 1) + bearings);
    EXPECT_EQ(text_width_fast(font, "", 3), 0.0f);
    EXPECT_EQ(text_width_fast(font, "\n\x01\x0A", 1), 0.0f);  // codes 0-10 keep the pen, as in draw_text
}

TEST(TextFast, WhatTheFontCannotShowDrawsAVisibleReplacement) {
    open_test_window();
    // DejaVu has its own U+FFFD; the game's font does not, and gets a box.
    for (const std::string& path : {std::string(TEST_FONT_PATH), GAME_FONT}) {
        const Font& font = font_of(path, 40);
        float one = text_width_fast(font, "\xEF\xBF\xBD", 1);
        EXPECT_GT(one, 0) << path;
        clear_test_window();
        draw_text_fast(font, 100, 400, "\xEF\xBF\xBD", 1);
        std::vector<Rgba> replacement = read_pixels(100, 350, 100, 100);
        int lit = 0;
        for (const Rgba& p : replacement) lit += p.r > 128;
        EXPECT_GT(lit, 30) << path;
        // Code points neither face has (a Chinese character, a private-use one,
        // the last one) and invalid bytes: each one replacement.
        for (const char* other : {"\xE4\xB8\xAD", "\xEE\x80\x80", "\xF4\x8F\xBF\xBF", "\xC3", "\xFF", "\xE2\x82"}) {
            EXPECT_EQ(text_width_fast(font, other, 1), one) << path << " " << testing::PrintToString(other);
            clear_test_window();
            draw_text_fast(font, 100, 400, other, 1);
            EXPECT_EQ(compare_pixels(read_pixels(100, 350, 100, 100), replacement).pixels, 0)
                << path << " " << testing::PrintToString(other);
        }
        EXPECT_EQ(text_width_fast(font,
                                  "a\xC0\xAF"
                                  "b",
                                  1),
                  text_width_fast(font, "ab", 1) + 2 * one)
            << path;
        // U+00FF, which draw_text leaves empty, is the face's own glyph here.
        clear_test_window();
        draw_text_fast(font, 100, 400, "\xC3\xBF", 1);
        std::vector<Rgba> y_diaeresis = read_pixels(100, 350, 100, 100);
        EXPECT_GT(compare_pixels(y_diaeresis, replacement).pixels, 30) << path;
        EXPECT_GT(compare_pixels(y_diaeresis, std::vector<Rgba>(y_diaeresis.size(), Rgba{0, 0, 0, 255})).pixels, 20)
            << path;
    }
}

TEST(TextFast, LeavesTheStateAsItFoundIt) {
    open_test_window();
    const Font& font = font_of(GAME_FONT, 13);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(3, 4, 0);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_LESS, 0.5f);
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, font.textures['q']);
    glColor4f(0.5f, 1, 1, 1);
    glEnableClientState(GL_COLOR_ARRAY);
    GLfloat colours[4] = {1, 0, 0, 1};
    glColorPointer(4, GL_FLOAT, 0, colours);
    glMatrixMode(GL_TEXTURE);

    auto snapshot = [] {
        std::vector<float> s;
        GLenum ints[] = {GL_MATRIX_MODE,         GL_BLEND_SRC,          GL_BLEND_DST,
                         GL_ALPHA_TEST_FUNC,     GL_TEXTURE_BINDING_2D, GL_VERTEX_ARRAY,
                         GL_TEXTURE_COORD_ARRAY, GL_COLOR_ARRAY,        GL_COLOR_ARRAY_SIZE};
        for (GLenum name : ints) {
            GLint v = 0;
            glGetIntegerv(name, &v);
            s.push_back(float(v));
        }
        for (GLenum cap : {GLenum(GL_BLEND), GLenum(GL_ALPHA_TEST), GLenum(GL_TEXTURE_2D), GLenum(GL_LIGHTING)})
            s.push_back(glIsEnabled(cap));
        GLfloat f[16];
        for (GLenum name : {GLenum(GL_ALPHA_TEST_REF), GLenum(GL_CURRENT_COLOR), GLenum(GL_MODELVIEW_MATRIX),
                            GLenum(GL_PROJECTION_MATRIX)}) {
            glGetFloatv(name, f);
            s.insert(s.end(), f, f + (name == GL_ALPHA_TEST_REF ? 1 : name == GL_CURRENT_COLOR ? 4 : 16));
        }
        GLvoid* pointer = nullptr;
        glGetPointerv(GL_COLOR_ARRAY_POINTER, &pointer);
        s.push_back(float(reinterpret_cast<uintptr_t>(pointer) & 0xFFFF));
        return s;
    };
    std::vector<float> before = snapshot();
    draw_text_fast(font, 10, 10, "Oz \xC3\xA9t\xC3\xA9", 1);
    EXPECT_EQ(snapshot(), before);
    draw_text_fast_lines(font, {{10, 10, "Oz"}, {40, 30, "\xC3\xA9t\xC3\xA9"}}, 0.5f);
    EXPECT_EQ(snapshot(), before) << "lines";
    // Glyphs of further pages, rasterised as they come, then drawn again.
    for (int twice = 0; twice < 2; ++twice) {
        draw_text_fast(font, 10, 10, "Oz \xE2\x82\xAC \xC5\x93 \xCE\xB1\xD0\x96 \xC3\xA9", 1);
        EXPECT_EQ(snapshot(), before) << twice;
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    glDisableClientState(GL_COLOR_ARRAY);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_ALPHA_TEST);
}

TEST(TextFast, AFontNeverCreatedDrawsNothing) {
    open_test_window();
    Font font{};
    std::vector<Rgba> before = whole_window();
    EXPECT_EQ(draw_text_fast(font, 100, 100, "Glace \xC3\xA9t\xC3\xA9 \xFF", 1), 0.0f);
    EXPECT_EQ(text_width_fast(font, "Glace", 2), 0.0f);
    EXPECT_EQ(compare_pixels(before, whole_window()).pixels, 0);
    EXPECT_FALSE(glyph_atlas_made(font));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST(TextFast, TheAtlasIsMadeOnTheFastPathsFirstUseOnly) {
    open_test_window();
    Font font{};
    create_font(font, TEST_FONT_PATH, 21);
    draw_text(font, 10, 10, "Oz", 1);
    text_width(font, "Oz", 1);
    EXPECT_FALSE(glyph_atlas_made(font));
    text_width_fast(font, "Oz", 1);
    EXPECT_TRUE(glyph_atlas_made(font));
    const GlyphAtlas& atlas = glyph_atlas(font);
    ASSERT_NE(atlas.texture, 0u);
    EXPECT_TRUE(glIsTexture(atlas.texture));
    EXPECT_EQ(atlas.width & (atlas.width - 1), 0);
    EXPECT_EQ(atlas.height & (atlas.height - 1), 0);
    // The same atlas on later calls.
    EXPECT_EQ(&glyph_atlas(font), &atlas);
    glDeleteTextures(255, font.textures);
    glDeleteLists(font.list_base, FONT_LISTS);
    FT_Done_Face(font.face);
    FT_Done_FreeType(font.library);
}

std::string utf8_of(uint32_t code) {
    std::string text;
    append_utf8(text, code);
    return text;
}

// Draws one code point white at (x, y) and checks it against what FreeType
// renders for it at the font's size: every pixel of its bitmap, blended over
// black (coverage times coverage), and the pen moved by its bearing and
// advance. The number of pixels found lit.
int expect_freetype_glyph(const Font& font, uint32_t code, int x, int y) {
    std::string text = utf8_of(code);
    clear_test_window();
    glColor4f(1, 1, 1, 1);
    float pen = draw_text_fast(font, float(x), float(y), text, 1);
    std::vector<Rgba> drawn = read_pixels(0, 0, 1024, 768);
    EXPECT_EQ(FT_Load_Char(font.face, code, FT_LOAD_RENDER), 0);
    const FT_GlyphSlotRec& slot = *font.face->glyph;
    const FT_Bitmap& bitmap = slot.bitmap;
    EXPECT_EQ(pen, float(slot.bitmap_left + (slot.advance.x >> 6))) << std::hex << code;
    EXPECT_EQ(text_width_fast(font, text, 1), pen) << std::hex << code;
    int lit = 0, wrong = 0;
    for (int j = 0; j < int(bitmap.rows); ++j) {
        for (int i = 0; i < int(bitmap.width); ++i) {
            int v = bitmap.buffer[j * bitmap.pitch + i];
            int px = x + slot.bitmap_left + i, py = y + slot.bitmap_top - 1 - j;
            if (px < 0 || px >= 1024 || py < 0 || py >= 768) continue;
            int got = drawn[size_t(py) * 1024 + size_t(px)].r;
            wrong += std::abs(got - (v * v + 127) / 255) > 1;
            lit += got > 0;
        }
    }
    EXPECT_EQ(wrong, 0) << "U+" << std::hex << code;
    return lit;
}

TEST(TextFast, DrawsAndMeasuresEveryGlyphTheFaceHas) {
    open_test_window();
    struct Case {
        std::string path;
        int size;
        std::vector<uint32_t> codes;
    } cases[] = {
        // An arrow, the trade mark, the euro, oe, Greek, Cyrillic, Hebrew, an emoji.
        {TEST_FONT_PATH, 40, {0x2192, 0x2122, 0x20AC, 0x153, 0x3B1, 0x416, 0x5D0, 0x1F600}},
        {GAME_FONT, 40, {0x2122, 0x20AC, 0x153, 0x3B1, 0x416}},
        {TEST_FONT_PATH, 13, {0x141, 0x2192, 0x3A9}},
        {GAME_FONT, 80, {0x20AC, 0x152}},
    };
    for (const Case& c : cases) {
        const Font& font = font_of(c.path, c.size);
        const GlyphAtlas& atlas = glyph_atlas(font);
        for (uint32_t code : c.codes) {
            EXPECT_GT(expect_freetype_glyph(font, code, 300, 400), 10) << c.path << " U+" << std::hex << code;
            const AtlasGlyph& g = atlas_glyph(atlas, code);
            EXPECT_GE(g.page, 1u);
            EXPECT_NE(atlas_page_texture(atlas, g.page), 0u);
        }
    }
}

// Every code point from U+0100 to U+05FF that DejaVu has, as one text.
std::string many_scripts(const Font& font) {
    std::string text;
    for (uint32_t code = 0x100; code < 0x600; ++code)
        if (FT_Get_Char_Index(font.face, code) != 0) append_utf8(text, code);
    return text;
}

TEST(TextFast, MoreGlyphsThanAPageHoldsFillFurtherPages) {
    open_test_window();
    const Font& font = font_of(TEST_FONT_PATH, 80);
    const GlyphAtlas& atlas = glyph_atlas(font);
    std::string text = many_scripts(font);
    float whole = text_width_fast(font, text, 1);
    EXPECT_GE(atlas_page_count(atlas), 3u);
    // Glyph by glyph, the pen moves as in one text; and each page's glyphs
    // are the face's.
    float sum = 0;
    for (const char *p = text.data(), *end = p + text.size(); p < end;) {
        const char* start = p;
        next_code_point(p, end);
        sum += text_width_fast(font, std::string(start, p), 1);
    }
    EXPECT_EQ(sum, whole);
    std::vector<bool> checked(atlas_page_count(atlas));
    for (uint32_t code = 0x100; code < 0x600; ++code) {
        if (FT_Get_Char_Index(font.face, code) == 0) continue;
        uint32_t page = atlas_glyph(atlas, code).page;
        if (page >= checked.size() || checked[page] || atlas_glyph(atlas, code).width < 20) continue;
        checked[page] = true;
        expect_freetype_glyph(font, code, 300, 400);
    }
    clear_test_window();
    draw_text_fast(font, 0, 300, text, 1);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    // Latin-1 text keeps the pixels of draw_text.
    const std::string line = "Glaciball : \xE9t\xE9 comme hiver, \xC0 bient\xF4t !";
    clear_test_window();
    draw_text(font, 10, 300, line, 1);
    std::vector<Rgba> lists = whole_window();
    clear_test_window();
    draw_text_fast(font, 10, 300, latin1_to_utf8(line), 1);
    EXPECT_EQ(compare_pixels(lists, whole_window()).pixels, 0);
}

TEST(TextFast, ThePagesStopAtTheirBound) {
    open_test_window();
    // At size 200 a page of the largest side holds few glyphs: the bound comes
    // long before the face's glyphs run out, and the rest draw the replacement.
    const Font& font = font_of(TEST_FONT_PATH, 200);
    const GlyphAtlas& atlas = glyph_atlas(font);
    text_width_fast(font, many_scripts(font), 1);
    uint32_t pages = atlas_page_count(atlas);
    int64_t page_texels = 0;
    GLint side = 0;
    glBindTexture(GL_TEXTURE_2D, atlas_page_texture(atlas, 1));
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &side);
    glBindTexture(GL_TEXTURE_2D, 0);
    page_texels = int64_t(side) * side;
    EXPECT_EQ(int64_t(pages - 1), ATLAS_PAGE_TEXELS / page_texels);
    const AtlasGlyph& last = atlas_glyph(atlas, 0x5EA);  // Hebrew tav, late in the text
    EXPECT_EQ(last.s0, atlas.glyphs[ATLAS_REPLACEMENT].s0);
    EXPECT_EQ(last.page, 0u);
}

// The program's memory in use: its resident pages; under AddressSanitizer,
// whose quarantine keeps what is freed resident a while, the bytes its heap
// holds (the GL driver's textures and buffers among them).
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();  // the sanitizer's runtime
#endif
long memory_in_use_kb() {
#if defined(__SANITIZE_ADDRESS__)
    return long(__sanitizer_get_current_allocated_bytes() / 1024);
#else
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
#endif
}

// Hostile amounts of text: each case draws 16 MB of text (below the window,
// where the GL draws nothing) and the program's memory in use must stay
// within the case's bound of what it was after a first, small text.
TEST(TextFast, SixteenMegabytesOfDistinctTextKeepMemoryFlat) {
    open_test_window();
    const Font& font = font_of(TEST_FONT_PATH, 13);
    const size_t TOTAL = size_t(16) << 20;
    struct Case {
        const char* name;
        size_t line_bytes;                   // each text drawn
        void (*fill)(std::string&, size_t);  // the next distinct text
        long bound_kb;
    } cases[] = {
        // Each line a number of its own, then letters and accents.
        {"Latin-1 lines of 64 KB", 64 << 10,
         [](std::string& t, size_t n) {
             static unsigned counter = 0;
             const char pattern[] = "Ligne \xC3\xA9t\xC3\xA9 ";
             t.resize(n);
             for (size_t i = 0; i < n; ++i) t[i] = pattern[i % (sizeof pattern - 1)];
             std::snprintf(&t[0], n, "%08u", counter++);
             t[8] = ' ';
         },
         8 << 10},
        {"one line of 16 MB", TOTAL,
         [](std::string& t, size_t n) {
             t.resize(n);
             for (size_t i = 0; i < n; ++i) t[i] = char('a' + i % 26);
         },
         8 << 10},
        {"invalid bytes only", 64 << 10,
         [](std::string& t, size_t n) {
             static uint32_t state = 7;
             t.resize(n);
             for (char& c : t) {
                 state ^= state << 13, state ^= state >> 17, state ^= state << 5;  // xorshift
                 // A stray continuation byte, or a lead byte no sequence has.
                 c = char((state & 0x100) ? 0x80 | (state & 0x3F) : 0xF5 + state % 11);
             }
         },
         8 << 10},
        // Every code point the face has is made once: the pages' bound holds.
        {"random code points of every plane", 64 << 10,
         [](std::string& t, size_t n) {
             static uint32_t state = 11;
             t.clear();
             while (t.size() + 4 <= n) {
                 state ^= state << 13, state ^= state >> 17, state ^= state << 5;
                 append_utf8(t, state % 0x110000);
             }
         },
         (8 << 10) + long(ATLAS_PAGE_TEXELS * 4 / 1024)},
    };
    for (const Case& c : cases) {
        std::string text;
        c.fill(text, c.line_bytes);
        draw_text_fast(font, 0, -100, text.substr(0, 1000), 1);
        glFinish();
        long before = memory_in_use_kb();
        for (size_t drawn = 0; drawn < TOTAL; drawn += c.line_bytes) {
            c.fill(text, c.line_bytes);
            draw_text_fast(font, 0, -100, text, 1);
        }
        glFinish();
        long grown = memory_in_use_kb() - before;
        EXPECT_LT(grown, c.bound_kb) << c.name;
        std::printf("%s: memory in use %+ld KB after 16 MB of text\n", c.name, grown);
    }
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
