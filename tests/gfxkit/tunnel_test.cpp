// The tunnel: its segment counts over time (counted as GL receives them), the
// grid's points worked out by hand, the shading of the far part, the clock,
// and what it leaves behind.
#define GL_GLEXT_PROTOTYPES
#include "gfxkit/tunnel.h"

#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tests/gfxkit/feedback.h"
#include "tests/gfxkit/view_fixture.h"

namespace {

// The quads GL received from a drawing, clipped or not: each segment is 12.
unsigned quads_drawn(const std::function<void()>& draw) {
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_PRIMITIVES_GENERATED, query);
    draw();
    glEndQuery(GL_PRIMITIVES_GENERATED);
    GLuint count = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &count);
    glDeleteQueries(1, &query);
    return count;
}

uint32_t white() {
    static uint32_t texture = solid_texture(255, 255, 255);
    return texture;
}

struct TunnelRun {
    bool finished;
    unsigned segments;
};

TunnelRun tunnel_at(float now, float start, float duration) {
    TunnelRun run{};
    unsigned quads = quads_drawn(
        [&] { run.finished = draw_tunnel(white(), false, 0, false, now, start, duration, false); });
    EXPECT_EQ(quads % 12, 0u);
    run.segments = quads / 12;
    return run;
}

TunnelRun part_at(float now, float fraction) {
    TunnelRun run{};
    unsigned quads = quads_drawn(
        [&] { run.finished = draw_tunnel_part(white(), false, 0, false, now, fraction, false); });
    run.segments = quads / 12;
    return run;
}

TEST(Tunnel, SegmentsOverTime) {
    open_test_window();
    struct Case {
        float now, start, duration;
        bool finished;
        unsigned segments;
    } cases[] = {
        // clang-format off
        {0, 0, 0, false, 31},           // start 0: always the whole tunnel
        {99999, 0, 10, false, 31},
        {1000, 1000, 500, false, 31},
        {1250, 1000, 500, false, 15},   // trunc(0.5 * 31)
        {1490, 1000, 500, false, 0},    // trunc(0.62)
        {1500, 1000, 500, false, 0},    // elapsed equals the duration: not finished yet
        {1501, 1000, 500, true, 0},
        {500, 1000, 500, false, 31},    // before the start: at most the whole grid
        {-1e9f, 1000, 500, false, 31},
        {1000, 1000, 0, false, 0},      // a zero duration: 0 / 0 draws nothing
        // clang-format on
    };
    for (const Case& c : cases) {
        TunnelRun run = tunnel_at(c.now, c.start, c.duration);
        EXPECT_EQ(run.finished, c.finished) << "now " << c.now << ", start " << c.start;
        EXPECT_EQ(run.segments, c.segments) << "now " << c.now << ", start " << c.start;
        if (!c.finished) {
            EXPECT_EQ(tunnel_segments(c.now, c.start, c.duration), int32_t(c.segments));
        }
    }
}

TEST(Tunnel, PartOfTheTunnel) {
    open_test_window();
    struct Case {
        float now, fraction;
        bool finished;
        unsigned segments;
    } cases[] = {
        // clang-format off
        {2000, 1, false, 31},
        {2000, 0.5f, false, 15},
        {2000, 0, false, 0},
        {2000, 0.999f, false, 30},
        {2000, 1.5f, false, 31},   // no more than the grid
        {2000, -0.25f, true, 0},
        {500, 0.5f, false, 15},    // the start it stands for would be 0: still half
        // clang-format on
    };
    for (const Case& c : cases) {
        TunnelRun run = part_at(c.now, c.fraction);
        EXPECT_EQ(run.finished, c.finished) << "fraction " << c.fraction << " at " << c.now;
        EXPECT_EQ(run.segments, c.segments) << "fraction " << c.fraction << " at " << c.now;
    }
}

// The tunnel's own view, to take window coordinates back to the model.
void unproject(const FedVertex& v, double out[3]) {
    double model[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -4.2, 1}, projection[16];
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(45, 1, 1, 100);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    const GLint viewport[4] = {0, 0, FEEDBACK_VIEW, FEEDBACK_VIEW};
    gluUnProject(v.window[0], v.window[1], v.window[2], model, projection, viewport, &out[0], &out[1], &out[2]);
}

