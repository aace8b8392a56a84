// fresh_state.h: the framework's global input, clock and picture records as a
// program finds them at start, so that no test depends on what an earlier
// test in the same process left behind.
#pragma once
#include <gtest/gtest.h>

// All keys up with their counters at 0, the mouse as before any event,
// now_ms and dt at 0, every image_table slot empty (textures are not deleted).
void reset_framework_state();

// A test that starts and ends with reset_framework_state.
struct FreshFramework : ::testing::Test {
    void SetUp() override { reset_framework_state(); }
    void TearDown() override { reset_framework_state(); }
};
