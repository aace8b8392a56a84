// vec.cpp: vector arithmetic in single precision.
#include "gfxkit/vec.h"

#include <cmath>

#include "frame/utils.h"

Vec3 Vec3::plus(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
Vec3 Vec3::minus(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
Vec3 Vec3::times(float k) const { return {x * k, y * k, z * k}; }
Vec3 Vec3::cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
float Vec3::dot(float ox, float oy, float oz) const { return x * ox + y * oy + z * oz; }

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

Vec2 Vec2::plus(const Vec2& o) const { return {x + o.x, y + o.y}; }
Vec2 Vec2::minus(const Vec2& o) const { return {x - o.x, y - o.y}; }
Vec2 Vec2::times(float k) const { return {x * k, y * k}; }
float Vec2::dot(float ox, float oy) const { return x * ox + y * oy; }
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
