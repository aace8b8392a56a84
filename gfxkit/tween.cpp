// tween.cpp: values that move along a curve over time.
#include "gfxkit/tween.h"

#include <cmath>

Tween::Tween(float value, float duration_ms, int32_t curve_kind, const float* clock_ms, int32_t tag_value)
    : from_value(value),
      to_value(value),
      start_time(0),
      duration(duration_ms),
      curve(curve_kind),
      clock(clock_ms),
      tag(tag_value) {}

float Tween::value() const {
    // Also avoids dividing by zero; a pulse too then stays at the target.
    if (duration <= 0) return to_value;
    float t = (*clock - start_time) / duration;
    if (t < 0) t = 0;
    if (t > 1) t = 1;
    switch (curve) {
    // The factor is 0.75 at t = 0.25, 1 at 0.5 and 0 at 1, so a finished pulse rests at
    // from_value.
    case TWEEN_PULSE: return from_value + 4 * t * (1 - t) * (to_value - from_value);
    case TWEEN_SINE: {
        const double pi = 3.14159265358979, half_pi = 1.57079632679489;
        return float(double(from_value) +
                     double(to_value - from_value) * (std::sin(pi * double(t) - half_pi) + 1) * 0.5);
    }
    default: return t * to_value + from_value * (1 - t);
    }
}

void Tween::retarget(float target) {
    // Must come first: value() still needs the old start_time and to_value.
    from_value = value();
    start_time = *clock;
    to_value = target;
}

void Tween::jump(float v) {
    // With both ends equal, the curve's position no longer matters.
    to_value = v;
    from_value = v;
}
