// The shipped pitch and title pictures under the game's own texts, read back
// from the real GL window: the score plate labels each count right above its
// digits (J1 and J2 while two play), and the title's keys plate stands clear
// of every drawn text, writes the bindings in effect and looks the same
// through the glyph atlas as through the display lists.
#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "match/controls.h"
#include "match/keys_plate.h"
#include "match/match_frame.h"
#include "match/phases.h"
#include "match/second_player.h"
#include "media/glyph_atlas.h"
#include "media/image.h"
#include "media/sprite.h"
#include "tests/match/screen_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

const int W = SCREEN_W, H = SCREEN_H;
const int PITCH_SLOT = 13, BACKDROP_SLOT = 20;

bool differs(const Rgba& a, const Rgba& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90;
}

// The real pitch and backdrop in their slots for the test, the plain ones back after.
struct PictureTexts : ScreenTest {
    Image saved_pitch{}, saved_backdrop{};

    void SetUp() override {
        ScreenTest::SetUp();
        saved_pitch = image_table[PITCH_SLOT];
        saved_backdrop = image_table[BACKDROP_SLOT];
        const std::string images = std::string(GLACIBALL_SOURCE_DIR) + "/Images/";
        load_image(image_table[PITCH_SLOT], images + "Terrain.jpg", false);
        load_image(image_table[BACKDROP_SLOT], images + "Pitchora_images/HL2.jpg", false);
    }
    void TearDown() override {
        glDeleteTextures(1, &image_table[PITCH_SLOT].texture);
        glDeleteTextures(1, &image_table[BACKDROP_SLOT].texture);
        image_table[PITCH_SLOT] = saved_pitch;
        image_table[BACKDROP_SLOT] = saved_backdrop;
    }
};

TEST_F(PictureTexts, EachScoreLabelStandsRightAboveItsCount) {
    draw_image_at_corner(image_table[PITCH_SLOT], 0, 0, 1, 1, 0);
    std::vector<Rgba> plate = read_screen();
    // On the dark plate (x 14-146 from y 686 up), the labels are tinted like
    // their counts, lighter: "ORDI" light red, "VOUS" light green.
    // The plate's frosted outline is pale blue, and no label pixel is.
    Box red_label = find(plate, 20, 690, 140, H,
                         [](Rgba p) { return p.r > 180 && p.r - std::max(p.g, p.b) > 70 && p.g > 50; });
    Box green_label = find(plate, 20, 690, 140, H,
                           [](Rgba p) { return p.g > 200 && p.g - std::max(p.r, p.b) > 50 && p.r > 100; });
    ASSERT_FALSE(red_label.empty());
    ASSERT_FALSE(green_label.empty());
    // Every digit in turn, as the match frame draws the score (players far away at kick-off).
    Box red_digits, green_digits;
    for (int32_t d = 0; d <= 9; ++d) {
        clear_test_window();
        start_match();
        left_goal_count = right_goal_count = d;
        game_phase = 1;
        run_match_frame();
        std::vector<Rgba> drawn = read_screen();
        for (int y = 600; y < H; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Rgba& p = at(drawn, x, y);
                if (!differs(p, at(plate, x, y))) continue;
                if (p.r > 200 && p.g < 60 && p.b < 60) red_digits.add(x, y);
                if (p.g > 200 && p.r < 60 && p.b < 60) green_digits.add(x, y);
            }
        }
    }
    ASSERT_FALSE(red_digits.empty());
    ASSERT_FALSE(green_digits.empty());
    // Above its own count, centred over it, and clear of both counts.
    for (const auto& [label, digits, name] :
         {std::tuple{red_label, red_digits, "ORDI"}, std::tuple{green_label, green_digits, "VOUS"}}) {
        int centre = (label.x0 + label.x1) / 2;
        EXPECT_GE(centre, digits.x0) << name;
        EXPECT_LE(centre, digits.x1) << name;
        EXPECT_GT(label.y0, digits.y1) << name << ": above the digits' top";
        EXPECT_LT(label.y0, digits.y1 + 20) << name << ": right above them";
        EXPECT_FALSE(label.overlaps(red_digits)) << name;
        EXPECT_FALSE(label.overlaps(green_digits)) << name;
    }
    EXPECT_LT(red_label.x1, green_label.x0);
    left_goal_count = right_goal_count = 0;
}

