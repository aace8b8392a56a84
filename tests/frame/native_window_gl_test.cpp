// The native window's GL: its pixel format, set_up_gl's state and triangle,
// and the framework's frame drawn and swapped in it.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "frame/input.h"
#include "frame/window.h"
#include "tests/support/gl_window.h"
#include "tests/support/native_fixture.h"

namespace {

const int W = 200, H = 100;

// A pixel of the back buffer counted from the top-left corner, as the
// native projection counts.
Rgba pixel_from_top(int x, int y) { return read_pixel(x, H - 1 - y); }

// Near a corner, the colours blend a little.
void expect_near(Rgba p, int r, int g, int b) {
    EXPECT_NEAR(p.r, r, 40);
    EXPECT_NEAR(p.g, g, 40);
    EXPECT_NEAR(p.b, b, 40);
}

TEST(NativeWindowGl, PixelFormatIsDoubleBufferedRgbaWithDepth) {
    open_native_window(W, H, false);
    GLboolean double_buffer = GL_FALSE;
    glGetBooleanv(GL_DOUBLEBUFFER, &double_buffer);
    EXPECT_TRUE(double_buffer);
    GLint bits = 0;
    glGetIntegerv(GL_RED_BITS, &bits);
    EXPECT_EQ(bits, 8);  // 32 colour bits: 8 a channel
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    EXPECT_GE(bits, 16);
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    EXPECT_EQ(bits, 0);
    glGetIntegerv(GL_ALPHA_BITS, &bits);
    EXPECT_EQ(bits, 0);
    glGetIntegerv(GL_ACCUM_RED_BITS, &bits);
    EXPECT_EQ(bits, 0);
}

TEST(NativeWindowGl, SetUpDrawsTheTestTriangleWithYDownwards) {
    open_native_window(W, H, false);
    native_window.set_up_gl();
    expect_near(pixel_from_top(2, 0), 0, 255, 255);        // (0, 0) cyan, top left
    expect_near(pixel_from_top(W - 1, 0), 255, 255, 0);    // (w, 0) yellow, top right
    expect_near(pixel_from_top(W - 1, H - 2), 255, 0, 0);  // (w, h) red, bottom right
    expect_near(pixel_from_top(5, H - 5), 0, 0, 0);        // below the diagonal: cleared
}

TEST(NativeWindowGl, SetUpLeavesTheStateForTwoDimensionalDrawing) {
    open_native_window(W, H, false);
    glEnable(GL_TEXTURE_2D);
    native_window.set_up_gl();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
    GLint value = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &value);
    EXPECT_EQ(value, 1);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &value);
    EXPECT_EQ(value, GL_REPLACE);
    glGetIntegerv(GL_SHADE_MODEL, &value);
    EXPECT_EQ(value, GL_SMOOTH);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], W);
    EXPECT_EQ(viewport[3], H);
    float projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    EXPECT_FLOAT_EQ(projection[5], -2.0f / H);  // y grows downwards
}

int frames_drawn = 0;
void draw_green_bar() {
    ++frames_drawn;
    glDisable(GL_DEPTH_TEST);
    glColor3f(0, 1, 0);
    glRecti(0, 0, W, 10);  // the top ten rows in the native projection
}

TEST(NativeWindowGl, TheFrameRunsItsHooksAndIsShownAfterTheSwap) {
    open_native_window(W, H, false);
    native_window.set_up_gl();
    frame_hooks = {nullptr, draw_green_bar};
    pointer_to(50, 20);
    settle();
    run_frame();
    native_window.swap_buffers();
    frame_hooks = {nullptr, nullptr};
    EXPECT_EQ(frames_drawn, 1);
    EXPECT_EQ(mouse.x, 50);  // the mouse update ran in the frame
    EXPECT_EQ(mouse.y, H - 20);
    glFinish();
    ShownPixel top = shown_pixel(native_window.window, 100, 5);
    ShownPixel below = shown_pixel(native_window.window, 5, 90);
    EXPECT_EQ(top.g, 255);
    EXPECT_EQ(top.r, 0);
    EXPECT_EQ(below.g, 0);  // cleared by the frame: the triangle is gone
    EXPECT_EQ(below.r, 0);
}

}  // namespace
