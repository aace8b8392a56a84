// Picture files of every kind into textures and Image records, read back from GL.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/window.h"
#include "media/image.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

// Writes small picture files into a temporary folder, or takes stored fixtures, loads them, and
// compares the sizes, internal format and texel bytes read back from GL with literal values. Each
// test opens the window first, because creating and reading textures both need a current GL
// context. The LoadTexture tests go through load(), which gathers the loader's out-parameters into
// one Loaded value. The later tests check the same decoding through Image records and through the
// shared image_table, whose used slots must be emptied at the end.
struct Loaded {
    uint32_t texture = 0;
    int32_t width = 0, height = 0;
};

Loaded load(const std::string& path, bool blend) {
    Loaded l;
    image_loader.load_texture(path, l.texture, l.width, l.height, blend);
    return l;
}

// Appends value by value, so zeros stay in the string; a plain literal converted to std::string
// would stop at the first one. Values above 127 keep their bit pattern: 255 becomes the byte 0xFF.
std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += char(v);
    return s;
}

// Gives the expected texels the type texture_bytes returns, so a whole picture is compared in one
// EXPECT_EQ.
std::vector<uint8_t> u8(std::initializer_list<int> values) {
    std::vector<uint8_t> v;
    for (int x : values) v.push_back(uint8_t(x));
    return v;
}

