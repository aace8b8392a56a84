// The GLUT window and one frame of the loop, in a real GL context.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <chrono>

#include "frame/input.h"
#include "frame/system_state.h"
#include "frame/window.h"
#include "platform/platform.h"
#include "tests/support/gl_window.h"

namespace {

int upkeep_calls = 0;
int draw_calls = 0;
int key_seen_by_draw = -1;

void count_upkeep() { ++upkeep_calls; }
Rgba cleared_pixel{};
float modelview_x = -1;

void draw_red_square() {
    ++draw_calls;
    key_seen_by_draw = key_counters[keys::SPACE];
    cleared_pixel = read_pixel(50, 50);
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    modelview_x = m[12];
    glDisable(GL_TEXTURE_2D);
    glColor3f(1, 0, 0);
    glRecti(100, 100, 200, 200);
    glColor3f(1, 1, 1);
    glEnable(GL_TEXTURE_2D);
}

TEST(Window, OpensWithTheLogicalSize) {
    open_test_window();
    EXPECT_EQ(window_size.width, 1024);
    EXPECT_EQ(window_size.height, 768);
    EXPECT_EQ(native_window.surface_width, 1024.0f);
    EXPECT_EQ(native_window.surface_height, 768.0f);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST));
}

TEST(Window, FrameRunsTheHooksInOrder) {
    open_test_window();
    frame_hooks = {count_upkeep, draw_red_square};
    set_key_down(keys::SPACE, true);
    glClearColor(0, 0, 1, 1);  // the frame clears with whatever colour is set
    glMatrixMode(GL_MODELVIEW);
    glTranslatef(7, 0, 0);
    on_display();
    set_key_down(keys::SPACE, false);
    frame_hooks = {nullptr, nullptr};
    EXPECT_EQ(upkeep_calls, 1);
    EXPECT_EQ(draw_calls, 1);
    EXPECT_EQ(key_seen_by_draw, 1);   // input is updated before the drawing
    EXPECT_EQ(cleared_pixel.b, 255);  // the screen is cleared before the drawing
    EXPECT_EQ(modelview_x, 0.0f);     // from the identity
}

TEST(Window, FramesLastAtLeastSixteenMilliseconds) {
    open_test_window();
    frame_hooks = {nullptr, nullptr};
    auto start = std::chrono::steady_clock::now();
    on_display();  // nothing drawn: it would take well under a millisecond
    on_display();
    float elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GE(system_state.dt, 0.016f);
    // The time that passed, however long a loaded machine made it, not more.
    EXPECT_LE(system_state.dt, elapsed + 0.001f);
}

TEST(Window, ReshapeKeepsTheLogicalCoordinates) {
    open_test_window();
    on_reshape(512, 384);  // half the size: the same picture, shrunk
    glDisable(GL_TEXTURE_2D);
    glColor3f(0, 1, 0);
    glRecti(1000, 700, 1024, 768);  // the upper-right corner of the drawing area
    glEnable(GL_TEXTURE_2D);
    EXPECT_EQ(read_pixel(508, 380).g, 255);
    EXPECT_EQ(read_pixel(600, 380).g, 0);  // beyond the new viewport
    on_reshape(1024, 768);
}

}  // namespace