// Ring i, point k has texture coordinates ((i - 3) / 12, k / 32 + 0.02 t).
TEST(Tunnel, GridPointsByHand) {
    open_test_window();
    struct Case {
        int ring, point;
        float phase;
        double x, y;
    } cases[] = {
        {0, 12, 0, 2.2007094, 0.4813618},
        {3, 20, 0, -0.0344646, 0.7448047},
        {6, 31, 0, 0.3270320, -3.0905060},  // the far end
        {9, 8, 100, -1.9475448, -1.3031590},
    };
    for (const Case& c : cases) {
        std::vector<FedVertex> fed = fed_vertices(
            capture_feedback([&] { draw_tunnel(white(), false, c.phase, false, 0, 0, 0, false); }));
        float s = float(c.ring - 3) / 12, t = float(c.point) / 32 + c.phase * 0.02f;
        int found = 0;
        for (const FedVertex& v : fed) {
            if (std::fabs(v.s - s) > 1e-6f || std::fabs(v.t - t) > 1e-6f) continue;
            double p[3];
            unproject(v, p);
            EXPECT_NEAR(p[0], c.x, 2e-3) << "ring " << c.ring << ", point " << c.point;
            EXPECT_NEAR(p[1], c.y, 2e-3) << "ring " << c.ring << ", point " << c.point;
            EXPECT_NEAR(p[2], -c.point, 2e-2) << "ring " << c.ring << ", point " << c.point;
            ++found;
        }
        EXPECT_GT(found, 0) << "ring " << c.ring << ", point " << c.point;
    }
}

// Tinted: the current colour, darkened from segment 15 on; restored afterwards.
TEST(Tunnel, FarPartDarkens) {
    open_test_window();
    glColor4f(1, 0.5f, 0.25f, 1);
    glShadeModel(GL_SMOOTH);  // flat, Mesa's feedback gives the colour at one vertex only
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    int checked = 0;
    for (const FedPrimitive& p : capture_feedback([] { draw_tunnel(white(), false, 0, false, 0, 0, 0, true); })) {
        float lowest_t = 1e9f;
        for (const FedVertex& v : p) lowest_t = std::min(lowest_t, v.t);
        int j = int(std::floor(lowest_t * 32 + 1e-3f));
        float shade = j <= 14 ? 1 : 1 - float(j - 14) / 18;
        for (const FedVertex& v : p) {
            EXPECT_NEAR(v.r, shade, 1e-4) << "segment " << j;
            EXPECT_NEAR(v.g, 0.5f * shade, 1e-4) << "segment " << j;
            EXPECT_NEAR(v.b, 0.25f * shade, 1e-4) << "segment " << j;
        }
        checked += j == 30;
    }
    EXPECT_GT(checked, 0);  // down to the last segment, at 1/9
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[1], 0.5f);
    GLint mode = 0;
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
    EXPECT_EQ(mode, GL_REPLACE);
    // Untinted: the colour as it is.
    for (const FedVertex& v :
         fed_vertices(capture_feedback([] { draw_tunnel(white(), false, 0, false, 0, 0, 0, false); })))
        ASSERT_EQ(v.b, 0.25f);
    glColor4f(1, 1, 1, 1);
}

TEST(Tunnel, ClockOrPhase) {
    open_test_window();
    auto vertices = [](bool use_clock, float phase, float now) {
        return fed_vertices(capture_feedback([=] { draw_tunnel(white(), use_clock, phase, false, now, 0, 0, false); }));
    };
    auto same = [](const std::vector<FedVertex>& a, const std::vector<FedVertex>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].window[0] != b[i].window[0] || a[i].window[1] != b[i].window[1] || a[i].t != b[i].t) return false;
        return true;
    };
    // t = now / 14 with the clock, whatever the phase.
    EXPECT_TRUE(same(vertices(false, 10, 0), vertices(true, 55, 140)));
    EXPECT_FALSE(same(vertices(false, 10, 0), vertices(false, 0, 0)));
}

bool any_red(int step) {
    std::vector<Rgba> pixels = read_pixels(0, 0, 1024, 768);
    for (size_t i = 0; i < pixels.size(); i += size_t(step))
        if (pixels[i].r == 255 && pixels[i].g == 0) return true;
    return false;
}

// Drawn for real: the walls cover the window; clear_first clears it first, a
// finished tunnel touches nothing.
TEST(Tunnel, DrawnAndCleared) {
    open_test_window();
    glViewport(0, 0, 1024, 768);
    GLint model_depth = 0, depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &model_depth);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    EXPECT_FALSE(draw_tunnel(white(), false, 0, true, 1500, 1000, 500, false));  // no segments, cleared
    EXPECT_FALSE(any_red(1));
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
    EXPECT_TRUE(draw_tunnel(white(), false, 0, true, 1501, 1000, 500, false));
    EXPECT_TRUE(any_red(7));
    GLfloat projection[16];
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(1, 2, 3);
    EXPECT_FALSE(draw_tunnel(white(), false, 0, false, 0, 0, 0, false));
    EXPECT_EQ(read_pixel(3, 3), (Rgba{255, 255, 255, 255}));  // a corner on the walls
    EXPECT_EQ(read_pixel(1020, 764), (Rgba{255, 255, 255, 255}));
    // The model-view matrix comes back; the projection keeps the tunnel's perspective.
    GLfloat model[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, model);
    EXPECT_EQ(model[12], 1);
    EXPECT_EQ(model[14], 3);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, model_depth);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    EXPECT_NEAR(projection[0], 1 / std::tan(22.5 * M_PI / 180), 1e-5);
    EXPECT_EQ(projection[11], -1);
}

}  // namespace
