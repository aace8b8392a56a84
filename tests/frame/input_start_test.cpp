// The state that static initialisation leaves before the program's entry runs.
#include <gtest/gtest.h>

#include "frame/input.h"
#include "frame/system_state.h"
#include "frame/window.h"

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

}  // namespace
