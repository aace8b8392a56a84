// The sprite batch against draw_image one call at a time, in the real frame
// buffer: the same pixels for scenes of overlapping, turned, tinted and
// translucent pictures, the groups it draws, and the GL state it leaves.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "media/image.h"
#include "media/sprite.h"
#include "media/sprite_batch.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

// Three 16 x 16 pictures with a different pattern each: an opaque one, a
// translucent PNG, and a BMP whose black is keyed out.
struct Pictures {
    Image opaque{}, translucent{}, keyed{};
    Pictures() {
        TempDir dir;
        std::vector<Rgb> stripes, rings;
        std::string rgba;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                stripes.push_back({uint8_t(x * 16), uint8_t(y * 16), uint8_t((x + y) % 4 * 60)});
                int r = (x - 8) * (x - 8) + (y - 8) * (y - 8);
                rings.push_back(r % 20 < 8 ? Rgb{0, 0, 0} : Rgb{uint8_t(200 + x), 40, uint8_t(100 + y * 8)});
                rgba += {char(255 - x * 10), char(y * 15), char(90), char(x * 17)};
            }
        dir.write("stripes.bmp", bmp_file(16, 16, stripes));
        dir.write("rings.bmp", bmp_file(16, 16, rings));
        dir.write("glass.png", png_file(16, 16, PNG_RGBA, rgba));
        load_image(opaque, dir.file("stripes.bmp"), false);
        load_image(keyed, dir.file("rings.bmp"), true);
        load_image(translucent, dir.file("glass.png"), true);
    }
};

const Pictures& pictures() {
    static const Pictures& made = *new Pictures;
    return made;
}

struct Placed {
    const Image* image;
    float x, y, scale_x, scale_y, angle;
    SpriteColour colour;
};

std::vector<Rgba> one_by_one(const std::vector<Placed>& scene) {
    clear_test_window();
    for (const Placed& p : scene) {
        glColor4f(p.colour.r, p.colour.g, p.colour.b, p.colour.a);
        draw_image(*p.image, p.x, p.y, p.scale_x, p.scale_y, p.angle);
    }
    glColor4f(1, 1, 1, 1);
    return read_pixels(0, 0, 1024, 768);
}

std::vector<Rgba> batched(const std::vector<Placed>& scene, SpriteBatch& batch) {
    clear_test_window();
    for (const Placed& p : scene) add_sprite(batch, *p.image, p.x, p.y, p.scale_x, p.scale_y, p.angle, p.colour);
    draw_sprite_batch(batch);
    return read_pixels(0, 0, 1024, 768);
}

// Sprites all over the window, overlapping, pictures in random order.
std::vector<Placed> random_scene(int count, bool whole_pixels, bool turned, bool tinted, unsigned seed) {
    const Pictures& p = pictures();
    const Image* images[] = {&p.opaque, &p.translucent, &p.keyed};
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> across(0, 1024), up(0, 768), scale(1, 6), angle(-180, 180), tint(0.2f, 1);
    std::vector<Placed> scene;
    for (int i = 0; i < count; ++i) {
        Placed s{images[random() % 3],
                 across(random),
                 up(random),
                 whole_pixels ? 4.0f : scale(random),
                 whole_pixels ? 4.0f : scale(random),
                 turned ? angle(random) : 0,
                 {1, 1, 1, 1}};
        if (whole_pixels) {
            s.x = std::round(s.x);
            s.y = std::round(s.y);
        }
        if (tinted) s.colour = {tint(random), tint(random), tint(random), tint(random)};
        scene.push_back(s);
    }
    return scene;
}

TEST(SpriteBatch, DrawsTheSamePixelsAsDrawImageCallByCall) {
    open_test_window();
    const Pictures& p = pictures();
    // Whole-pixel centres, sizes and quarter turns: every corner is what the
    // calls' matrices give, to the bit, and so is every pixel.
    struct Case {
        const char* name;
        std::vector<Placed> scene;
    } cases[] = {
        {"300 overlapping", random_scene(300, true, false, false, 1)},
        {"2000 overlapping, tinted and translucent", random_scene(2000, true, false, true, 6)},
        {"quarter turns, mirrored and scaled down",
         {{&p.opaque, 100, 100, 4, 4, 90, {1, 1, 1, 1}},
          {&p.keyed, 110, 105, -3, 3, 180, {1, 1, 1, 1}},
          {&p.translucent, 120, 95, 3, -2, 270, {1, 0.5f, 0.5f, 1}},
          {&p.opaque, 500, 400, 0.25f, 0.25f, 0, {1, 1, 1, 1}},
          {&p.keyed, 500.5f, 400.5f, 1, 1, -90, {1, 1, 1, 1}}}},
    };
    for (Case& c : cases) {
        SpriteBatch batch;
        std::vector<Rgba> expected = one_by_one(c.scene);
        PixelDifference d = compare_pixels(expected, batched(c.scene, batch));
        EXPECT_EQ(d.pixels, 0) << c.name << ": largest difference " << d.largest << ", first at (" << d.first % 1024
                               << ", " << d.first / 1024 << ")";
        EXPECT_GE(batch.groups_drawn, 3) << c.name;
        EXPECT_LT(batch.groups_drawn, int(c.scene.size())) << c.name;
    }
    // Anywhere, any size, any angle: the corners are worked out here, not by
    // the GL's matrices, whose rounding differs in the last bits; the pixels
    // where an edge or a texel boundary runs within that rounding of a pixel's
    // centre may differ, a few in a window of thousands of sprites.
    Case anywhere[] = {
        {"300 overlapping, anywhere, any size", random_scene(300, false, false, false, 2)},
        {"300 overlapping, turned", random_scene(300, false, true, false, 3)},
        {"2000 overlapping, turned, tinted and translucent", random_scene(2000, false, true, true, 5)},
    };
    for (Case& c : anywhere) {
        SpriteBatch batch;
        std::vector<Rgba> expected = one_by_one(c.scene);
        PixelDifference d = compare_pixels(expected, batched(c.scene, batch));
        EXPECT_LE(d.pixels, int(c.scene.size()) / 20) << c.name;
    }
}

