// Vector arithmetic, the plane and basis helpers, the 2D tests and the colour
// helpers, against figures worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gfxkit/geometry.h"
#include "gfxkit/vec.h"

namespace {

void expect_vec(const Vec3& v, float x, float y, float z, const char* what) {
    EXPECT_FLOAT_EQ(v.x, x) << what;
    EXPECT_FLOAT_EQ(v.y, y) << what;
    EXPECT_FLOAT_EQ(v.z, z) << what;
}

TEST(Vectors, Arithmetic) {
    Vec3 a{1, 2, 3}, b{4, -5, 6};
    expect_vec(a.plus(b), 5, -3, 9, "plus");
    expect_vec(a.minus(b), -3, 7, -3, "minus");
    expect_vec(a.times(-2), -2, -4, -6, "times");
    expect_vec(Vec3{1, 0, 0}.cross({0, 1, 0}), 0, 0, 1, "x cross y");
    expect_vec(Vec3{0, 1, 0}.cross({1, 0, 0}), 0, 0, -1, "y cross x");
    expect_vec(a.cross(b), 2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4, "a cross b");
    EXPECT_FLOAT_EQ(a.dot(4, -5, 6), 4 - 10 + 18);
    EXPECT_EQ(a.to_text(), "x=1.00 y=2.00 z=3.00");
    EXPECT_EQ((Vec3{2.5f, -3, 0.004f}).to_text(), "x=2.50 y=-3.00 z=0.00");

    Vec2 p{3, 4}, q{-1, 0.5f};
    EXPECT_FLOAT_EQ(p.length(), 5);
    EXPECT_FLOAT_EQ(p.plus(q).x, 2);
    EXPECT_FLOAT_EQ(p.plus(q).y, 4.5f);
    EXPECT_FLOAT_EQ(p.minus(q).x, 4);
    EXPECT_FLOAT_EQ(p.minus(q).y, 3.5f);
    EXPECT_FLOAT_EQ(p.times(2).y, 8);
    EXPECT_FLOAT_EQ(p.dot(-1, 0.5f), -1);
    // 16 + 0.0113306 summed as a float is 16.0113297 (steps of 2^-19 there),
    // whose root is 4.00141573; summed in double the root would be 4.00141621.
    EXPECT_EQ((Vec2{4, 0.1064453125f}).length(), 4.00141573f);
}

TEST(Vectors, Normalise) {
    Vec3 v{3, 0, 4};
    v.normalise();
    expect_vec(v, 0.6f, 0, 0.8f, "(3, 0, 4)");
    Vec3 zero{0, 0, 0};
    zero.normalise();
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    EXPECT_EQ(zero.z, 0.0f);
    // So small that its square is 0: left alone, not divided by zero.
    Vec3 tiny{1e-30f, 0, 0};
    tiny.normalise();
    EXPECT_EQ(tiny.x, 1e-30f);

    Vec2 p{3, 4};
    p.normalise();
    EXPECT_FLOAT_EQ(p.x, 0.6f);
    EXPECT_FLOAT_EQ(p.y, 0.8f);
    Vec2 z2{0, 0};
    z2.normalise();
    EXPECT_EQ(z2.x, 0.0f);
    EXPECT_EQ(z2.y, 0.0f);
}

TEST(Geometry, BasisToMatrix) {
    double m[16];
    for (double& e : m) e = 99;
    geometry.basis_to_matrix({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, m);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], i % 5 == 0 ? 1.0 : 0.0) << i;

    geometry.basis_to_matrix({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, m);
    const double expected[16] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0, 0, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], expected[i]) << i;
}

TEST(Geometry, ProjectOntoPlane) {
    Vec3 out{0, 0, 0};
    // The plane z = 1 spanned by x and y: the point drops straight onto it.
    geometry.project_onto_plane({1, 2, 3}, {0, 0, 1}, {{1, 0, 0}, {0, 1, 0}}, out);
    expect_vec(out, 1, 2, 1, "onto z = 1");
    // The plane x = 5 spanned by y and z.
    geometry.project_onto_plane({-2, 7, 8}, {5, 1, 1}, {{0, 1, 0}, {0, 0, 1}}, out);
    expect_vec(out, 5, 7, 8, "onto x = 5");
}

