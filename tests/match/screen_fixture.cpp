// screen_fixture.cpp: plain pictures into the game's image slots and the game's font.
#include "tests/match/screen_fixture.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "media/font.h"
#include "media/image.h"

namespace {

void fill_slot(int slot, int width, int height, Rgba colour, bool blend) {
    std::vector<Rgba> texels(size_t(width * height), colour);
    Image& image = image_table[slot];
    glGenTextures(1, &image.texture);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    // The default minifying filter expects mipmaps, and with level 0 alone the texture would be
    // incomplete and not be drawn.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    image.width = width;
    image.height = height;
    image.blend = blend ? 1 : 0;
}

// A difference of 40 still counts and 41 does not: for 255, down to 215.
bool near(uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= 40; }

}  // namespace

void ScreenTest::SetUp() {
    MatchTest::SetUp();  // empties the image slots with the rest of the framework's records
    static bool loaded = false;
    static Image filled[IMAGE_SLOTS];  // the slots as first filled, put back for every test
    open_test_window();
    // Textures and fonts are made once, by the first test to get here.
    if (!loaded) {
        for (int slot = 1; slot <= 12; ++slot) fill_slot(slot, 128, 128, PLAYER_COLOUR, true);
        fill_slot(13, 1024, 768, PITCH_COLOUR, false);
        fill_slot(14, 128, 128, BALL_COLOUR, true);
        fill_slot(20, 512, 384, BACKDROP_COLOUR, false);
        const std::string font = std::string(GLACIBALL_SOURCE_DIR) + "/Images/KG.ttf";
        create_font(small_font, font, 40);
        create_font(large_font, font, 80);
        std::copy(std::begin(image_table), std::end(image_table), std::begin(filled));
        loaded = true;
    }
    // This copies the slots' records, not the pictures: the textures live in the GL context, which
    // must stay the same from test to test.
    std::copy(std::begin(filled), std::end(filled), std::begin(image_table));
    clear_test_window();
}

void expect_match_banner(bool shown, const std::string& name) {
    // A shown banner needs more than 1000 of the band's 1024 * 160 pixels, so a few stray ones do
    // not pass for it; a hidden one allows none.
    int yellow = count_pixels(0, 500, 1024, 660, {255, 255, 0, 255});
    if (shown)
        EXPECT_GT(yellow, 1000) << name;
    else
        EXPECT_EQ(yellow, 0) << name;
}

// x1 and y1 are left out, so 0 to 1024 is 1024 columns. Alpha is not compared.
int count_pixels(int x0, int y0, int x1, int y1, Rgba colour) {
    int n = 0;
    for (const Rgba& p : read_pixels(x0, y0, x1 - x0, y1 - y0)) {
        if (near(p.r, colour.r) && near(p.g, colour.g) && near(p.b, colour.b)) ++n;
    }
    return n;
}

std::vector<Rgba> read_screen() { return read_pixels(0, 0, SCREEN_W, SCREEN_H); }