TEST(SpriteBatch, OnlyOverlapsKeepTheCallOrder) {
    open_test_window();
    const Pictures& p = pictures();
    // Apart from each other, the three pictures interleaved: one group each.
    std::vector<Placed> apart;
    for (int i = 0; i < 30; ++i) {
        const Image* image = i % 3 == 0 ? &p.opaque : i % 3 == 1 ? &p.translucent : &p.keyed;
        apart.push_back({image, float(40 + (i % 10) * 90), float(100 + (i / 10) * 200), 4, 4, 0, {1, 1, 1, 1}});
    }
    // On one spot, alternating: every sprite its own group, unless the
    // pictures' order is asked for.
    std::vector<Placed> stacked;
    for (int i = 0; i < 7; ++i) stacked.push_back({i % 2 ? &p.keyed : &p.opaque, 500, 400, 4, 4, 0, {1, 1, 1, 1}});
    struct Case {
        const char* name;
        const std::vector<Placed>& scene;
        SpriteOrder order;
        int groups;
        bool same_as_calls;
    } cases[] = {
        {"apart", apart, SpriteOrder::KEEP_OVERLAPS, 3, true},
        {"apart, by picture", apart, SpriteOrder::BY_PICTURE, 3, true},
        {"stacked", stacked, SpriteOrder::KEEP_OVERLAPS, 7, true},
        {"stacked, by picture", stacked, SpriteOrder::BY_PICTURE, 2, false},
    };
    for (const Case& c : cases) {
        SpriteBatch batch;
        batch.order = c.order;
        std::vector<Rgba> drawn = batched(c.scene, batch);
        EXPECT_EQ(batch.groups_drawn, c.groups) << c.name;
        EXPECT_EQ(compare_pixels(one_by_one(c.scene), drawn).pixels == 0, c.same_as_calls) << c.name;
        EXPECT_TRUE(batch.sprites.empty()) << c.name;
    }
    // By picture, the last picture first added lies on top: the keyed rings over the stripes.
    SpriteBatch batch;
    batch.order = SpriteOrder::BY_PICTURE;
    std::vector<Placed> keyed_on_top = {stacked[0], stacked[1]};
    EXPECT_EQ(compare_pixels(one_by_one(keyed_on_top), batched(stacked, batch)).pixels, 0);
}

TEST(SpriteBatch, LeavesTheStateAsItFoundIt) {
    open_test_window();
    const Pictures& p = pictures();
    for (bool blending : {false, true}) {
        if (blending)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glBindTexture(GL_TEXTURE_2D, p.keyed.texture);
        glColor4f(0.25f, 0.5f, 0.75f, 1);
        SpriteBatch batch;
        add_sprite(batch, p.translucent, 100, 100, 2, 2, 10, {1, 0, 0, 0.5f});
        add_sprite(batch, p.opaque, 110, 100, 2, 2, 0);
        draw_sprite_batch(batch);
        GLint source = 0, destination = 0, bound = 0;
        GLfloat colour[4];
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glGetFloatv(GL_CURRENT_COLOR, colour);
        EXPECT_EQ(bool(glIsEnabled(GL_BLEND)), blending);
        EXPECT_EQ(source, GL_ONE);
        EXPECT_EQ(destination, GL_ONE);
        EXPECT_EQ(GLuint(bound), p.keyed.texture);
        EXPECT_EQ(std::vector<float>(colour, colour + 4), (std::vector<float>{0.25f, 0.5f, 0.75f, 1}));
        EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
}

TEST(SpriteBatch, OddInputDrawsWhatItCanAndNothingElse) {
    open_test_window();
    const Pictures& p = pictures();
    SpriteBatch batch;
    // Nothing added: nothing drawn.
    EXPECT_EQ(compare_pixels(batched({}, batch), one_by_one({})).pixels, 0);
    EXPECT_EQ(batch.groups_drawn, 0);
    // Positions that are not numbers, or endless, beside an ordinary sprite.
    std::vector<Placed> odd = {{&p.opaque, NAN, 100, 4, 4, 0, {1, 1, 1, 1}},
                               {&p.keyed, INFINITY, -INFINITY, 4, 4, 30, {1, 1, 1, 1}},
                               {&p.opaque, 300, 300, 4, 4, NAN, {1, 1, 1, 1}},
                               {&p.opaque, 200, 200, 4, 4, 0, {1, 1, 1, 1}}};
    EXPECT_EQ(compare_pixels(batched(odd, batch), one_by_one(odd)).pixels, 0);
    // KEEP_TEXTURE takes the texture bound when the batch is drawn.
    Image keep = p.opaque;
    keep.texture = KEEP_TEXTURE;
    glBindTexture(GL_TEXTURE_2D, p.keyed.texture);
    std::vector<Rgba> kept = batched({{&keep, 200, 200, 4, 4, 0, {1, 1, 1, 1}}}, batch);
    Image keyed_unblended = p.keyed;
    keyed_unblended.blend = 0;
    EXPECT_EQ(compare_pixels(kept, one_by_one({{&keyed_unblended, 200, 200, 4, 4, 0, {1, 1, 1, 1}}})).pixels, 0);
}

}  // namespace
