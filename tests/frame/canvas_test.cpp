// The fixed canvas in a real GL context: the picture's place in the window,
// the mouse counted in canvas pixels, and frames drawn through the
// framebuffer, through the back-buffer copy and by the viewport alone, shown
// with black bars and the program's GL state left as it was.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "frame/canvas.h"
#include "frame/input.h"
#include "frame/window.h"
#include "tests/support/gl_window.h"

namespace {

struct PlaceCase {
    int canvas_w, canvas_h, window_w, window_h;
    int x, y, w, h;  // where the picture lands, from the lower left
};

TEST(CanvasPlace, KeepsTheAspectAndCentres) {
    const PlaceCase cases[] = {
        {1024, 768, 1024, 768, 0, 0, 1024, 768},    // one to one
        {1024, 768, 1600, 900, 200, 0, 1200, 900},  // wider: bars at the sides
        {1024, 768, 1280, 1024, 0, 32, 1280, 960},  // taller: bars above and below
        {1024, 768, 512, 384, 0, 0, 512, 384},      // smaller, same aspect
        {1024, 768, 1, 1, 0, 0, 1, 1},              // never less than a pixel
        {800, 400, 1024, 768, 0, 128, 1024, 512},
    };
    Canvas c{};
    for (const PlaceCase& k : cases) {
        c.width = k.canvas_w;
        c.height = k.canvas_h;
        c.set_window_size(k.window_w, k.window_h);
        SCOPED_TRACE(std::to_string(k.window_w) + " x " + std::to_string(k.window_h));
        EXPECT_EQ(c.shown_x, k.x);
        EXPECT_EQ(c.shown_y, k.y);
        EXPECT_EQ(c.shown_width, k.w);
        EXPECT_EQ(c.shown_height, k.h);
    }
}

struct PointCase {
    int window_w, window_h;
    int wx, wy;  // window pixels, y from the top
    int cx, cy;  // canvas pixels, y from the bottom
};

TEST(CanvasPlace, WindowPointsInCanvasPixels) {
    const PointCase cases[] = {
        {1024, 768, 0, 0, 0, 768},        // the top row reads the height, as the mouse does
        {1024, 768, 1023, 767, 1023, 1},  // the bottom row reads 1
        {1600, 900, 200, 0, 0, 768},      // the picture's top-left corner
        {1600, 900, 800, 450, 512, 384},  // the centre
        {1600, 900, 1399, 899, 1023, 1},  // its last pixel
        {1600, 900, 100, 450, -86, 384},  // on the left bar: beyond the canvas
        {1280, 1024, 640, 16, 512, 781},  // on the top bar: above the canvas
        {2048, 1536, 1024, 768, 512, 384},
    };
    Canvas c{};
    c.width = 1024;
    c.height = 768;
    for (const PointCase& k : cases) {
        c.set_window_size(k.window_w, k.window_h);
        int32_t x = 0, y = 0;
        c.window_to_canvas(k.wx, k.wy, x, y);
        SCOPED_TRACE(std::to_string(k.wx) + ", " + std::to_string(k.wy));
        EXPECT_EQ(x, k.cx);
        EXPECT_EQ(y, k.cy);
    }
}

TEST(CanvasPath, TheEnvironmentOverridesTheProgramsChoice) {
    struct Case {
        const char* setting;  // nullptr: not set
        CanvasPath asked, chosen;
    } cases[] = {
        {nullptr, CanvasPath::VIEWPORT, CanvasPath::VIEWPORT},  {nullptr, CanvasPath::PICTURE, CanvasPath::PICTURE},
        {"picture", CanvasPath::VIEWPORT, CanvasPath::PICTURE}, {"viewport", CanvasPath::PICTURE, CanvasPath::VIEWPORT},
        {"other", CanvasPath::VIEWPORT, CanvasPath::VIEWPORT},
    };
    Canvas c{};
    for (const Case& k : cases) {
        if (k.setting)
            setenv("GLACIBALL_CANVAS_PATH", k.setting, 1);
        else
            unsetenv("GLACIBALL_CANVAS_PATH");
        c.choose_path(k.asked);
        EXPECT_EQ(c.path, k.chosen) << (k.setting ? k.setting : "not set");
    }
    unsetenv("GLACIBALL_CANVAS_PATH");
}

// What the draw hook saw and left behind.
GLint viewport_seen[4];
GLuint program_texture = 0;

void draw_canvas_scene() {
    glGetIntegerv(GL_VIEWPORT, viewport_seen);
    // Nothing drawn over most of the canvas: the program's clear colour shows.
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 0, 0);
    glRecti(0, 0, 100, 100);  // the canvas's lower-left corner, in the 1024 x 768 projection
    glColor3f(0, 1, 0);
    glRecti(924, 668, 1024, 768);  // its upper-right corner
    // State a program leaves for its next frame.
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, program_texture);
    glEnable(GL_BLEND);
    glColor4f(0.25f, 0.5f, 0.75f, 1);
    glMatrixMode(GL_PROJECTION);
}

