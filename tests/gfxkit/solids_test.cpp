// The sphere and the box: their vertices as GL receives them (feedback mode),
// and the centred box drawn and read back.
#include "gfxkit/solids.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/gfxkit/feedback.h"
#include "tests/gfxkit/view_fixture.h"

namespace {

TEST(Box, SixFacesCornerByCorner) {
    open_test_window();
    const float x = 10, y = 20, z = 30, w = 1, h = 2, d = -3;  // a negative depth builds towards -z
    std::vector<FedPrimitive> fed = capture_feedback([&] { graphics.draw_box(x, y, z, w, h, d, KEEP_TEXTURE); });
    ASSERT_EQ(fed.size(), 12u);
    // The faces in drawing order, each corner as multiples of (w, h, d), with
    // texture corners (0,0), (1,0), (1,1), (0,1) in turn.
    const int faces[6][4][3] = {
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}, {{1, 1, 1}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}},
        {{1, 1, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}}, {{1, 1, 1}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}},
    };
    const float st[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<std::set<FedCorner>> got = fed_quads(fed);
    for (int f = 0; f < 6; ++f) {
        std::set<FedCorner> expected;
        for (int k = 0; k < 4; ++k)
            expected.insert(fed_corner(x + w * float(faces[f][k][0]), y + h * float(faces[f][k][1]),
                                       z + d * float(faces[f][k][2]), st[k][0], st[k][1]));
        EXPECT_EQ(got[size_t(f)], expected) << "face " << f;
    }
}

TEST(Box, TextureArgument) {
    open_test_window();
    uint32_t red = solid_texture(255, 0, 0), blue = solid_texture(0, 0, 255);
    glBindTexture(GL_TEXTURE_2D, red);
    capture_feedback([&] { graphics.draw_box(0, 0, 0, 1, 1, 1, KEEP_TEXTURE); });
    EXPECT_EQ(bound_texture(), red);
    capture_feedback([&] { graphics.draw_box_centred(0, 0, 0, 1, 1, 1, blue); });
    EXPECT_EQ(bound_texture(), blue);
    GLuint names[] = {red, blue};
    glDeleteTextures(2, names);
}

// Centred on the origin with extents 2 it spans -1..1 on every axis: seen
// from the front, and from the side after a quarter turn about y.
TEST(Box, CentredBoxSpansMinusOneToOne) {
    const float half = 2;
    open_test_window();
    uint32_t green = solid_texture(0, 255, 0);
    const Rgba GREEN{0, 255, 0, 255}, BLACK{0, 0, 0, 255};
    for (float turn : {0.0f, 90.0f}) {
        ortho_view(half);
        glRotatef(turn, 0, 1, 0);
        graphics.draw_box_centred(0, 0, 0, 2, 2, 2, green);
        glLoadIdentity();
        // One pixel is 4/400 = 0.01 units.
        for (float inside : {-0.995f, 0.0f, 0.985f}) {
            EXPECT_EQ(colour_at(half, inside, 0), GREEN) << "x " << inside << ", turn " << turn;
            EXPECT_EQ(colour_at(half, 0, inside), GREEN) << "y " << inside << ", turn " << turn;
        }
        for (float outside : {-1.015f, 1.005f}) {
            EXPECT_EQ(colour_at(half, outside, 0), BLACK) << "x " << outside << ", turn " << turn;
            EXPECT_EQ(colour_at(half, 0, outside), BLACK) << "y " << outside << ", turn " << turn;
        }
    }
    glDeleteTextures(1, &green);
    std::vector<FedVertex> v = fed_vertices(capture_feedback([] { graphics.draw_box_centred(0, 0, 0, 2, 2, 2, 0); }));
    for (const FedVertex& p : v) {
        EXPECT_NEAR(std::fabs(p.x), 1, 1e-4);
        EXPECT_NEAR(std::fabs(p.y), 1, 1e-4);
        EXPECT_NEAR(std::fabs(p.z), 1, 1e-4);
    }
}

TEST(Sphere, BandsFromThePoleDown) {
    open_test_window();
    // 2 stacks, 4 slices, radius 2: eight quads, each two triangles.
    std::vector<FedPrimitive> fed = capture_feedback([] { draw_sphere(2, 2, 4); });
    ASSERT_EQ(fed.size(), 16u);
    for (const FedVertex& p : fed_vertices(fed)) EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 2, 1e-3);
    std::vector<std::set<FedCorner>> got = fed_quads(fed);
    // Band 0, segment 0: the pole twice, then the equator at theta = 90 and 0 degrees.
    EXPECT_EQ(got[0], (std::set<FedCorner>{fed_corner(0, 2, 0, 1, 1), fed_corner(0, 2, 0, 0.75f, 1),
                                           fed_corner(0, 0, 2, 0.75f, 0.5f), fed_corner(2, 0, 0, 1, 0.5f)}));
    // Band 1, segment 3: the equator from theta 270 to 360 degrees down to the lower pole.
    EXPECT_EQ(got[7], (std::set<FedCorner>{fed_corner(0, 0, -2, 0.25f, 0.5f), fed_corner(2, 0, 0, 0, 0.5f),
                                           fed_corner(0, -2, 0, 0, 0), fed_corner(0, -2, 0, 0.25f, 0)}));
}

TEST(Sphere, NoBandsDrawAnEmptyBlock) {
    open_test_window();
    for (std::pair<int, int> bands : {std::pair{0, 8}, {8, 0}, {-1, 8}}) {
        int stacks = bands.first, slices = bands.second;
        EXPECT_TRUE(capture_feedback([&] { draw_sphere(1, stacks, slices); }).empty());
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << stacks << " stacks, " << slices << " slices";
    }
}

TEST(Sphere, PlacedWithItsTextureShifted) {
    open_test_window();
    uint32_t texture = solid_texture(9, 9, 9);
    GLint modelview_depth = 0, texture_depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &modelview_depth);
    std::vector<FedPrimitive> fed = capture_feedback(
        [&] { graphics.draw_sphere_at(5, -6, 7, 2, 2, 4, texture, 0.25f, -0.5f); });
    glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &texture_depth);
    ASSERT_EQ(fed.size(), 16u);
    std::set<FedCorner> first = fed_quads(fed)[0];
    EXPECT_EQ(first, (std::set<FedCorner>{fed_corner(5, -4, 7, 1.25f, 0.5f), fed_corner(5, -4, 7, 1, 0.5f),
                                          fed_corner(5, -6, 9, 1, 0), fed_corner(7, -6, 7, 1.25f, 0)}));
    EXPECT_EQ(bound_texture(), texture);
    GLint depth = 0, mode = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(depth, modelview_depth);
    EXPECT_EQ(texture_depth, 1);
    EXPECT_EQ(mode, GL_MODELVIEW);
    glDeleteTextures(1, &texture);
}

}  // namespace
