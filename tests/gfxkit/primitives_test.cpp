// Flat-colour primitives, axes, cones and arrows, and the stream texture,
// drawn into the real frame buffer and read back.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "gfxkit/axes_gizmo.h"
#include "gfxkit/primitives.h"
#include "gfxkit/stream_texture.h"
#include "media/sprite.h"
#include "tests/support/gl_window.h"

namespace {

const Rgba BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255},
    YELLOW{255, 255, 0, 255};

// A bound white texture, texturing on, and a depth buffer that refuses every
// fragment: a primitive shows its own colour only if it switches both off.
GLuint hostile_state() {
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glClearDepth(0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepth(1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    return texture;
}

TEST(Primitives, FlatColourAndTheStateLeftOn) {
    open_test_window();
    struct Probe {
        int x, y;
        Rgba colour;
    };
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::vector<Probe> probes;
    } cases[] = {
        // clang-format off
        {"2D point", [] { graphics.draw_point_2d(100, 100, 3, 1, 0, 0); },
         {{100, 100, RED}, {99, 99, RED}, {102, 100, BLACK}}},
        {"3D point", [] { graphics.draw_point(200.5f, 100.5f, 0, 1, 0, 1, 0); },
         {{200, 100, GREEN}, {201, 100, BLACK}}},
        {"line", [] { graphics.draw_line(300.5f, 100.5f, 0, 340.5f, 100.5f, 0, 0, 0, 1, 1); },
         {{300, 100, BLUE}, {339, 100, BLUE}, {320, 101, BLACK}, {341, 100, BLACK}}},
        {"wide line", [] { graphics.draw_line(300, 200, 0, 340, 200, 0, 1, 1, 0, 4); },
         {{320, 198, YELLOW}, {320, 201, YELLOW}, {320, 203, BLACK}}},
        {"rectangle record", [] { graphics.draw_rect_outline(Rect2{400.5f, 440.5f, 100.5f, 130.5f}, 1, 1, 0, 0); },
         {{400, 100, RED}, {440, 100, RED}, {440, 130, RED}, {400, 130, RED}, {420, 100, RED}, {400, 115, RED},
          {420, 115, BLACK}, {441, 115, BLACK}}},
        {"rectangle corners", [] { graphics.draw_rect_outline(500.5f, 100.5f, 540.5f, 130.5f, 1, 0, 1, 0); },
         {{500, 100, GREEN}, {540, 130, GREEN}, {520, 130, GREEN}, {520, 115, BLACK}, {520, 131, BLACK}}},
        {"axes at a point", [] { draw_axes_at(600.5f, 100.5f, 0, {{40, 0, 0}, {0, 40, 0}, {-30, -30, 0}}); },
         {{620, 100, RED}, {600, 120, GREEN}, {585, 85, BLUE}, {620, 120, BLACK}}},
        // clang-format on
    };
    for (const Case& c : cases) {
        for (bool on_before : {false, true}) {
            clear_test_window();
            GLuint texture = 0;
            if (on_before) {
                texture = hostile_state();
            } else {
                glDisable(GL_TEXTURE_2D);
                glDisable(GL_DEPTH_TEST);
            }
            c.draw();
            EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D)) << c.name;
            EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST)) << c.name;
            GLint mode = 0;
            glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &mode);
            EXPECT_EQ(mode, GL_MODULATE) << c.name;
            glDisable(GL_DEPTH_TEST);
            for (const Probe& p : c.probes)
                EXPECT_EQ(read_pixel(p.x, p.y), p.colour)
                    << c.name << " at " << p.x << "," << p.y << (on_before ? " (texture and depth on)" : "");
            if (texture) glDeleteTextures(1, &texture);
        }
    }
    glColor4f(1, 1, 1, 1);
}

// The window's pixel projection made deep enough for solids, for one test.
struct DeepOrtho {
    DeepOrtho() {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        glOrtho(0, 1024, 0, 768, -1000, 1000);
        glMatrixMode(GL_MODELVIEW);
    }
    ~DeepOrtho() {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
};

// The vertices GL receives for one drawing, in window coordinates, read
// through feedback mode: each primitive as a token followed by its vertices.
std::vector<float> feedback(const std::function<void()>& draw) {
    std::vector<float> buffer(4096);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    GLint count = glRenderMode(GL_RENDER);
    buffer.resize(size_t(count < 0 ? 0 : count));
    return buffer;
}

TEST(Primitives, ArrowAlongItsNormalisedDirection) {
    open_test_window();
    glDisable(GL_TEXTURE_2D);
    struct Case {
        float length, dx, dy, dz;
        float end_x, end_y;
    } cases[] = {
        // clang-format off
        {50, 3, 4, 0, 130, 140},   // direction normalised to (0.6, 0.8), then 50 long
        {20, -1, 0, 0, 80, 100},
        {50, 0, 0, 0, 100, 100},   // zero direction: a zero-length segment at the start
        // clang-format on
    };
    for (const Case& c : cases) {
        std::vector<float> f = feedback([&] { draw_arrow(c.length, 100, 100, 0, c.dx, c.dy, c.dz, 1, 0, 0); });
        ASSERT_EQ(f.size(), 7u) << c.dx;  // one line token and two 3D vertices
        EXPECT_TRUE(f[0] == float(GL_LINE_RESET_TOKEN) || f[0] == float(GL_LINE_TOKEN));
        EXPECT_FLOAT_EQ(f[1], 100);
        EXPECT_FLOAT_EQ(f[2], 100);
        EXPECT_NEAR(f[4], c.end_x, 1e-3) << c.dx;
        EXPECT_NEAR(f[5], c.end_y, 1e-3) << c.dx;
    }
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_FLOAT_EQ(width, 1.2f);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0], 1.0f);
    EXPECT_EQ(colour[1], 0.0f);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << "texturing is the caller's";
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    glLineWidth(1);
}

