// The BMP reader and the three BMP-to-texture operations, read back from GL.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "media/image.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

// Distinct colours with no zero channel, so a byte read from the wrong place shows.
std::vector<Rgb> numbered_pixels(int count) {
    std::vector<Rgb> pixels;
    // The largest picture here has 35 pixels. Red passes 255 and wraps (i = 27 gives 263, stored
    // as 7), while green falls to 12 and blue rises to 173, so no channel reaches 0. Check this
    // again before using a much larger count.
    for (int i = 0; i < count; ++i) pixels.push_back({uint8_t(20 + 9 * i), uint8_t(250 - 7 * i), uint8_t(3 + 5 * i)});
    return pixels;
}

// Pixel lists run top row first with red before green and blue, the order in which the textures
// are read back. A BMP normally stores its bottom row first and blue first, so a missed flip or
// swap shows in the comparison.
std::vector<uint8_t> rgb_bytes(const std::vector<Rgb>& pixels) {
    std::vector<uint8_t> bytes;
    for (const Rgb& p : pixels) bytes.insert(bytes.end(), {p.r, p.g, p.b});
    return bytes;
}

uint32_t plain_texture(const TempDir& dir, const std::string& file) {
    uint32_t texture = 0;
    image_loader.bmp_to_texture(dir.file(file), texture);
    return texture;
}

TEST(BmpTexture, RowsSkipTheirFillerAndComeTopRowFirst) {
    open_test_window();
    TempDir dir;
    // Rows of 9 + 3, 12 + 0, 6 + 2, 3 + 1 and 15 + 1 bytes; odd widths also
    // prove that the upload does not expect rows padded to 4 bytes.
    const int sizes[][2] = {{3, 2}, {4, 2}, {2, 2}, {1, 3}, {5, 1}, {7, 5}};
    for (const auto& size : sizes) {
        int w = size[0], h = size[1];
        std::vector<Rgb> pixels = numbered_pixels(w * h);
        dir.write("p.bmp", bmp_file(w, h, pixels));
        uint32_t texture = plain_texture(dir, "p.bmp");
        EXPECT_EQ(texture_level_value(texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGB8) << w << "x" << h;
        EXPECT_EQ(texture_level_value(texture, GL_TEXTURE_WIDTH), w);
        EXPECT_EQ(texture_level_value(texture, GL_TEXTURE_HEIGHT), h);
        // Filler taken for pixels would show here: in the 3 x 2 picture the 3 filler bytes would
        // push the second row along by a whole pixel.
        EXPECT_EQ(texture_bytes(texture, GL_RGB, 3), rgb_bytes(pixels)) << w << "x" << h;
    }
}

TEST(BmpTexture, NearestFiltersAndTheUnpackStatePutBack) {
    open_test_window();
    TempDir dir;
    dir.write("p.bmp", bmp_file(2, 2, numbered_pixels(4)));
    uint32_t texture = plain_texture(dir, "p.bmp");
    GLint mag = 0, min = 0;
    // This asks about the bound texture, so it relies on the load having left the new one bound,
    // which the binding check below confirms.
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
    EXPECT_EQ(mag, GL_NEAREST);
    EXPECT_EQ(min, GL_NEAREST);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(GLuint(bound), texture);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // 4 is GL's initial value. Left at another alignment, later uploads that count on padded rows
    // would be read askew.
    EXPECT_EQ(alignment, 4);  // put back after the upload
}

TEST(BmpTexture, AlphaRules) {
    open_test_window();
    TempDir dir;
    // The three pixels with a single channel at 1 check each channel in turn: a key that
    // overlooked one of them would make that pixel transparent.
    const std::vector<Rgb> pixels = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {255, 255, 255}, {10, 200, 30}};
    dir.write("a.bmp", bmp_file(3, 2, pixels));
    struct Case {
        const char* name;
        // A pointer to member, so that both operations run through the same loop on the same
        // picture.
        void (ImageLoader::*make)(const std::string&, uint32_t&);
        std::vector<uint8_t> alphas;
    } cases[] = {
        {"keyed: only pure black is transparent", &ImageLoader::bmp_to_texture_keyed, {0, 255, 255, 255, 255, 255}},
        {"glow: the brightest channel", &ImageLoader::bmp_to_texture_glow, {0, 1, 1, 1, 255, 200}},
    };
    for (const Case& c : cases) {
        uint32_t texture = 0;
        (image_loader.*c.make)(dir.file("a.bmp"), texture);
        EXPECT_EQ(texture_level_value(texture, GL_TEXTURE_INTERNAL_FORMAT), GL_RGBA8) << c.name;
        std::vector<uint8_t> expected;
        // The colours are expected unchanged under either rule; only the alpha differs. The last
        // pixel (10, 200, 30) gets 255 when keyed and 200 as glow.
        for (size_t i = 0; i < pixels.size(); ++i)
            expected.insert(expected.end(), {pixels[i].r, pixels[i].g, pixels[i].b, c.alphas[i]});
        EXPECT_EQ(texture_bytes(texture, GL_RGBA, 4), expected) << c.name;
    }
}

TEST(BmpTexture, HeaderFieldsBeyondTheSizeAreIgnored) {
    open_test_window();
    TempDir dir;
    std::vector<Rgb> pixels = numbered_pixels(6);
    // If the 32 were believed, pixels would be taken 4 bytes apart and the colours would slide
    // from the second pixel on.
    dir.write("32.bmp", bmp_file(3, 2, pixels, 32));  // says 32 bits, holds 24-bit rows
    EXPECT_EQ(texture_bytes(plain_texture(dir, "32.bmp"), GL_RGB, 3), rgb_bytes(pixels));
}

TEST(BmpReader, PixelsAndSizeWithoutGl) {
    TempDir dir;
    std::vector<Rgb> pixels = numbered_pixels(15);
    dir.write("p.bmp", bmp_file(5, 3, pixels));
    uint8_t* buffer = nullptr;
    int32_t w = 0, h = 0;
    image_loader.read_bmp_pixels(dir.file("p.bmp"), buffer, w, h, 3);
    // An assertion that ends the test, as the comparison below reads through the pointer.
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    // 5 * 3 * 3 = 45 bytes: the filler byte that ends each 15-byte row in the file must not be in
    // the buffer.
    EXPECT_EQ(std::vector<uint8_t>(buffer, buffer + 45), rgb_bytes(pixels));
    // The caller owns the buffer and releases it with free, so the reader has to allocate it with
    // malloc, not new.
    std::free(buffer);
    image_loader.read_bmp_size(dir.file("p.bmp"), w, h);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    dir.write("short.bmp", "BM");
    // w and h still hold 5 and 3 from the call before, so the zeros show that they are written
    // even when the file ends after two bytes.
    image_loader.read_bmp_size(dir.file("short.bmp"), w, h);  // missing fields read as 0
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST(BmpReader, FlipRowsReversesRowsOfAnyPixelWidth) {
    uint8_t* pixels = static_cast<uint8_t*>(std::malloc(2 * 3 * 4));
    for (int i = 0; i < 24; ++i) pixels[i] = uint8_t(i);
    // Two pixels of 4 bytes make rows of 8. The first and last rows change places and the middle
    // one of the three stays, with the bytes inside each row in their old order.
    image_loader.flip_rows(pixels, 2, 3, 4);
    std::vector<uint8_t> expected = {16, 17, 18, 19, 20, 21, 22, 23, 8, 9, 10, 11,
                                     12, 13, 14, 15, 0,  1,  2,  3,  4, 5, 6,  7};
    EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + 24), expected);
    std::free(pixels);
}

}  // namespace