// While two play, the plate reads "J2" over the red count and "J1" over the
// green one, in the labels' tints, each centred where its label was and
// narrower (two letters for four); when he leaves, the plate is as before.
TEST_F(PictureTexts, WhileTwoPlayTheLabelsAreJ1AndJ2) {
    auto red = [](Rgba p) { return p.r > 180 && p.r - std::max(p.g, p.b) > 70 && p.g > 50; };
    auto green = [](Rgba p) { return p.g > 200 && p.g - std::max(p.r, p.b) > 50 && p.r > 100; };
    auto frame = [](bool two) {
        clear_test_window();
        start_match();
        second_player = SecondPlayer{two, -1, 1, -10000, -1, -1};  // joined long ago: no message
        game_phase = 1;
        run_match_frame();
        return read_screen();
    };
    std::vector<Rgba> alone = frame(false);
    std::vector<Rgba> two = frame(true);
    std::vector<Rgba> after = frame(false);
    reset_second_player();
    Box ordi = find(alone, 20, 730, 140, H, red), vous = find(alone, 20, 730, 140, H, green);
    Box j2 = find(two, 20, 730, 140, H, red), j1 = find(two, 20, 730, 140, H, green);
    ASSERT_FALSE(ordi.empty());
    ASSERT_FALSE(vous.empty());
    ASSERT_FALSE(j2.empty());
    ASSERT_FALSE(j1.empty());
    for (const auto& [old_label, new_label, name] : {std::tuple{ordi, j2, "J2"}, std::tuple{vous, j1, "J1"}}) {
        EXPECT_NEAR((old_label.x0 + old_label.x1) / 2, (new_label.x0 + new_label.x1) / 2, 2) << name;
        EXPECT_NEAR(old_label.y0, new_label.y0, 2) << name << ": on the same baseline";
        EXPECT_NEAR(old_label.y1, new_label.y1, 3) << name << ": as tall";
        EXPECT_LT(new_label.x1 - new_label.x0, (old_label.x1 - old_label.x0) * 3 / 4) << name;
        EXPECT_GT(new_label.x1 - new_label.x0, 6) << name;
    }
    EXPECT_TRUE(find(two, ordi.x0, ordi.y0, j2.x0, ordi.y1 + 1, red).empty()) << "ORDI covered";
    // The counts are untouched, and without him the plate is the picture's again.
    int changed = 0;
    for (int y = 600; y < H; ++y)
        for (int x = 0; x < 200; ++x) {
            if (differs(at(alone, x, y), at(after, x, y))) ++changed;
            if (y < 730 && differs(at(alone, x, y), at(two, x, y))) ++changed;
        }
    EXPECT_EQ(changed, 0);
}

// "JOUEUR 2" over the match for a while after he joined, then gone.
TEST_F(PictureTexts, JoueurDeuxShowsForAMomentWhenHeJoins) {
    const struct {
        float age_ms;
        bool shown;
    } ages[] = {{0, true}, {SECOND_JOINED_MS - 1, true}, {SECOND_JOINED_MS, false}};
    for (const auto& a : ages) {
        clear_test_window();
        start_match();
        now_ms = 20000;
        second_player = SecondPlayer{true, -1, 1, 20000 - a.age_ms, -1, -1};
        game_phase = 1;
        run_match_frame();
        std::vector<Rgba> shot = read_screen();
        Box message = find(shot, 300, 420, 724, 520, [](Rgba p) { return p.r > 200 && p.g > 200 && p.b < 60; });
        EXPECT_EQ(!message.empty(), a.shown) << a.age_ms;
        if (a.shown) {
            EXPECT_NEAR((message.x0 + message.x1) / 2, 512, 12);
            EXPECT_GT(message.x1 - message.x0, 150);
        }
    }
    reset_second_player();
}

// Screens of the title: the backdrop alone, with the keys plate over it, and the whole title screen.
struct TitleScreens {
    std::vector<Rgba> backdrop, plate, title;
    Box plate_box;  // every pixel the plate changes
};

TitleScreens draw_title_screens() {
    TitleScreens s;
    clear_test_window();
    draw_image_at_corner(image_table[BACKDROP_SLOT], 0, 0, 2, 2, 0);
    s.backdrop = read_screen();
    draw_keys_plate();
    s.plate = read_screen();
    clear_test_window();
    menu_selection = 0;
    draw_title_screen();
    s.title = read_screen();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (differs(at(s.plate, x, y), at(s.backdrop, x, y))) s.plate_box.add(x, y);
    return s;
}

