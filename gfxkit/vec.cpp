// vec.cpp: the vector operations that are not inline in vec.h: lengths, normalising, text.
#include "gfxkit/vec.h"

#include <cmath>

#include "frame/utils.h"

void Vec3::normalise() {
    float s = x * x + y * y + z * z;
    if (s == 0) return;
    float len = std::sqrt(s);
    if (len == 0) return;  // s may be a denormal whose root rounds to 0
    float k = 1 / len;
    x *= k;
    y *= k;
    z *= k;
}

std::string Vec3::to_text() const {
    return "x=" + text_utils.float_to_text_2dp(x) + " y=" + text_utils.float_to_text_2dp(y) +
           " z=" + text_utils.float_to_text_2dp(z);
}
// The squares are summed in single precision, like the rest of the vector arithmetic.
float Vec2::length() const {
    float s = x * x + y * y;
    return float(std::sqrt(double(s)));
}

void Vec2::normalise() {
    float len = length();
    if (len == 0) return;
    float k = 1 / len;
    x *= k;
    y *= k;
}
