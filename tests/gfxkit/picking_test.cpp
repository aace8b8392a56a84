// Rays through pixels, triangle and quad tests, strip-mesh picking and the
// unprojection helpers, through real GL matrices; then a grid mesh drawn by a
// camera and picked under the pixels where its triangles landed.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "frame/system_state.h"
#include "gfxkit/camera.h"
#include "gfxkit/picking.h"
#include "media/sprite.h"
#include "tests/support/gl_window.h"
#include "tests/support/strip_grid.h"

namespace {

void expect_vec(const Vec3& v, float x, float y, float z, const std::string& what) {
    EXPECT_NEAR(v.x, x, 1e-5) << what;
    EXPECT_NEAR(v.y, y, 1e-5) << what;
    EXPECT_NEAR(v.z, z, 1e-5) << what;
}

// Identity matrices and a 100 x 100 viewport for one test; the window's own
// 2D set-up afterwards.
struct UnitView : ::testing::Test {
    void SetUp() override {
        open_test_window();
        glViewport(0, 0, 100, 100);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glViewport(0, 0, 1024, 768);
    }
};

TEST_F(UnitView, CastThroughPixels) {
    PickRay ray{};
    // Pixel (0, 0) from the top is GL's (0, 99): x -1, y 99/50 - 1.
    EXPECT_TRUE(ray.cast(0, 0));
    expect_vec(ray.origin, -1, 0.98f, -1, "origin");
    expect_vec(ray.direction, 0, 0, 2, "direction");
    expect_vec(ray.near_point, 0, 0, 0, "cast leaves the ends");

    EXPECT_TRUE(ray.cast_with_ends(99, 99));
    expect_vec(ray.near_point, 0.98f, -1, -1, "near");
    expect_vec(ray.far_point, 0.98f, -1, 1, "far");
    EXPECT_EQ(ray.mouse_x, 99.0f);
    EXPECT_EQ(ray.mouse_y, 99.0f);
    expect_vec(ray.origin, -1, 0.98f, -1, "cast_with_ends leaves the origin");

    // A matrix that cannot be inverted.
    glScalef(0, 0, 0);
    EXPECT_FALSE(ray.cast(10, 10));
}

TEST(Picking, HitsTriangle) {
    const Vec3 p{0, 0, 0}, q{1, 0, 0}, r{0, 1, 0};
    struct Case {
        const char* name;
        Vec3 origin, dir;
        bool hit;
    } cases[] = {
        {"through the inside", {0.2f, 0.2f, -5}, {0, 0, 1}, true},
        {"slanted", {0, 0, -1}, {0.25f, 0.25f, 1}, true},
        {"in the triangle's plane", {0.2f, 0.2f, 0}, {1, 0, 0}, false},
        {"nearly parallel", {0.2f, 0.2f, -1}, {1, 0, 0.000001f}, false},
        {"behind the origin", {0.2f, 0.2f, 5}, {0, 0, 1}, true},
        {"beyond the far point", {0.2f, 0.2f, -500}, {0, 0, 1}, true},
        {"outside the long edge", {0.8f, 0.8f, -5}, {0, 0, 1}, false},
        {"on the long edge", {0.5f, 0.5f, -5}, {0, 0, 1}, true},
        {"on a corner", {0, 0, -5}, {0, 0, 1}, true},
        {"left of it", {-0.1f, 0.5f, -5}, {0, 0, 1}, false},
        {"below it", {0.5f, -0.1f, -5}, {0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        PickRay ray{};
        ray.origin = c.origin;
        EXPECT_EQ(ray.hits_triangle(c.dir, p, q, r), c.hit) << c.name;
    }
}

TEST(Picking, HitsQuad) {
    const Vec3 a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0}, d{0, 1, 0};
    struct Case {
        float x, y;
        bool hit;
    } cases[] = {{0.8f, 0.2f, true}, {0.2f, 0.8f, true}, {1.5f, 0.5f, false}, {0.5f, -0.5f, false}};
    for (const Case& k : cases) {
        PickRay ray{};
        ray.origin = {k.x, k.y, 3};
        ray.direction = {0, 0, -1};
        EXPECT_EQ(ray.hits_quad(a, b, c, d), k.hit) << k.x << "," << k.y;
    }
}

TEST_F(UnitView, PickInStripsChoosesByFirstVertex) {
    // Pixel (50, 49) from the top: the ray from (0, 0, -1) along +z. One strip
    // of two triangles, (v0 v1 v2) and (v1 v2 v3), both around the ray.
    struct Case {
        const char* name;
        Vec3 v0, v1;
        int32_t picked;
    } cases[] = {
        {"distances 4 and 1", {0, -2, -1}, {1, 0, -1}, 1},
        {"distances 1 and 4", {0, -1, -1}, {2, 0, -1}, 0},
        {"equal distances", {0, -1, -1}, {1, 0, -1}, 0},
        {"a hit at distance 0 gives way", {0, 0, -1}, {2, 0, -1}, 1},
    };
    const int32_t indices[4] = {0, 1, 2, 3};
    for (const Case& c : cases) {
        const Vec3 vertices[4] = {c.v0, c.v1, {-1, 1, 0}, {-1, -1, 0}};
        PickRay ray{};
        EXPECT_EQ(ray.pick_in_strips(50, 49, vertices, indices, 2, 2), c.picked) << c.name;
        expect_vec(ray.origin, 0, 0, -1, c.name);
    }
    const Vec3 away[4] = {{5, 5, 0}, {6, 5, 0}, {5, 6, 0}, {6, 6, 0}};
    PickRay ray{};
    EXPECT_EQ(ray.pick_in_strips(50, 49, away, indices, 2, 2), -1);
    // One row makes no strip: nothing is read.
    EXPECT_EQ(ray.pick_in_strips(50, 49, nullptr, nullptr, 2, 1), -1);
    EXPECT_EQ(ray.pick_in_strips(50, 49, nullptr, nullptr, 2, 0), -1);
}

TEST_F(UnitView, UnprojectionHelpers) {
    Vec3 out{9, 9, 9};
    EXPECT_TRUE(graphics.unproject_point(75, 25, 0.5f, out));
    expect_vec(out, 0.5f, -0.5f, 0, "point");
    EXPECT_TRUE(graphics.unproject_centre(out));
    expect_vec(out, 0, 0, -0.8f, "centre at depth 0.1");
    glViewport(0, 0, 101, 100);  // the half width truncated to 50
    EXPECT_TRUE(graphics.unproject_centre(out));
    expect_vec(out, 100.0f / 101 - 1, 0, -0.8f, "odd width");
    glViewport(0, 0, 100, 100);

    // 8 and 5 points written, not one more.
    const Vec3 unset{7, 7, 7};
    Vec3 corners[9];
    for (Vec3& v : corners) v = unset;
    graphics.frustum_corners(corners);
    const float xy[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int i = 0; i < 8; ++i)
        expect_vec(corners[i], xy[i % 4][0], xy[i % 4][1], i < 4 ? -1 : 1, "corner " + std::to_string(i));
    expect_vec(corners[8], 7, 7, 7, "past the corners");

    now_ms = 0;
    Camera3D cam(true, 1);
    cam.x.jump(1);
    cam.y.jump(-2);
    cam.z.jump(3);
    Vec3 five[6];
    for (Vec3& v : five) v = unset;
    cam.far_corners_and_eye(five);
    for (int i = 0; i < 4; ++i) expect_vec(five[i], xy[i][0], xy[i][1], 1, "far corner " + std::to_string(i));
    expect_vec(five[4], -1, 2, -3, "eye");
    expect_vec(five[5], 7, 7, 7, "past the eye");

    // The far point under (75, 50) is (0.5, 0, 1); dropped onto the plane
    // y = 2 spanned by x and z, not intersected with it.
    graphics.mouse_onto_plane(75, 50, {{1, 0, 0}, {0, 0, 1}}, {0, 2, 0}, out);
    expect_vec(out, 0.5f, 2, 1, "onto a plane");
}

TEST_F(UnitView, DrawRay) {
    glEnable(GL_TEXTURE_2D);
    PickRay ray{};
    ray.near_point = {-0.5f, 0.01f, 0};
    ray.far_point = {0.5f, 0.01f, 0};
    clear_test_window();
    ray.draw_ray();
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "left off";
    Rgba p = read_pixel(50, 50);
    EXPECT_EQ(p.r, 0);
    EXPECT_NEAR(p.g, 128, 1);
    EXPECT_NEAR(p.b, 51, 1);
    EXPECT_EQ(read_pixel(50, 60).g, 0);
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
}

// A grid of 8 x 8 vertices in the plane y = 0, as seven triangle strips.
const int GRID_N = 8;  // vertices a side

// The colour that marks the triangle whose indices start at position at.
Rgba colour_of(int at) { return {uint8_t(at + 1), uint8_t(200 - at), 90, 255}; }

// For the life of the record: the window's projection kept aside, and a
// viewer's camera at (0, height, distance) tilted down by tet_x and turned by
// tet_y applied, the model-view matrix the identity.
struct CameraView {
    CameraView(float height, float distance, float tet_x, float tet_y) {
        open_test_window();
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        now_ms = 0;
        Camera3D cam(true, 1);
        cam.x.jump(0);
        cam.y.jump(-height);
        cam.z.jump(-distance);
        cam.tet_x.jump(tet_x);
        cam.tet_y.jump(tet_y);
        cam.set_perspective(0, 1024.0f / 768, 0.5f, 100);
        cam.apply();
        glLoadIdentity();
    }
    ~CameraView() {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
};

TEST(Picking, GridSeenByACameraPicksTheTriangleDrawnUnderThePixel) {
    // The eye at (0, 7, 14), tilted down toward the grid and turned a little.
    CameraView view(7, 14, 0.48f, 0.1f);

    const StripGrid grid = flat_strip_grid(GRID_N, 1.5f);
    clear_test_window();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glBegin(GL_TRIANGLES);
    for (int r = 0; r + 1 < GRID_N; ++r)
        for (int j = 0; j + 2 < 2 * GRID_N; ++j) {
            int at = r * 2 * GRID_N + j;
            Rgba c = colour_of(at);
            glColor3ub(c.r, c.g, c.b);
            for (int k = 0; k < 3; ++k) {
                const Vec3& v = grid.corner(at + k);
                glVertex3f(v.x, v.y, v.z);
            }
        }
    glEnd();

    GLdouble model_view[16], projection[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model_view);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    int tested = 0;
    for (int at : {0, 5, 13, 16, 29, 33, 45, 58, 71, 80, 92, 97}) {  // row * 16 + j, j up to 13
        // The window pixel under the triangle's centroid.
        Vec3 centroid = grid.corner(at).plus(grid.corner(at + 1)).plus(grid.corner(at + 2)).times(1.0f / 3);
        double wx, wy, wz;
        gluProject(centroid.x, centroid.y, centroid.z, model_view, projection, viewport, &wx, &wy, &wz);
        int px = int(wx), py = int(wy);
        if (px < 1 || py < 1 || px >= 1023 || py >= 767) continue;
        ASSERT_EQ(read_pixel(px, py), colour_of(at)) << "triangle " << at << " is drawn at " << px << "," << py;
        PickRay ray{};
        int32_t picked = ray.pick_in_strips(uint32_t(px), uint32_t(767 - py), grid.vertices.data(), grid.indices.data(),
                                            GRID_N, GRID_N);
        EXPECT_EQ(picked, at) << "pixel " << px << "," << py;
        ++tested;
    }
    EXPECT_EQ(tested, 12) << "all in view";
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
}

// The triangle test and strip pick as they were first written, each vector
// operation a call of its own: the inline ones must answer bit for bit alike.
bool reference_hits(const Vec3& origin, const Vec3& dir, const Vec3& p, const Vec3& q, const Vec3& r) {
    Vec3 e1{q.x - p.x, q.y - p.y, q.z - p.z}, e2{r.x - p.x, r.y - p.y, r.z - p.z};
    Vec3 h{dir.y * e2.z - dir.z * e2.y, dir.z * e2.x - dir.x * e2.z, dir.x * e2.y - dir.y * e2.x};
    float det = e1.x * h.x + e1.y * h.y + e1.z * h.z;
    if (-0.00001f < det && det < 0.00001f) return false;
    float inv = 1 / det;
    Vec3 s{origin.x - p.x, origin.y - p.y, origin.z - p.z};
    float u = (s.x * h.x + s.y * h.y + s.z * h.z) * inv;
    if (u < 0 || u > 1) return false;
    Vec3 qv{s.y * e1.z - s.z * e1.y, s.z * e1.x - s.x * e1.z, s.x * e1.y - s.y * e1.x};
    float w = (dir.x * qv.x + dir.y * qv.y + dir.z * qv.z) * inv;
    return !(w < 0 || u + w > 1);
}

int32_t reference_pick(const PickRay& ray, const std::vector<Vec3>& v, const std::vector<int32_t>& ix, int columns,
                       int rows) {
    int32_t best = -1;
    float best_d = 0;
    for (int r = 0; r < rows - 1; ++r)
        for (int j = 0; j + 2 < 2 * columns; ++j) {
            int base = r * 2 * columns + j;
            const Vec3& p = v[size_t(ix[size_t(base)])];
            if (!reference_hits(ray.origin, ray.direction, p, v[size_t(ix[size_t(base + 1)])],
                                v[size_t(ix[size_t(base + 2)])]))
                continue;
            Vec3 d{p.x - ray.origin.x, p.y - ray.origin.y, p.z - ray.origin.z};
            float dd = d.x * d.x + d.y * d.y + d.z * d.z;
            if (best_d == 0 || best_d > dd) {
                best = base;
                best_d = dd;
            }
        }
    return best;
}

// Bumpy grids of several sizes seen by a camera, picked under a lattice of
// pixels; every triangle's test is also compared on the ray of each pixel.
TEST(Picking, InlineTestsAnswerAsTheReferenceLoop) {
    CameraView view(9, 16, 0.5f, 0.2f);
    std::mt19937 random(4);
    int hits = 0, picks = 0;
    for (int n : {2, 5, 16, 40}) {
        StripGrid grid = flat_strip_grid(n, 24.0f / float(n));
        for (Vec3& v : grid.vertices) v.y = float(random() % 100) / 60.0f;
        const std::vector<Vec3>& vertices = grid.vertices;
        const std::vector<int32_t>& indices = grid.indices;
        for (uint32_t py = 4; py < 768; py += 53)
            for (uint32_t px = 3; px < 1024; px += 61) {
                PickRay ray{};
                int32_t picked = ray.pick_in_strips(px, py, vertices.data(), indices.data(), n, n);
                ASSERT_EQ(picked, reference_pick(ray, vertices, indices, n, n)) << n << " " << px << "," << py;
                picks += picked >= 0;
                for (size_t t = 0; t + 2 < indices.size(); ++t) {
                    const Vec3 &p = vertices[size_t(indices[t])], &q = vertices[size_t(indices[t + 1])],
                               &r = vertices[size_t(indices[t + 2])];
                    bool hit = ray.hits_triangle(ray.direction, p, q, r);
                    ASSERT_EQ(hit, reference_hits(ray.origin, ray.direction, p, q, r));
                    hits += hit;
                }
            }
    }
    EXPECT_GT(picks, 100) << "most pixels see the grid";
    EXPECT_GT(hits, 100);
}

}  // namespace