TEST(Primitives, ConeFan) {
    open_test_window();
    DeepOrtho deep;
    glPushMatrix();
    glTranslatef(500, 400, 0);
    std::vector<float> f = feedback([] { draw_cone(30, 100); });
    glPopMatrix();
    // The fan of eleven rim vertices reaches feedback as ten triangles.
    ASSERT_EQ(f.size(), 10u * 11u);
    for (int t = 0; t < 10; ++t) {
        const float* p = &f[size_t(t) * 11];
        EXPECT_EQ(p[0], float(GL_POLYGON_TOKEN));
        EXPECT_EQ(p[1], 3.0f);
        // The apex projects onto the centre; consecutive rim points a tenth of a turn apart.
        EXPECT_NEAR(p[2], 500, 1e-3);
        EXPECT_NEAR(p[3], 400, 1e-3);
        EXPECT_NEAR(p[5], 500 + 100 * std::cos(t * 0.62831853), 1e-3) << t;
        EXPECT_NEAR(p[6], 400 + 100 * std::sin(t * 0.62831853), 1e-3) << t;
        EXPECT_NEAR(p[8], 500 + 100 * std::cos((t + 1) * 0.62831853), 1e-3) << t;
    }
    EXPECT_NEAR(f[10 * 11 - 3], 500 + 100, 1e-3) << "the last rim vertex closes the circle";
}

TEST(Primitives, AxesGizmoArrowsAndCones) {
    open_test_window();
    DeepOrtho deep;
    glDisable(GL_TEXTURE_2D);
    glTranslatef(300.5f, 300.5f, 0);
    GLint depth_before = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth_before);
    draw_axes_gizmo(200);
    GLint depth_after = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth_after);
    EXPECT_EQ(depth_after, depth_before);
    struct Probe {
        int x, y;
        Rgba colour;
    } probes[] = {
        // clang-format off
        {400, 300, RED},     // x arrow
        {300, 400, GREEN},   // y arrow
        {510, 300, RED},     // x cone, 10 beyond the arrow's end (radius 20, height 70)
        {510, 312, RED},
        {300, 510, GREEN},   // y cone
        {312, 510, GREEN},
        {575, 300, BLACK},   // beyond the x cone's apex
        {300, 575, BLACK},
        {510, 330, BLACK},   // outside the x cone's rim
        // clang-format on
    };
    for (const Probe& p : probes) EXPECT_EQ(read_pixel(p.x, p.y), p.colour) << p.x << "," << p.y;
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    glLineWidth(1);
}

void fill(StreamTexture& stream, uint8_t r, uint8_t g, uint8_t b) {
    for (int i = 0; i < STREAM_UPLOAD_BYTES; i += 3) {
        stream.pixels[i] = r;
        stream.pixels[i + 1] = g;
        stream.pixels[i + 2] = b;
    }
}

// The texture's texel (x, y), read back from GL.
std::vector<uint8_t> texel(int x, int y) {
    std::vector<uint8_t> all(static_cast<size_t>(STREAM_UPLOAD_BYTES));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, all.data());
    size_t at = size_t(y * 256 + x) * 3;
    return {all[at], all[at + 1], all[at + 2]};
}

GLuint bound_texture() {
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return GLuint(name);
}

TEST(StreamTextures, UploadOncePerNewFrame) {
    open_test_window();
    auto stream = std::make_unique<StreamTexture>();
    fill(*stream, 255, 0, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    stream->bind();  // frame -1: nothing
    EXPECT_FALSE(stream->created);
    EXPECT_EQ(bound_texture(), 0u);

    stream->frame = 0;
    stream->pixels[(255 * 256 + 255) * 3 + 1] = 200;  // the last uploaded pixel
    stream->bind();
    ASSERT_TRUE(stream->created);
    EXPECT_NE(stream->texture, 0u);
    EXPECT_EQ(bound_texture(), stream->texture);
    EXPECT_EQ(stream->uploaded_frame, 0);
    GLint width = 0, format = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &format);
    EXPECT_EQ(width, 256);
    EXPECT_EQ(format, GL_RGB8);
    EXPECT_EQ(texel(0, 0), (std::vector<uint8_t>{255, 0, 0}));
    EXPECT_EQ(texel(255, 255), (std::vector<uint8_t>{255, 200, 0}));

    // New pixels under the same frame number are not sent.
    fill(*stream, 0, 255, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    stream->bind();
    stream->bind();
    EXPECT_EQ(bound_texture(), stream->texture);
    EXPECT_EQ(texel(10, 10), (std::vector<uint8_t>{255, 0, 0}));

    // A new frame number sends them, once, into the same texture.
    GLuint first = stream->texture;
    stream->frame = 1;
    stream->bind();
    EXPECT_EQ(stream->texture, first);
    EXPECT_EQ(stream->uploaded_frame, 1);
    EXPECT_EQ(texel(10, 10), (std::vector<uint8_t>{0, 255, 0}));
    fill(*stream, 0, 0, 255);
    stream->bind();
    EXPECT_EQ(texel(10, 10), (std::vector<uint8_t>{0, 255, 0}));

    // Drawn: the texture shows the frame it holds.
    clear_test_window();
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    graphics.draw_textured_quad(100, 100, 64, 64, 0, 0, KEEP_TEXTURE);
    EXPECT_EQ(read_pixel(100, 100), GREEN);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glDeleteTextures(1, &first);
}

}  // namespace
