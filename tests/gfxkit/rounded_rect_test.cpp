// The rounded rectangle in both forms and the rounded box: the strip's
// vertices by hand, the two forms against each other through feedback mode,
// the segment limits, and the box drawn and read back.
#include "gfxkit/rounded_rect.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/gfxkit/feedback.h"
#include "tests/gfxkit/view_fixture.h"

namespace {

// GL applies the texture matrix only with a complete texture bound.
uint32_t grey() {
    static uint32_t texture = solid_texture(128, 128, 128);
    return texture;
}

std::vector<FedPrimitive> immediate(float width, float height, float roundness, int32_t segments) {
    return capture_feedback([=] { draw_rounded_rect(1, 2, 3, width, height, roundness, segments, grey()); });
}

std::vector<FedPrimitive> arrays(float width, float height, float roundness, int32_t segments) {
    return capture_feedback(
        [=] { graphics.draw_rounded_rect_arrays(1, 2, 3, width, height, roundness, segments, grey()); });
}

// Same positions and s; t mirrored by the array form's texture matrix.
void expect_same_strip(const std::vector<FedPrimitive>& a, const std::vector<FedPrimitive>& b, const char* what) {
    std::vector<FedVertex> va = fed_vertices(a), vb = fed_vertices(b);
    ASSERT_EQ(va.size(), vb.size()) << what;
    for (size_t i = 0; i < va.size(); ++i) {
        EXPECT_EQ(va[i].x, vb[i].x) << what << ", vertex " << i;
        EXPECT_EQ(va[i].y, vb[i].y) << what << ", vertex " << i;
        EXPECT_EQ(va[i].z, vb[i].z) << what << ", vertex " << i;
        EXPECT_EQ(va[i].s, vb[i].s) << what << ", vertex " << i;
        EXPECT_EQ(va[i].t, -vb[i].t) << what << ", vertex " << i;
    }
}

// Worked out by hand: centre (1, 2), 10 x 4, roundness 0.5, 2 segments: corner
// radius 1, straight half-sizes 4 and 1; the strip's pairs left to right.
TEST(RoundedRect, StripByHand) {
    open_test_window();
    arrays(10, 4, 0.5f, 2);
    const float c = 0.70710678f;
    const float expected[16][4] = {
        // x, y, s, t
        // clang-format off
        {-4, 3, 0, 0.75f},          {-4, 1, 0, 0.25f},
        {-3 - c, 3 + c, 0.1f - c / 10, 0.75f + c / 4},  {-3 - c, 1 - c, 0.1f - c / 10, 0.25f - c / 4},
        {-3, 4, 0.1f, 1},           {-3, 0, 0.1f, 0},
        {-3, 4, 0.1f, 1},           {-3, 0, 0.1f, 0},  // the straight part
        {5, 4, 0.9f, 1},            {5, 0, 0.9f, 0},
        {5, 4, 0.9f, 1},            {5, 0, 0.9f, 0},
        {5 + c, 3 + c, 0.9f + c / 10, 0.75f + c / 4},   {5 + c, 1 - c, 0.9f + c / 10, 0.25f - c / 4},
        {6, 3, 1, 0.75f},           {6, 1, 1, 0.25f},
        // clang-format on
    };
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(rounded_rect_vertices[i][0], expected[i][0], 1e-5) << "vertex " << i;
        EXPECT_NEAR(rounded_rect_vertices[i][1], expected[i][1], 1e-5) << "vertex " << i;
        EXPECT_EQ(rounded_rect_vertices[i][2], 3) << "vertex " << i;
        EXPECT_NEAR(rounded_rect_texcoords[i][0], expected[i][2], 1e-5) << "vertex " << i;
        EXPECT_NEAR(rounded_rect_texcoords[i][1], expected[i][3], 1e-5) << "vertex " << i;
    }
    // 16 vertices: 7 quads, 14 triangles, in both forms.
    EXPECT_EQ(arrays(10, 4, 0.5f, 2).size(), 14u);
    EXPECT_EQ(immediate(10, 4, 0.5f, 2).size(), 14u);
}

