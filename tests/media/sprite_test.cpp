// Sprites drawn into the real frame buffer: where, how big, which way up.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>

#include "media/image.h"
#include "media/sprite.h"
#include "tests/support/gl_state.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

// Draws small pictures of known colours through the sprite calls and compares single pixels read
// back from the window with the expected ones. The pictures are written as files and loaded
// through load_image, so a wrong row order in loading would show up here too. Each test opens the
// window before it loads a picture, since textures need a GL context. Pixel coordinates start at
// the bottom left, with y growing upwards.
const Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255},
    BLACK{0, 0, 0, 255};  // the window has no alpha channel: it reads as 255

// A 4 x 4 picture: red top left, green top right, blue bottom left, white bottom right.
Image quadrants(bool blend) {
    // Rows are listed from the top, so y 0 and 1 hold red and green.
    std::vector<Rgb> pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            pixels.push_back(y < 2 ? (x < 2 ? Rgb{255, 0, 0} : Rgb{0, 255, 0})
                                   : (x < 2 ? Rgb{0, 0, 255} : Rgb{255, 255, 255}));
    TempDir dir;
    dir.write("q.bmp", bmp_file(4, 4, pixels));
    Image image{};
    load_image(image, dir.file("q.bmp"), blend);
    return image;
}

struct Probe {
    int x, y;
    Rgba colour;
};

// Colour at the inner corners of the four quadrants of a quad covering
// [x0, x0 + size) x [y0, y0 + size), and black just outside each edge.
std::vector<Probe> square(int x0, int y0, int size, Rgba top_left, Rgba top_right, Rgba bottom_left,
                          Rgba bottom_right) {
    // The last pixels inside the quad: from x0 = 184 and size 32, x1 is 215, so black is expected
    // at 183 and 216.
    int x1 = x0 + size - 1, y1 = y0 + size - 1;
    return {{x0, y1, top_left},
            {x1, y1, top_right},
            {x0, y0, bottom_left},
            {x1, y0, bottom_right},
            {x0 - 1, y0, BLACK},
            {x1 + 1, y0, BLACK},
            {x0, y0 - 1, BLACK},
            {x0, y1 + 1, BLACK},
            {x0 + size / 2 - 1, y0 + size / 2, top_left},
            {x0 + size / 2, y0 + size / 2 - 1, bottom_right}};
}

