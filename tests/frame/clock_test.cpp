// The frame clock on a counter that the test moves by hand.
#include <gtest/gtest.h>

#include "frame/system_state.h"
#include "platform/platform.h"

namespace {

// Moves a counter by hand and checks what the frame clock makes of it: the time step, the frame
// rate and the elapsed time. At 1000 ticks a second one tick is one millisecond, which is why
// frame_after can add its argument directly. The counter has to be installed before
// init_frame_clock, which takes its origin from it. The results land in the shared system_state
// and now_ms, so SetUp starts the clock again for each test.
int64_t fake_ticks = 0;
int64_t fake_now() { return fake_ticks; }

struct FrameClock : ::testing::Test {
    void SetUp() override {
        fake_ticks = 5000;  // the origin of the counter is arbitrary
        set_counter_source(fake_now, 1000);
        system_state.init_frame_clock();
    }
    void TearDown() override { set_counter_source(nullptr, 0); }
    void frame_after(int ms) {
        fake_ticks += ms;
        system_state.update_frame_clock();
    }
};

TEST_F(FrameClock, StartsAtItsDefaults) {
    EXPECT_FLOAT_EQ(system_state.fps, 30.0f);
    EXPECT_FLOAT_EQ(system_state.dt, 0.03f);
    EXPECT_EQ(now_ms, 0.0f);
    EXPECT_EQ(system_state.elapsed_ms(), 0.0);
}

TEST_F(FrameClock, TimeStepIsLimited) {
    struct Case {
        int frame_ms;
        // An empty frame gives 0.01 rather than zero, and 0.1 is the ceiling. The 20 after the 250
        // shows that the time cut off isn't carried into the next step.
        float dt;
    } cases[] = {{0, 0.01f}, {1, 0.001f}, {99, 0.099f}, {100, 0.1f}, {250, 0.1f}, {20, 0.02f}};
    for (const Case& c : cases) {
        frame_after(c.frame_ms);
        EXPECT_FLOAT_EQ(system_state.dt, c.dt) << c.frame_ms << " ms";
    }
}

TEST_F(FrameClock, ElapsedIsWholeMilliseconds) {
    set_counter_source(fake_now, 1000000);  // microsecond ticks
    fake_ticks = 0;
    system_state.init_frame_clock();
    fake_ticks = 1999;
    EXPECT_EQ(system_state.elapsed_ms(), 1.0);
    fake_ticks = 2000;
    EXPECT_EQ(system_state.elapsed_ms(), 2.0);
}

TEST_F(FrameClock, FrameRateIsMeasuredOnlyAfterASecond) {
    for (int i = 0; i < 49; ++i) frame_after(20);  // 980 ms
    EXPECT_FLOAT_EQ(system_state.fps, 30.0f);
    EXPECT_EQ(system_state.frame_count, 49);
    frame_after(20);  // 1000 ms: 50 frames in one second
    EXPECT_FLOAT_EQ(system_state.fps, 50.0f);
    EXPECT_EQ(system_state.frame_count, 0);
    EXPECT_EQ(system_state.last_fps_time, 1000.0f);
    frame_after(500);
    EXPECT_FLOAT_EQ(system_state.fps, 50.0f);  // kept between measurements
}

TEST_F(FrameClock, SlowStartUpMeasuresOneFrameOverTheWholeStart) {
    frame_after(2500);
    EXPECT_FLOAT_EQ(system_state.fps, 0.4f);
    EXPECT_FLOAT_EQ(system_state.dt, 0.1f);
    EXPECT_EQ(system_state.prev_time, 0.0f);
    EXPECT_EQ(now_ms, 2500.0f);
}

TEST_F(FrameClock, LateInTheRunFrameTimesBecomeCoarse) {
    // Past 2^24 ms a float no longer holds every millisecond.
    fake_ticks += 16777216 + 1;
    // As a float 2^24 + 1 rounds to 16777216, while the next frame's 2^24 + 2 is held exactly, so
    // one real millisecond reads as two.
    system_state.update_frame_clock();
    frame_after(1);
    EXPECT_FLOAT_EQ(system_state.dt, 0.002f);
}

}  // namespace