// The ways a scaled frame is drawn, and the GL viewport the drawing sees:
// the canvas itself off screen, the picture's place in the window on the viewport path.
struct FrameCase {
    const char* name;
    CanvasPath path;
    bool prefer_copy;
    CanvasMethod method;  // after a frame
    GLint viewport[4];
};
const FrameCase FRAME_CASES[] = {
    {"Framebuffer", CanvasPath::PICTURE, false, CanvasMethod::FRAMEBUFFER, {0, 0, 800, 400}},
    {"BackBufferCopy", CanvasPath::PICTURE, true, CanvasMethod::BACK_BUFFER_COPY, {0, 0, 800, 400}},
    {"Viewport", CanvasPath::VIEWPORT, false, CanvasMethod::UNCHOSEN, {0, 128, 1024, 512}},
};

void PrintTo(const FrameCase& k, std::ostream* out) { *out << k.name; }

void expect_viewport(const GLint* seen, const GLint* expected) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(seen[i], expected[i]) << "viewport field " << i;
}
void expect_viewport_in_canvas_pixels(int x, int y, int w, int h) {
    int32_t box[4];
    canvas.read_viewport(box);
    const int32_t expected[4] = {x, y, w, h};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(box[i], expected[i]) << "viewport field " << i << " in canvas pixels";
}

// No picture yet: the next scaled frame makes one, the way prefer_copy asks.
void forget_the_picture(bool prefer_copy) {
    canvas.prefer_copy = prefer_copy;
    canvas.method = CanvasMethod::UNCHOSEN;
    canvas.texture = canvas.framebuffer = canvas.depth_buffer = 0;
}

// The window as the next test expects it: no canvas, no hooks, the state draw_canvas_scene left undone.
void leave_the_canvas() {
    frame_hooks = {nullptr, nullptr};
    window_size.use_canvas(0, 0);
    on_reshape(1024, 768);
    glDisable(GL_BLEND);
    glMatrixMode(GL_MODELVIEW);
    glColor4f(1, 1, 1, 1);
}

struct CanvasFrame : ::testing::TestWithParam<FrameCase> {
    void SetUp() override {
        open_test_window();
        if (!program_texture) glGenTextures(1, &program_texture);
        forget_the_picture(GetParam().prefer_copy);
        // In the 1024 x 768 window: 1024 x 512, bars above and below.
        window_size.use_canvas(800, 400, GetParam().path);
        frame_hooks = {nullptr, draw_canvas_scene};
    }
    void TearDown() override { leave_the_canvas(); }
};

TEST_P(CanvasFrame, ShowsThePictureScaledBetweenBlackBars) {
    glClearColor(0, 0, 1, 1);
    run_frame();
    glClearColor(0, 0, 0, 0);
    EXPECT_EQ(canvas.method, GetParam().method);
    EXPECT_EQ(canvas.texture != 0, GetParam().path == CanvasPath::PICTURE) << "a picture only off screen";
    expect_viewport(viewport_seen, GetParam().viewport);
    // The bars: 128 rows below and above the picture.
    for (int x : {0, 500, 1023}) {
        for (int y : {0, 127, 640, 767}) {
            Rgba p = read_pixel(x, y);
            EXPECT_EQ(p.r + p.g + p.b, 0) << x << ", " << y;
        }
    }
    // The 1024 x 768 projection spans the canvas, which shows 1.28 times
    // larger: the red corner square covers the window from (0, 128) to (100, 195).
    EXPECT_EQ(read_pixel(50, 160).r, 255);
    EXPECT_EQ(read_pixel(50, 160).g, 0);
    EXPECT_EQ(read_pixel(120, 160).r, 0);
    EXPECT_EQ(read_pixel(1000, 620).g, 255);
    EXPECT_EQ(read_pixel(1000, 620).r, 0);
    // Elsewhere the program's clear colour.
    EXPECT_EQ(read_pixel(500, 400).b, 255);
    EXPECT_EQ(read_pixel(500, 400).r, 0);
}

