// Frame sets from real picture files: the stills and the numbered frames in
// their entries, black made transparent in BMP files.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "media/frame_set.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

// A 2 x 1 BMP: a black pixel, then a pixel of grey level 'level'.
std::string marked_bmp(uint8_t level) { return bmp_file(2, 1, {{0, 0, 0}, {level, level, level}}); }

// The RGBA bytes of the texture's second pixel and the first pixel's alpha.
std::pair<int, int> mark_and_black_alpha(uint32_t texture) {
    std::vector<uint8_t> rgba = texture_bytes(texture, GL_RGBA, 4);
    if (rgba.size() < 8) return {-1, -1};
    return {rgba[4], rgba[3]};
}

TEST(FrameSet, StillsThenNumberedFramesWithBlackTransparent) {
    open_test_window();
    TempDir dir;
    dir.write("stand.bmp", marked_bmp(200));
    dir.write("jump.bmp", marked_bmp(201));
    for (int i = 1; i <= 12; ++i) dir.write("Anim/walk" + std::to_string(i) + ".bmp", marked_bmp(uint8_t(i)));
    for (int count : {3, 12, 0}) {
        FrameSet set{};
        const uint32_t UNTOUCHED = 0xDEAD;
        std::fill(set.textures, set.textures + FRAME_SET_TEXTURES, UNTOUCHED);
        load_frame_set(set, dir.file("stand.bmp"), dir.file("jump.bmp"), dir.file("Anim/walk"), count);
        EXPECT_EQ(set.frame_total, count);
        EXPECT_EQ(mark_and_black_alpha(set.textures[0]), std::make_pair(200, 0));
        EXPECT_EQ(mark_and_black_alpha(set.textures[1]), std::make_pair(201, 0));
        for (int i = 1; i <= count; ++i)
            EXPECT_EQ(mark_and_black_alpha(set.textures[i + 1]), std::make_pair(i, 0)) << "frame " << i;
        for (int i = count + 2; i < FRAME_SET_TEXTURES; ++i) EXPECT_EQ(set.textures[i], UNTOUCHED) << i;
    }
}

TEST(FrameSet, FiftyFramesFillTheTable) {
    open_test_window();
    TempDir dir;
    dir.write("still.png", png_file(1, 1, PNG_RGBA, std::string("\x10\x20\x30\xFF", 4)));
    for (int i = 1; i <= FRAME_SET_MAX_FRAMES; ++i) dir.write("f" + std::to_string(i) + ".bmp", marked_bmp(uint8_t(i)));
    FrameSet set{};
    load_frame_set(set, dir.file("still.png"), dir.file("still.png"), dir.file("f"), FRAME_SET_MAX_FRAMES);
    EXPECT_EQ(set.frame_total, 50);
    EXPECT_EQ(texture_bytes(set.textures[0], GL_RGBA, 4), (std::vector<uint8_t>{0x10, 0x20, 0x30, 0xFF}));
    EXPECT_EQ(mark_and_black_alpha(set.textures[FRAME_SET_TEXTURES - 1]), std::make_pair(50, 0));
}

}  // namespace
