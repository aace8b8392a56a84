// Mouse state from the GLUT callbacks, and its status texts.
#include <gtest/gtest.h>

#include "frame/input.h"
#include "frame/window.h"

namespace {

// Drives the global mouse through the GLUT callbacks and checks what the per-frame update makes of
// it. The callbacks record a position or a button flag; update_mouse then turns the current
// position into the old one, takes the new one and advances the counters of held buttons. The
// fixture fixes the surface height at 768, on which the expected y values depend.
struct Mouse : ::testing::Test {
    void SetUp() override {
        native_window.surface_height = 768.0f;
        mouse = MouseState{};
        // The first update must replace this -1, and the one in prev_x, with 0.
        mouse.raw_x = -1;
        mouse.prev_x = -1;
        mouse.update_mouse();
    }
};

TEST_F(Mouse, StartsAtZero) {
    EXPECT_EQ(mouse.x, 0);
    EXPECT_EQ(mouse.prev_x, 0);
    EXPECT_EQ(mouse.raw_x, 0);
    EXPECT_EQ(mouse.mouse_motion_text(), "x(old)=0(0) y(old)=0(0)");
}

TEST_F(Mouse, YIsCountedFromTheBottom) {
    on_mouse_motion(10, 0);  // top row of the window
    mouse.update_mouse();
    EXPECT_EQ(mouse.y, 768);
    on_mouse_motion(10, 767);  // bottom row
    mouse.update_mouse();
    EXPECT_EQ(mouse.y, 1);
    EXPECT_EQ(mouse.prev_y, 768);
}

TEST_F(Mouse, OnlyTheLastEventBeforeAFrameCounts) {
    on_mouse_motion(1, 1);
    on_mouse_motion(100, 100);
    mouse.update_mouse();
    EXPECT_EQ(mouse.x, 100);
    EXPECT_EQ(mouse.y, 668);
    on_mouse_button(0, 0, 100, 100);
    on_mouse_button(0, 1, 100, 100);  // press and release between frames: not seen
    mouse.update_mouse();
    EXPECT_EQ(mouse.left_count, 0);
}

TEST_F(Mouse, ButtonsCountIndependently) {
    on_mouse_button(0, 0, 100, 100);
    mouse.update_mouse();
    on_mouse_button(2, 0, 100, 100);
    mouse.update_mouse();
    // No event precedes this update, yet both held buttons advance: left to 3, right to 2.
    mouse.update_mouse();
    EXPECT_EQ(mouse.left_count, 3);
    EXPECT_EQ(mouse.right_count, 2);
    EXPECT_EQ(mouse.middle_count, 0);
    on_mouse_button(2, 1, 100, 100);
    on_mouse_button(7, 0, 100, 100);  // unknown button: no flag changes
    mouse.update_mouse();
    EXPECT_EQ(mouse.left_count, 4);
    EXPECT_EQ(mouse.right_count, 0);
}

TEST_F(Mouse, StatusTexts) {
    on_mouse_button(0, 0, 100, 100);
    for (int i = 0; i < 3; ++i) mouse.update_mouse();
    EXPECT_EQ(mouse.mouse_status_text(), "x=100 y=668 ML=3 MR=0");
    on_mouse_motion(-5, 800);  // outside the window
    mouse.update_mouse();
    // y is 768 - 800 = -32, not clamped; the brackets hold the previous frame's 100 and 668.
    EXPECT_EQ(mouse.mouse_motion_text(), "x(old)=-5(100) y(old)=-32(668)");
}

}  // namespace