TEST(Geometry, SideOfLine) {
    struct Case {
        float px, py;
        bool left;
    } cases[] = {
        // clang-format off
        {0.5f, 0, true},    // on the line counts as left
        {0.5f, -1, false},  // below a line running along +x
        {0.5f, 1, true},
        {-3, 0, true},      // on the line's extension behind A
        {5, -0.001f, false},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(geometry.side_of_line(0, 0, 1, 0, c.px, c.py), c.left) << c.px << "," << c.py;
}

TEST(Geometry, SegmentsCross) {
    struct Case {
        const char* name;
        float cx, cy, dx, dy;  // second segment; the first is (0,0)-(1,0)
        bool cross;
    } cases[] = {
        {"crossing downward", 0.5f, 1, 0.5f, -1, true},
        {"crossing upward", 0.5f, -1, 0.5f, 1, true},
        {"moved to x = 2", 2, 1, 2, -1, false},
        {"above, not reaching", 0.5f, 2, 0.5f, 1, false},
        {"parallel", 0, 1, 1, 1, false},
        {"ending on the first", 0.5f, 0, 0.5f, -1, true},
        {"collinear, overlapping", 0.5f, 0, 2, 0, true},
        {"collinear, apart", 3, 0, 4, 0, true},  // four zeros count as crossing
    };
    for (const Case& c : cases)
        EXPECT_EQ(geometry.segments_cross(0, 0, 1, 0, c.cx, c.cy, c.dx, c.dy), c.cross) << c.name;
}

TEST(Geometry, PackedColours) {
    struct Pack {
        Vec3 colour;
        int32_t packed;
    } packs[] = {
        // clang-format off
        {{1, 0, 0}, 255},
        {{0, 1, 0}, 255 * 256},
        {{0, 0, 1}, 255 * 65536},
        {{0.5f, 0.5f, 0.5f}, 127 * 65536 + 127 * 256 + 127},  // truncated, not rounded
        {{2, 0, 0}, 510},                                     // above 1: spills into the next byte
        {{0, 0, 0}, 0},
        // clang-format on
    };
    for (const Pack& p : packs) {
        int32_t out = -7;
        geometry.pack_colour(p.colour, out);
        EXPECT_EQ(out, p.packed) << p.colour.to_text();
    }

    struct Unpack {
        int32_t packed;
        float x, y, z;
    } unpacks[] = {
        {255 + 128 * 256, 1, 128 / 255.0f, 0},
        {0x00FF0000, 0, 0, 1},
        {-1, -1 / 255.0f, -1 / 255.0f, -1 / 255.0f},  // the remainder keeps the sign
        {0x7F000000, 0, 0, 0},                        // the fourth byte is ignored
    };
    for (const Unpack& u : unpacks) {
        Vec3 out{9, 9, 9};
        geometry.unpack_colour(u.packed, out);
        expect_vec(out, u.x, u.y, u.z, std::to_string(u.packed).c_str());
    }
}

TEST(Geometry, SwapRedBlue) {
    // Two RGBA pixels to swap, a third beyond the count left alone.
    std::vector<uint8_t> rgba = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    geometry.swap_red_blue(rgba.data(), 2, 4);
    EXPECT_EQ(rgba, (std::vector<uint8_t>{3, 2, 1, 4, 7, 6, 5, 8, 9, 10, 11, 12}));
    std::vector<uint8_t> rgb = {1, 2, 3, 4, 5, 6};
    geometry.swap_red_blue(rgb.data(), 2, 3);
    EXPECT_EQ(rgb, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4}));
    for (int32_t count : {0, -5}) {
        geometry.swap_red_blue(rgb.data(), count, 3);
        EXPECT_EQ(rgb, (std::vector<uint8_t>{3, 2, 1, 6, 5, 4})) << count;
    }
}

}  // namespace