TEST(LoadTexture, BmpByExtensionInAnyCase) {
    open_test_window();
    TempDir dir;
    // Only exact black is keyed out: 0,0,0 comes back with alpha 0, while 0,0,1 stays opaque. The
    // unequal channels of 9,8,7 would show up a swap of red and blue.
    std::string bmp = bmp_file(3, 1, {{0, 0, 0}, {9, 8, 7}, {0, 0, 1}});
    // SDL_image would also decode these files, but only as opaque RGB.
    for (const char* name : {"p.bmp", "P.BMP", "p.Bmp"}) {
        dir.write(name, bmp);
        Loaded keyed = load(dir.file(name), true);
        EXPECT_EQ(keyed.width, 3) << name;
        EXPECT_EQ(keyed.height, 1) << name;
        EXPECT_EQ(texture_level_value(keyed.texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA8) << name;
        EXPECT_EQ(texture_bytes(keyed.texture, GL_RGBA, 4), u8({0, 0, 0, 0, 9, 8, 7, 255, 0, 0, 1, 255})) << name;
        // The same file without blending gets a texture with no alpha channel, so its black pixel
        // stays visible.
        Loaded plain = load(dir.file(name), false);
        EXPECT_EQ(texture_level_value(plain.texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB8) << name;
    }
}

TEST(LoadTexture, PngBecomesRgbaWhateverItsLayout) {
    open_test_window();
    TempDir dir;
    // The samples are laid out as the colour type says, and a palette is a run of RGB triples. The
    // transparency bytes are alphas for the first palette entries; entries beyond them are opaque.
    // In palette_keyed, {255, 0} leaves entries 0 and 2 opaque and clears entry 1, whose green
    // comes back as 0,0,0,0, whereas the clear pixel in rgba.png keeps its blue.
    struct Case {
        const char* name;
        int width, height, colour_type;
        std::string samples, palette, transparency;
        std::vector<uint8_t> rgba;
    } cases[] = {
        {"rgba.png", 3, 2, PNG_RGBA,
         bytes({255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 250, 251, 252, 253}), "", "",
         u8({255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 250, 251, 252, 253})},
        {"upper.PNG", 1, 2, PNG_RGBA, bytes({1, 2, 3, 4, 5, 6, 7, 8}), "", "", u8({1, 2, 3, 4, 5, 6, 7, 8})},
        {"rgb.png", 3, 1, PNG_RGB, bytes({10, 20, 30, 40, 50, 60, 70, 80, 90}), "", "",
         u8({10, 20, 30, 255, 40, 50, 60, 255, 70, 80, 90, 255})},
        {"grey.png", 3, 1, PNG_GREY, bytes({0, 128, 255}), "", "",
         u8({0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 255})},
        {"grey_alpha.png", 2, 1, PNG_GREY_ALPHA, bytes({100, 0, 200, 128}), "", "",
         u8({100, 100, 100, 0, 200, 200, 200, 128})},
        {"palette.png", 3, 1, PNG_PALETTE, bytes({2, 0, 1}), bytes({255, 0, 0, 0, 255, 0, 0, 0, 255}), "",
         u8({0, 0, 255, 255, 255, 0, 0, 255, 0, 255, 0, 255})},
        {"palette_keyed.png", 3, 1, PNG_PALETTE, bytes({2, 0, 1}), bytes({255, 0, 0, 0, 255, 0, 0, 0, 255}),
         bytes({255, 0}), u8({0, 0, 255, 255, 255, 0, 0, 255, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        dir.write(c.name, png_file(c.width, c.height, c.colour_type, c.samples, c.palette, c.transparency));
        // Blend is false here, yet RGBA is expected below: for a PNG the flag does not take the
        // alpha channel away.
        Loaded l = load(dir.file(c.name), false);
        EXPECT_EQ(l.width, c.width) << c.name;
        EXPECT_EQ(l.height, c.height) << c.name;
        EXPECT_EQ(texture_level_value(l.texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA8) << c.name;
        EXPECT_EQ(texture_bytes(l.texture, GL_RGBA, 4), c.rgba) << c.name;
    }
}

TEST(LoadTexture, OtherExtensionsBecomeRgbRowsAsLaidOut) {
    open_test_window();
    TempDir dir;
    // SDL_image goes by the content and the loader by the extension, so PNG
    // bytes under a .jpg name give exact colours on the RGB path; 3 pixels a
    // row make rows of 9 bytes, which SDL pads to 12.
    std::string rgba = bytes(
        {1, 2, 3, 255, 4, 5, 6, 0, 7, 8, 9, 128, 10, 11, 12, 255, 13, 14, 15, 255, 16, 17, 18, 255});
    dir.write("odd.jpg", png_file(3, 2, PNG_RGBA, rgba));
    // The reverse of the PNG case: blend is true, but this path still drops alpha, so the pixels
    // with alpha 0 and 128 keep just their colours.
    Loaded l = load(dir.file("odd.jpg"), true);
    EXPECT_EQ(texture_level_value(l.texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB8);
    // The value 10 must follow 9 directly. Were the padding taken for pixels, the second row would
    // start with filler bytes.
    EXPECT_EQ(texture_bytes(l.texture, GL_RGB, 3), u8({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
}

// Every pixel of a 5 x 16 JPEG fixture: the upper 8 rows one colour, the lower 8 another.
void expect_two_bands(const std::vector<uint8_t>& rgb, Rgb upper, Rgb lower, const std::string& name) {
    // A wrong size leaves this helper before the indexing below can run past the end; the caller
    // still goes on to its next fixture.
    ASSERT_EQ(rgb.size(), 5u * 16u * 3u) << name;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Rows are tightly packed, three bytes a pixel: x = 2, y = 8 starts at (8 * 5 + 2) * 3
            // = 126, in the lower band.
            const uint8_t* p = &rgb[size_t(y * 5 + x) * 3];
            Rgb want = y < 8 ? upper : lower;
            // JPEG is lossy, so each channel may be off by up to 12.
            EXPECT_NEAR(p[0], want.r, 12) << name << " at " << x << "," << y;
            EXPECT_NEAR(p[1], want.g, 12) << name << " at " << x << "," << y;
            EXPECT_NEAR(p[2], want.b, 12) << name << " at " << x << "," << y;
        }
    }
}

TEST(LoadTexture, JpegTopRowFirstInRealColours) {
    open_test_window();
    TempDir dir;
    // The same bytes under an upper-case extension must decode to the same picture.
    dir.write("UPPER.JPG", read_file_bytes(fixture_path("red_over_blue.jpg")));
    struct Case {
        std::string path;
        Rgb upper, lower;
    } cases[] = {
        {fixture_path("red_over_blue.jpg"), {255, 0, 0}, {0, 0, 255}},
        {dir.file("UPPER.JPG"), {255, 0, 0}, {0, 0, 255}},
        {fixture_path("grey.jpg"), {255, 255, 255}, {64, 64, 64}},
        {fixture_path("cmyk.jpg"), {255, 0, 0}, {0, 0, 255}},  // four channels
    };
    for (const Case& c : cases) {
        Loaded l = load(c.path, false);
        EXPECT_EQ(l.width, 5) << c.path;
        EXPECT_EQ(l.height, 16) << c.path;
        EXPECT_EQ(texture_level_value(l.texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB8) << c.path;
        expect_two_bands(texture_bytes(l.texture, GL_RGB, 3), c.upper, c.lower, c.path);
    }
}

TEST(LoadImage, FillsTheRecordAndKeepsTheBlendFlag) {
    open_test_window();
    Image jpeg{};
    load_image(jpeg, fixture_path("red_over_blue.jpg"), true);  // blend plays no part in decoding
    EXPECT_NE(jpeg.texture, 0u);
    EXPECT_EQ(jpeg.width, 5);
    EXPECT_EQ(jpeg.height, 16);
    // The record keeps the flag as it was passed, even though the JPEG's texture has no alpha to
    // blend with.
    EXPECT_EQ(jpeg.blend, 1);
    EXPECT_EQ(texture_level_value(jpeg.texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB8);
    TempDir dir;
    dir.write("ball.bmp", bmp_file(2, 1, {{0, 0, 0}, {1, 1, 1}}));
    Image bmp{};
    load_image(bmp, dir.file("ball.bmp"), false);
    EXPECT_EQ(bmp.blend, 0);
    EXPECT_EQ(bmp.width, 2);
    EXPECT_EQ(bmp.height, 1);
    EXPECT_EQ(texture_level_value(bmp.texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB8);
}

TEST(LoadImageSlot, EachSlotGetsItsOwnTexture) {
    open_test_window();
    TempDir dir;
    dir.write("p.bmp", bmp_file(2, 1, {{5, 5, 5}, {0, 0, 0}}));
    window_size.load_image_slot(dir.file("p.bmp"), 3, true);
    window_size.load_image_slot(dir.file("p.bmp"), 1999, true);
    // The loader is called on window_size, but its result lands in the global image_table at the
    // slot's index.
    EXPECT_EQ(image_table[3].width, 2);
    EXPECT_EQ(image_table[3].blend, 1);
    EXPECT_EQ(image_table[1999].height, 1);
    EXPECT_NE(image_table[3].texture, image_table[1999].texture);
    // Replacing one slot's picture leaves the other's texture as it was.
    dir.write("q.bmp", bmp_file(1, 1, {{9, 9, 9}}));
    window_size.load_image_slot(dir.file("q.bmp"), 3, false);
    EXPECT_EQ(image_table[3].width, 1);
    // Still the two pixels of p.bmp, with the black one transparent because that slot was loaded
    // with blend true.
    EXPECT_EQ(texture_bytes(image_table[1999].texture, GL_RGBA, 4), u8({5, 5, 5, 255, 0, 0, 0, 0}));
    // The table is shared by the suite: leave both slots empty again.
    for (int slot : {3, 1999}) {
        // Delete first: clearing the record loses the texture's name, and with it the means to
        // free the texture.
        glDeleteTextures(1, &image_table[slot].texture);
        image_table[slot] = Image{};
    }
}

}  // namespace