TEST(Sprites, PlacementSizeAndTurn) {
    open_test_window();
    Image q = quadrants(false);
    // Four pixels at scale 8 cover 32, so centring on (200, 300) puts the lower left corner at
    // (184, 284). Scales 16 and 4 give 64 x 16, from (168, 292) to (231, 307).
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::vector<Probe> probes;
    } cases[] = {
        // clang-format off
        {"centred", [&] { draw_image(q, 200, 300, 8, 8, 0); }, square(184, 284, 32, RED, GREEN, BLUE, WHITE)},
        {"corner", [&] { draw_image_at_corner(q, 10, 20, 8, 8, 0); }, square(10, 20, 32, RED, GREEN, BLUE, WHITE)},
        {"whole size at the origin", [&] { draw_image_at_corner(q, 0, 0, 1, 1, 0); },
         {{0, 3, RED}, {3, 3, GREEN}, {3, 0, WHITE}, {0, 0, BLUE}, {4, 0, BLACK}, {0, 4, BLACK}}},
        // A quarter turn counter-clockwise: the top left goes to the bottom left.
        {"centred, 90 degrees", [&] { draw_image(q, 200, 300, 8, 8, 90); },
         square(184, 284, 32, GREEN, WHITE, RED, BLUE)},
        {"corner, 90 degrees about the centre", [&] { draw_image_at_corner(q, 10, 20, 8, 8, 90); },
         square(10, 20, 32, GREEN, WHITE, RED, BLUE)},
        {"mirrored", [&] { draw_image_mirrored(q, 10, 20, 8, 8); }, square(10, 20, 32, GREEN, RED, WHITE, BLUE)},
        {"stretched across", [&] { draw_image(q, 200, 300, 16, 4, 0); },
         {{168, 307, RED}, {231, 307, GREEN}, {168, 292, BLUE}, {231, 292, WHITE}, {167, 300, BLACK},
          {232, 300, BLACK}, {200, 291, BLACK}, {200, 308, BLACK}}},
        // clang-format on
    };
    for (const Case& c : cases) {
        // Several cases draw at the same place, so without clearing, a sprite that drew nothing
        // could pass on the previous one's pixels.
        clear_test_window();
        c.draw();
        for (const Probe& p : c.probes)
            EXPECT_EQ(read_pixel(p.x, p.y), p.colour) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(Sprites, QuarterScaleOfA128Picture) {
    open_test_window();
    TempDir dir;
    std::vector<Rgb> pixels(128 * 128, Rgb{255, 255, 255});
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pixels[size_t(y * 128 + x)] = {255, 0, 0};
    dir.write("player.bmp", bmp_file(128, 128, pixels));
    Image player{};
    load_image(player, dir.file("player.bmp"), true);
    // 128 * 0.25 = 32 pixels, centred on (500, 400), hence the corner at (484, 384) below.
    draw_image(player, 500, 400, 0.25f, 0.25f, 0);
    for (const Probe& p : square(484, 384, 32, RED, WHITE, WHITE, WHITE))
        EXPECT_EQ(read_pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
}

void fill_background(Rgba colour) {
    // With texturing on, the bound texture would colour the rectangle. White is set again
    // afterwards so that the colour doesn't tint later sprites.
    glDisable(GL_TEXTURE_2D);
    glColor4ub(colour.r, colour.g, colour.b, 255);
    glRecti(0, 0, 400, 400);
    glColor4f(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
}

TEST(Sprites, BlendingFollowsThePicturesFlag) {
    open_test_window();
    TempDir dir;
    // Black in the middle column: transparent when keyed.
    dir.write("b.bmp", bmp_file(3, 1, {{0, 255, 0}, {0, 0, 0}, {0, 255, 0}}));
    Image keyed{}, opaque{};
    load_image(keyed, dir.file("b.bmp"), true);
    load_image(opaque, dir.file("b.bmp"), false);
    // The length is given because the bytes start with zeros, which would end a plain C string.
    dir.write("half.png", png_file(1, 1, PNG_RGBA, std::string("\0\0\xFF\x80", 4)));
    Image half{};
    load_image(half, dir.file("half.png"), true);

    fill_background(RED);
    // Three columns at scale 10 cover x 100 to 129: x = 115 falls in the black middle one, where
    // the red shows through, and 105 in the green first one.
    draw_image_at_corner(keyed, 100, 100, 10, 10, 0);
    EXPECT_EQ(read_pixel(115, 105), RED);
    EXPECT_EQ(read_pixel(105, 105), GREEN);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    GLint source = 0, destination = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);

    draw_image_at_corner(opaque, 100, 200, 10, 10, 0);  // after a blended one: blending off
    EXPECT_EQ(read_pixel(115, 205), BLACK);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    // Blue with alpha 128 over red leaves 255 * 127 / 255 = 127 of red and adds 128 of blue; the
    // tolerance of 2 allows for rounding.
    draw_image_at_corner(half, 300, 300, 10, 10, 0);
    Rgba mixed = read_pixel(305, 305);
    EXPECT_NEAR(mixed.r, 127, 2);
    EXPECT_NEAR(mixed.b, 128, 2);
}

TEST(Sprites, StateLeftBehind) {
    open_test_window();
    Image q = quadrants(false);
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(3, 4, 0);
    // Unbound first, so that the sprite's own binding shows up as a change.
    glBindTexture(GL_TEXTURE_2D, 0);
    GlState before = read_gl_state();
    draw_image(q, 200, 300, 8, 8, 45);
    GlState after = read_gl_state();
    // The matrices are put back; the picture's texture stays bound.
    EXPECT_EQ(gl_state_changes(before, after), "bound_texture");
    EXPECT_EQ(GLuint(after.bound_texture), q.texture);
    // Matrices are stored by columns, so elements 12 and 13 are the x and y translation.
    EXPECT_EQ(after.modelview[12], 3.0f);
    EXPECT_EQ(after.modelview[13], 4.0f);
    // The current translation moves the sprite with it.
    clear_test_window();
    // The expected pixels fit a shift of (3, 4) in total, not (6, 8): the left edge moves from 184
    // to 187 and the top row from 315 to 319. The test therefore counts on clear_test_window
    // dropping the earlier translation.
    glTranslatef(3, 4, 0);
    draw_image(q, 200, 300, 8, 8, 0);
    EXPECT_EQ(read_pixel(187, 319), RED);
    EXPECT_EQ(read_pixel(186, 319), BLACK);
}

TEST(Sprites, KeepTextureAndEmptySlots) {
    open_test_window();
    Image q = quadrants(false);
    glBindTexture(GL_TEXTURE_2D, q.texture);
    // Draws with the texture bound just above; the quad covers 46 to 53 both ways, so (47, 52) is
    // in its top left quarter.
    graphics.draw_textured_quad(50, 50, 8, 8, 0, 0, KEEP_TEXTURE);
    EXPECT_EQ(read_pixel(47, 52), RED);
    Image empty{};  // never loaded: texture 0, no size
    draw_image(empty, 50, 150, 1, 1, 0);
    draw_image_at_corner(empty, 50, 150, 1, 1, 0);
    // Starts at -1 so that a query that writes nothing can't pass for texture 0.
    GLint bound = -1;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(bound, 0);
    for (int x = 45; x < 55; ++x) EXPECT_EQ(read_pixel(x, 150), BLACK) << x;
}

}  // namespace
