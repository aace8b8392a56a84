// The game's start-up loading, from a folder of small stand-in assets.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "game/start_up.h"
#include "media/font.h"
#include "media/image.h"
#include "tests/support/fatal_check.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

// Every BMP gets its own size, so each slot shows which file it holds.
struct StandIn {
    const char* name;
    int width, height;
};
const StandIn BMPS[] = {{"PA1", 1, 1}, {"PA2", 2, 1}, {"PA3", 3, 1}, {"PA4", 4, 1},   {"PT1", 1, 2},
                        {"PT2", 2, 2}, {"PT3", 3, 2}, {"PT4", 4, 2}, {"Ballon", 5, 5}};

void write_assets(const TempDir& dir) {
    for (const StandIn& s : BMPS)
        dir.write(std::string("Images/") + s.name + ".bmp",
                  bmp_file(s.width, s.height, std::vector<Rgb>(size_t(s.width * s.height), Rgb{1, 2, 3})));
    dir.write("Images/Terrain.jpg", read_file_bytes(fixture_path("red_over_blue.jpg")));
    dir.write("Images/Pitchora_images/HL2.jpg", png_file(2, 3, PNG_RGB, std::string(18, '\x40')));
    dir.write("Images/KG.ttf", read_file_bytes(TEST_FONT_PATH));
}

TEST(StartUp, LoadsEveryPictureIntoItsSlotAndBothFonts) {
    open_test_window();
    TempDir dir;
    write_assets(dir);
    {
        InDirectory in(dir.path);
        load_game_assets();
    }
    struct Slot {
        int slot, width, height, blend;
    } slots[] = {
        // clang-format off
        {1, 1, 1, 1},   {2, 2, 1, 1},  {3, 2, 1, 1},  {4, 3, 1, 1},  {5, 3, 1, 1},   {6, 4, 1, 1},
        {7, 1, 2, 1},   {8, 2, 2, 1},  {9, 2, 2, 1},  {10, 3, 2, 1}, {11, 3, 2, 1},  {12, 4, 2, 1},
        {13, 5, 16, 0}, {14, 5, 5, 1}, {20, 2, 3, 0},
        // clang-format on
    };
    for (const Slot& s : slots) {
        const Image& image = image_table[s.slot];
        EXPECT_TRUE(glIsTexture(image.texture)) << s.slot;
        EXPECT_EQ(image.width, s.width) << s.slot;
        EXPECT_EQ(image.height, s.height) << s.slot;
        EXPECT_EQ(image.blend, s.blend) << s.slot;
    }
    for (int slot : {0, 15, 16, 17, 18, 19, 21, 1999}) EXPECT_EQ(image_table[slot].texture, 0u) << slot;
    // A file shown in two slots gives each slot a texture of its own.
    EXPECT_NE(image_table[2].texture, image_table[3].texture);
    EXPECT_NE(image_table[10].texture, image_table[11].texture);

    EXPECT_EQ(&small_font, &font_table[1]);
    EXPECT_EQ(&large_font, &font_table[2]);
    EXPECT_EQ(small_font.size, 40);
    EXPECT_EQ(large_font.size, 80);
    EXPECT_NEAR(large_font.advances['M'], 2 * small_font.advances['M'], 1);
    EXPECT_EQ(font_table[0].face, nullptr);
    EXPECT_EQ(font_table[3].face, nullptr);
    // Mesa hands out texture names in increasing order, which shows the loading order.
    std::vector<uint32_t> in_order = {image_table[13].texture, image_table[14].texture, small_font.textures[11],
                                      large_font.textures[11]};
    for (int slot = 1; slot <= 12; ++slot) in_order.push_back(image_table[slot].texture);
    in_order.push_back(image_table[20].texture);
    for (size_t i = 1; i < in_order.size(); ++i) EXPECT_LT(in_order[i - 1], in_order[i]) << i;
}

}  // namespace
