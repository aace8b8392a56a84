// Closing the native window ends the program through the message loop.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/window.h"
#include "tests/support/native_fixture.h"

namespace {

int frames = 0;

// Asks for the close as a window manager would, a few frames in; a loop
// that never ends the process gives up with status 3.
void frame_then_close() {
    run_frame();
    if (++frames == 5) send_close(native_window.window);
    if (frames > 300) std::exit(3);
}

TEST(NativeWindowClose, CloseButtonEndsTheRunLoopWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            open_native_window(320, 240, false);
            native_window.set_up_gl();
            native_window.run(frame_then_close);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