TEST(RoundedRect, BothFormsGiveTheSameVertices) {
    open_test_window();
    for (float roundness : {0.0f, 0.3f, 1.0f}) {
        for (int32_t segments = 1; segments <= 30; ++segments) {
            std::string what = "roundness " + std::to_string(roundness) + ", " + std::to_string(segments) + " segments";
            std::vector<FedPrimitive> a = immediate(10, 4, roundness, segments);
            EXPECT_EQ(a.size(), size_t(4 * segments + 6)) << what;
            expect_same_strip(a, arrays(10, 4, roundness, segments), what.c_str());
        }
    }
    // A tall rectangle takes its radius from the width.
    expect_same_strip(immediate(3, 20, 1, 5), arrays(3, 20, 1, 5), "tall");
}

TEST(RoundedRect, ArrayFormStopsAtThirtySegments) {
    open_test_window();
    std::vector<FedPrimitive> a = arrays(10, 4, 0.5f, 100);
    // 4 * 30 + 8 = 128 vertices: 63 quads of the strip.
    EXPECT_EQ(a.size(), 126u);
    expect_same_strip(immediate(10, 4, 0.5f, 30), a, "100 segments");
    // The immediate form takes any number.
    EXPECT_EQ(immediate(10, 4, 0.5f, 100).size(), 406u);
}

// The corners need one step at least: below that, only the straight part.
TEST(RoundedRect, NoSegmentsDrawTheStraightPart) {
    open_test_window();
    for (int32_t segments : {0, -1, -40}) {
        for (const std::vector<FedPrimitive>& fed : {immediate(10, 4, 0.5f, segments), arrays(10, 4, 0.5f, segments)}) {
            ASSERT_EQ(fed.size(), 2u) << segments << " segments";
            for (const FedVertex& v : fed_vertices(fed)) {
                EXPECT_NEAR(std::fabs(v.x - 1), 4, 1e-4) << segments << " segments";
                EXPECT_NEAR(std::fabs(v.y - 2), 2, 1e-4) << segments << " segments";
            }
        }
    }
}

TEST(RoundedRect, NothingAtWidthOrHeightZero) {
    open_test_window();
    uint32_t kept = solid_texture(1, 2, 3), other = solid_texture(4, 5, 6);
    for (std::pair<float, float> size : {std::pair{0.0f, 4.0f}, {10.0f, 0.0f}}) {
        float width = size.first, height = size.second;
        glBindTexture(GL_TEXTURE_2D, kept);
        EXPECT_TRUE(capture_feedback([&] { draw_rounded_rect(0, 0, 0, width, height, 0.5f, 4, other); }).empty());
        EXPECT_TRUE(capture_feedback([&] {
                        graphics.draw_rounded_rect_arrays(0, 0, 0, width, height, 0.5f, 4, other);
                    }).empty());
        EXPECT_EQ(bound_texture(), kept);
    }
    glBindTexture(GL_TEXTURE_2D, kept);
    capture_feedback([&] { graphics.draw_rounded_rect_arrays(0, 0, 0, 2, 2, 0.5f, 4, other); });
    EXPECT_EQ(bound_texture(), other);
    GLuint names[] = {kept, other};
    glDeleteTextures(2, names);
}