TEST_F(PictureTexts, TheKeysPlateStandsClearOfTheTitleTexts) {
    load_control_settings("");
    TitleScreens s = draw_title_screens();
    // The keyboard keys and gamepad buttons are written in yellow inside the plate.
    int yellow = 0;
    Box keys;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const Rgba& p = at(s.plate, x, y);
            if (p.r > 200 && p.g > 180 && p.b < 170) {
                keys.add(x, y);
                ++yellow;
            }
        }
    }
    ASSERT_GT(yellow, 200);
    EXPECT_GT(keys.x1 - keys.x0, 150);
    EXPECT_GT(keys.y1 - keys.y0, 150) << "eleven rows of keys";
    EXPECT_GE(keys.x0, s.plate_box.x0);
    EXPECT_LE(keys.x1, s.plate_box.x1);
    // The title screen draws the plate, and none of its other texts reach into it.
    Box texts;
    int inside = 0, plate_drawn = 0;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            bool in_plate = x >= s.plate_box.x0 - 4 && x <= s.plate_box.x1 + 4 && y >= s.plate_box.y0 - 4 &&
                            y <= s.plate_box.y1 + 4;
            if (in_plate && !differs(at(s.title, x, y), at(s.plate, x, y))) ++plate_drawn;
            if (!differs(at(s.title, x, y), at(s.plate, x, y))) continue;
            texts.add(x, y);
            if (in_plate) ++inside;
        }
    }
    EXPECT_FALSE(texts.empty());
    EXPECT_EQ(inside, 0) << "texts drawn over the keys plate";
    EXPECT_GT(plate_drawn, (s.plate_box.x1 - s.plate_box.x0) * (s.plate_box.y1 - s.plate_box.y0) * 9 / 10);
}

// After controls.conf rebinds the kick, the plate writes the new key and no
// button in the kick's row, and nothing else of it changes.
TEST_F(PictureTexts, TheKeysPlateShowsTheBindingsInEffect) {
    load_control_settings("");
    TitleScreens defaults = draw_title_screens();
    TempDir dir;
    dir.write("controls.conf", "kick_key = K\nkick_pad = none\n");
    load_control_settings(dir.file("controls.conf"));
    TitleScreens rebound = draw_title_screens();
    load_control_settings("");
    EXPECT_EQ(rebound.plate_box.x0, defaults.plate_box.x0) << "the columns keep their widths";
    Box changed;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (differs(at(rebound.title, x, y), at(defaults.title, x, y))) changed.add(x, y);
    ASSERT_FALSE(changed.empty()) << "the kick's key and button are written anew";
    // The kick is the plate's third row, under the heading and the run.
    const float row = keys_plate_row_height(keys_plate_rows().size());
    const float row_top = KEYS_PLATE_TOP - 10 - 2 * row, row_bottom = row_top - row;
    EXPECT_GE(changed.y0, int(row_bottom) - 2);
    EXPECT_LE(changed.y1, int(row_top) + 2);
    EXPECT_GT(changed.x0, defaults.plate_box.x0 + 100) << "the action's name stays";
}

// The plate's first drawing writes through the display lists and leaves the
// glyph atlas unbuilt; the second builds the atlas and draws the same plate.
TEST_F(PictureTexts, TheKeysPlateLooksTheSameFromTheGlyphAtlas) {
    load_control_settings("");
    const bool atlas_before = glyph_atlas_made(large_font);  // false unless an earlier test of this process drew
    keys_plate_drawn = false;
    std::vector<Rgba> drawings[2];
    bool atlas_made[2];
    for (int d = 0; d < 2; ++d) {
        clear_test_window();
        draw_image_at_corner(image_table[BACKDROP_SLOT], 0, 0, 2, 2, 0);
        draw_keys_plate();
        drawings[d] = read_screen();
        atlas_made[d] = glyph_atlas_made(large_font);
    }
    EXPECT_EQ(atlas_made[0], atlas_before) << "the first drawing builds no atlas";
    EXPECT_TRUE(atlas_made[1]);
    // Rounding of the glyphs' corners only: a few hundred pixels a step or two apart.
    PixelDifference d = compare_pixels(drawings[0], drawings[1]);
    EXPECT_LE(d.largest, 8);
    EXPECT_LT(d.pixels, 2000);
}

}  // namespace
