// Tweens over a clock the test moves by hand: the three curves, retargets,
// clocks running backwards.
#include <gtest/gtest.h>

#include "gfxkit/tween.h"

namespace {

TEST(Tweens, NewTweenIsConstant) {
    float clock = 0;
    for (int32_t curve : {TWEEN_LINEAR, TWEEN_PULSE, TWEEN_SINE, 7}) {
        Tween t(5, 1000, curve, &clock, 3);
        for (float now : {-100.0f, 0.0f, 500.0f, 1e6f}) {
            clock = now;
            EXPECT_EQ(t.value(), 5.0f) << curve << " at " << now;
        }
        EXPECT_EQ(t.start_time, 0.0f);
        EXPECT_EQ(t.tag, 3);
    }
}

TEST(Tweens, CurvesOverTime) {
    struct Case {
        const char* name;
        int32_t curve;
        float duration;
        float now, value;  // clock reading after a retarget(10) at 2000, and the value then
    } cases[] = {
        {"no duration", TWEEN_LINEAR, 0, 2000, 10},
        {"negative duration", TWEEN_SINE, -5, 2000, 10},
        {"linear, clock before the start", TWEEN_LINEAR, 1000, 1500, 0},
        {"linear, start", TWEEN_LINEAR, 1000, 2000, 0},
        {"linear, half", TWEEN_LINEAR, 1000, 2500, 5},
        {"linear, end", TWEEN_LINEAR, 1000, 3000, 10},
        {"linear, long after", TWEEN_LINEAR, 1000, 90000, 10},
        {"pulse, quarter", TWEEN_PULSE, 1000, 2250, 7.5f},
        {"pulse, half", TWEEN_PULSE, 1000, 2500, 10},
        {"pulse, end", TWEEN_PULSE, 1000, 3000, 0},
        {"pulse, after", TWEEN_PULSE, 1000, 5000, 0},
        {"pulse, clock before the start", TWEEN_PULSE, 1000, 100, 0},
        {"sine, quarter", TWEEN_SINE, 1000, 2250, 1.4644661f},  // 10 (1 - sqrt(1/2)) / 2
        {"sine, half", TWEEN_SINE, 1000, 2500, 5},
        {"sine, end", TWEEN_SINE, 1000, 3000, 10},
        {"unknown curve, quarter", 7, 1000, 2250, 2.5f},
    };
    for (const Case& c : cases) {
        float clock = 2000;
        Tween t(0, c.duration, c.curve, &clock, 0);
        t.retarget(10);
        EXPECT_EQ(t.start_time, 2000.0f) << c.name;
        clock = c.now;
        EXPECT_NEAR(t.value(), c.value, 1e-5) << c.name;
    }
}

TEST(Tweens, RetargetStartsFromTheCurrentValue) {
    float clock = 2000;
    Tween t(0, 1000, TWEEN_LINEAR, &clock, 0);
    t.retarget(10);
    clock = 2500;
    t.retarget(3);  // at half time: from 5 toward 3 over a fresh second
    EXPECT_FLOAT_EQ(t.from_value, 5);
    EXPECT_FLOAT_EQ(t.value(), 5);
    clock = 3000;
    EXPECT_FLOAT_EQ(t.value(), 4);
    clock = 3500;
    EXPECT_FLOAT_EQ(t.value(), 3);

    // A finished pulse is back at its start: the next one starts from there.
    Tween p(0, 1000, TWEEN_PULSE, &clock, 0);
    p.retarget(10);
    clock = 5000;
    p.retarget(20);
    EXPECT_EQ(p.from_value, 0.0f);
    clock = 5500;
    EXPECT_FLOAT_EQ(p.value(), 20);
}

TEST(Tweens, DurationAndJump) {
    float clock = 0;
    Tween t(0, 1000, TWEEN_LINEAR, &clock, 0);
    t.retarget(10);
    clock = 500;
    t.duration = 2000;  // read at each value(): the transition under way slows down
    EXPECT_FLOAT_EQ(t.value(), 2.5f);
    t.jump(7);
    EXPECT_EQ(t.start_time, 0.0f);
    for (float now : {-1.0f, 500.0f, 1e5f}) {
        clock = now;
        EXPECT_EQ(t.value(), 7.0f) << now;
    }
}

}  // namespace
