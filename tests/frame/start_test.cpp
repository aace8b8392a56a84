// The state that static initialisation leaves before the program's entry runs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "frame/input.h"
#include "frame/system_state.h"
#include "frame/window.h"
#include "platform/platform.h"

namespace {

TEST(StaticStart, InputAndClockAreReady) {
    EXPECT_EQ(native_window.saved_width, 300);
    EXPECT_EQ(native_window.saved_height, 0);
    EXPECT_FLOAT_EQ(system_state.tuning_1, 1.0f);
    EXPECT_FLOAT_EQ(system_state.tuning_2, 1.0f);
    EXPECT_FLOAT_EQ(system_state.fps, 30.0f);
    EXPECT_EQ(mouse.x, 0);
    EXPECT_EQ(mouse.prev_x, 0);
    EXPECT_EQ(mouse.raw_x, 0);
    EXPECT_EQ(mouse.wheel, 0);
    EXPECT_GT(system_state.counter_frequency, 0);
}

TEST(ScreenMetrics, DesktopSizeOrZeroWithoutADisplay) {
    int w = -1, h = -1;
    read_desktop_size(w, h);
    EXPECT_GT(w, 0);  // the display the suite runs on
    EXPECT_GT(h, 0);
    setenv("DISPLAY", ":9999", 1);  // no server there
    read_desktop_size(w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

}  // namespace
