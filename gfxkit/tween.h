/// @file
/// tween.h: a float that glides from one value to another over a duration.
/// Point it at a clock float that the program advances (the camera uses now_ms,
/// so durations are milliseconds); read value() whenever the value is needed.
#pragma once
#include <cstdint>

const int32_t TWEEN_LINEAR = 0;  ///< straight from the start value to the target
const int32_t TWEEN_PULSE = 1;   ///< out to the target at half time and back again
const int32_t TWEEN_SINE = 2;    ///< eased: zero slope at both ends
// Any other curve number behaves as TWEEN_LINEAR.

struct Tween {
    float from_value;  ///< value when the current transition began
    float to_value;    ///< value it ends at
    float start_time;  ///< clock reading when it began; 0 after construction
    float duration;    ///< in the clock's unit; 0 or less: the target at once
    int32_t curve;
    const float* clock;  ///< the current time; not owned, must outlive the tween
    int32_t tag;         ///< the caller's; the toolkit never reads it

    /// A constant value (from_value = to_value = value).
    Tween(float value, float duration, int32_t curve, const float* clock, int32_t tag);
    /// The value at the clock's time, before the start clamped to from_value,
    /// after the end to the curve's end value. Changes nothing.
    float value() const;
    /// A new transition from the current value to target, starting now, with the
    /// duration and curve as they are.
    void retarget(float target);
    /// The value v at once and from then on; start_time is kept.
    void jump(float v);
};