TEST(RoundedRect, ArrayFormLeavesTheStateAsItFoundIt) {
    open_test_window();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glTranslatef(0.5f, 0, 0);
    glMatrixMode(GL_MODELVIEW);
    graphics.draw_rounded_rect_arrays(0, 0, 0, 2, 2, 0.5f, 4, KEEP_TEXTURE);
    GLint mode = 0, depth = 0;
    GLfloat texture_matrix[16];
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetIntegerv(GL_TEXTURE_STACK_DEPTH, &depth);
    glGetFloatv(GL_TEXTURE_MATRIX, texture_matrix);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(depth, 1);
    EXPECT_EQ(texture_matrix[12], 0.5f);
    EXPECT_EQ(texture_matrix[5], 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_VERTEX_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

struct Extent {
    float low[3], high[3];
};

Extent extent(const std::vector<FedVertex>& vertices) {
    Extent e{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
    for (const FedVertex& v : vertices) {
        const float p[3] = {v.x, v.y, v.z};
        for (int a = 0; a < 3; ++a) {
            e.low[a] = std::min(e.low[a], p[a]);
            e.high[a] = std::max(e.high[a], p[a]);
        }
    }
    return e;
}

// 4 x 2 x 6 with its front at z = 5, roundness 1 (radius 1), 2 segments.
std::vector<FedPrimitive> rounded_box(float angle_x, float angle_y, float angle_z) {
    return capture_feedback(
        [=] { graphics.draw_rounded_box(0, 0, 5, 4, 2, 6, 1, 2, angle_x, angle_y, angle_z, grey(), grey()); });
}

TEST(RoundedBox, PartsExtentsAndTurns) {
    open_test_window();
    std::vector<FedPrimitive> fed = rounded_box(0, 0, 0);
    // Two caps of 16 vertices (14 triangles each), four sides, four edges of 3 pairs.
    ASSERT_EQ(fed.size(), 2 * 14 + 4 * 2 + 4 * 4u);
    struct Case {
        float ax, ay, az;
        Extent expected;
    } cases[] = {
        {0, 0, 0, {{-2, -1, -1}, {2, 1, 5}}},
        {0, 90, 0, {{-3, -1, 0}, {3, 1, 4}}},  // turned about its centre (0, 0, 2)
        {0, 0, 90, {{-1, -2, -1}, {1, 2, 5}}},
    };
    for (const Case& c : cases) {
        Extent e = extent(fed_vertices(rounded_box(c.ax, c.ay, c.az)));
        for (int a = 0; a < 3; ++a) {
            EXPECT_NEAR(e.low[a], c.expected.low[a], 1e-3) << "axis " << a << ", turn " << c.ax << c.ay << c.az;
            EXPECT_NEAR(e.high[a], c.expected.high[a], 1e-3) << "axis " << a << ", turn " << c.ax << c.ay << c.az;
        }
    }
    // angle_x turns the box by -angle_x about x: at 90 degrees the back cap
    // (drawn first, at local z -3) faces down and the front cap up.
    fed = rounded_box(90, 0, 0);
    for (size_t i = 0; i < 14; ++i)
        for (const FedVertex& v : fed[i]) EXPECT_NEAR(v.y, -3, 1e-4) << "back cap";
    for (size_t i = 14; i < 28; ++i)
        for (const FedVertex& v : fed[i]) EXPECT_NEAR(v.y, 3, 1e-4) << "front cap";
    // Without segments the caps keep their straight part and the edges,
    // whose angle divides by segments, stay empty.
    std::vector<FedPrimitive> flat = capture_feedback(
        [] { graphics.draw_rounded_box(0, 0, 5, 4, 2, 6, 1, 0, 0, 0, 0, grey(), grey()); });
    EXPECT_EQ(flat.size(), 2 * 2 + 4 * 2u);
    // The edges' s runs to the depth.
    float largest_s = 0;
    for (const FedVertex& v : fed_vertices(rounded_box(0, 0, 0))) largest_s = std::max(largest_s, v.s);
    EXPECT_NEAR(largest_s, 6, 1e-5);
}

// Seen from the front: the front texture, and the corners cut round.
TEST(RoundedBox, DrawnFrontAndCorners) {
    const float half = 3;
    open_test_window();
    uint32_t red = solid_texture(255, 0, 0), blue = solid_texture(0, 0, 255);
    ortho_view(half);
    graphics.draw_rounded_box(0, 0, 2, 4, 2, 2, 1, 12, 0, 0, 0, red, blue);
    const Rgba RED{255, 0, 0, 255}, BLACK{0, 0, 0, 255};
    EXPECT_EQ(colour_at(half, 0, 0), RED);
    EXPECT_EQ(colour_at(half, 1.9f, 0), RED);
    EXPECT_EQ(colour_at(half, 0, 0.95f), RED);
    EXPECT_EQ(colour_at(half, 1.9f, 0.9f), BLACK);  // outside the rounded corner
    EXPECT_EQ(colour_at(half, -1.9f, -0.9f), BLACK);
    EXPECT_EQ(colour_at(half, 2.05f, 0), BLACK);
    GLuint names[] = {red, blue};
    glDeleteTextures(2, names);
}

}  // namespace
