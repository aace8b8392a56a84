// native_fixture.cpp: a fresh native window with the input state cleared.
#include "tests/support/native_fixture.h"

#include <gtest/gtest.h>

#include "frame/input.h"
#include "frame/window.h"
#include "platform/platform.h"

void open_native_window(int width, int height, bool fullscreen) {
    ASSERT_FALSE(native_display_name().empty()) << "no Xvfb server";
    if (native_window.window) {
        settle();  // the last test's events, before its window goes
        destroy_from_outside(native_window.window);
    }
    native_window.create_native_window("Native test", width, height, 32, fullscreen);
    ASSERT_NE(native_window.window, 0ul);
    settle();
    reset_keyboard_state();
    mouse = MouseState{};
    mouse.raw_x = mouse.prev_x = -1;
}