TEST_P(CanvasFrame, LeavesTheProgramsStateAndTheCanvasViewport) {
    while (glGetError() != GL_NO_ERROR) {
    }
    glClearColor(0, 0, 1, 1);  // not the bars' colour: the viewport path clears them apart
    run_frame();
    GLint viewport[4], texture = 0, mode = 0;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    float colour[4], clear_colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear_colour);
    glClearColor(0, 0, 0, 0);
    expect_viewport(viewport, GetParam().viewport);
    expect_viewport_in_canvas_pixels(0, 0, 800, 400);
    EXPECT_FLOAT_EQ(clear_colour[2], 1.0f);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
    EXPECT_EQ(GLuint(texture), program_texture);
    EXPECT_EQ(mode, GL_PROJECTION);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FLOAT_EQ(colour[1], 0.5f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_P(CanvasFrame, ReshapeMovesThePictureAndTheMouseFollows) {
    on_reshape(1024, 768);
    run_frame();
    expect_viewport(viewport_seen, GetParam().viewport);  // a reshape keeps the canvas as the viewport
    // The red square's centre in the window (64, 192 up) is canvas (50, 50).
    on_mouse_motion(64, 768 - 192);
    mouse.update_mouse();
    EXPECT_EQ(mouse.x, 50);
    EXPECT_EQ(mouse.y, 50);
}

TEST_P(CanvasFrame, TheNativeWindowsSetUpSpansTheCanvas) {
    native_window.set_up_gl();
    GLint viewport[4];
    float projection[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    expect_viewport(viewport, GetParam().viewport);
    EXPECT_FLOAT_EQ(projection[0], 2.0f / 800);
    EXPECT_FLOAT_EQ(projection[5], -2.0f / 400);  // y downwards over the canvas's 400 rows
}

// A viewport given in canvas pixels lands on its part of the picture, and reads back as given.
TEST_P(CanvasFrame, ViewportsAreGivenAndReadInCanvasPixels) {
    canvas.set_viewport(400, 200, 400, 200);  // the canvas's upper-right quarter
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const GLint scaled[4] = {512, 384, 512, 256}, as_given[4] = {400, 200, 400, 200};
    expect_viewport(viewport, GetParam().path == CanvasPath::VIEWPORT ? scaled : as_given);
    expect_viewport_in_canvas_pixels(400, 200, 400, 200);
    // Widths in window pixels for a canvas pixel: 1.28 where the viewport scales, else the picture does.
    EXPECT_FLOAT_EQ(canvas.drawn_scale(), GetParam().path == CanvasPath::VIEWPORT ? 1.28f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Ways, CanvasFrame, ::testing::ValuesIn(FRAME_CASES),
                         [](const ::testing::TestParamInfo<FrameCase>& way) { return way.param.name; });

// At the canvas's own size the picture path draws straight into the window:
// nothing made, the window's viewport; a larger window then makes the picture.
TEST(CanvasOwnSize, ThePicturePathMakesItsPictureOnlyWhenTheWindowDiffers) {
    open_test_window();
    forget_the_picture(false);
    window_size.use_canvas(1024, 768, CanvasPath::PICTURE);
    frame_hooks = {nullptr, draw_canvas_scene};
    run_frame();
    EXPECT_EQ(canvas.texture, 0u);
    EXPECT_EQ(canvas.method, CanvasMethod::UNCHOSEN);
    EXPECT_EQ(read_pixel(50, 50).r, 255);
    EXPECT_EQ(read_pixel(110, 50).r, 0);
    window_size.use_canvas(800, 400, CanvasPath::PICTURE);
    run_frame();
    EXPECT_NE(canvas.texture, 0u) << "a scaled frame still gets its picture";
    EXPECT_EQ(canvas.method, CanvasMethod::FRAMEBUFFER);
    leave_the_canvas();
}

TEST(CanvasOff, WithoutItTheWindowIsDrawnAsBefore) {
    open_test_window();
    window_size.use_canvas(0, 0);
    on_reshape(1024, 768);
    frame_hooks = {nullptr, draw_canvas_scene};
    run_frame();
    frame_hooks = {nullptr, nullptr};
    EXPECT_EQ(viewport_seen[2], 1024);
    EXPECT_EQ(read_pixel(50, 50).r, 255);  // the corner unscaled, no bar
    EXPECT_EQ(read_pixel(110, 50).r, 0);
    on_mouse_motion(50, 700);
    mouse.update_mouse();
    EXPECT_EQ(mouse.y, 68);  // flipped against the surface height
    leave_the_canvas();
}

}  // namespace
