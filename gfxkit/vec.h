/// @file
/// vec.h: the toolkit's small value records: 3D and 2D vectors, a three-axis
/// frame and the axes of a plane. Build them with braces, Vec3{x, y, z}; every
/// operation returns a new vector except normalise, which works in place.
#pragma once
#include <string>

/// A point, a direction or a colour (x, y, z = red, green, blue from 0 to 1).
struct Vec3 {
    float x, y, z;

    Vec3 plus(const Vec3& o) const;                 ///< component sums
    Vec3 minus(const Vec3& o) const;                ///< component differences
    Vec3 times(float k) const;                      ///< each component times k
    Vec3 cross(const Vec3& o) const;                ///< cross product, this x o
    float dot(float ox, float oy, float oz) const;  ///< x*ox + y*oy + z*oz
    void normalise();                               ///< unit length; the zero vector stays zero
    std::string to_text() const;                    ///< "x=1.00 y=-2.50 z=0.00"
};

struct Vec2 {
    float x, y;

    Vec2 plus(const Vec2& o) const;
    Vec2 minus(const Vec2& o) const;
    Vec2 times(float k) const;
    float dot(float ox, float oy) const;  ///< x*ox + y*oy
    float length() const;                 ///< sqrt(x^2 + y^2), the sum in single precision
    void normalise();                     ///< unit length; the zero vector stays zero
};

/// The arithmetic is inline: picking and the camera call it in their inner loops.
inline Vec3 Vec3::plus(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
inline Vec3 Vec3::minus(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
inline Vec3 Vec3::times(float k) const { return {x * k, y * k, z * k}; }
inline Vec3 Vec3::cross(const Vec3& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
inline float Vec3::dot(float ox, float oy, float oz) const { return x * ox + y * oy + z * oz; }
inline Vec2 Vec2::plus(const Vec2& o) const { return {x + o.x, y + o.y}; }
inline Vec2 Vec2::minus(const Vec2& o) const { return {x - o.x, y - o.y}; }
inline Vec2 Vec2::times(float k) const { return {x * k, y * k}; }
inline float Vec2::dot(float ox, float oy) const { return x * ox + y * oy; }

/// Three axes; for a viewer, x_axis points right, y_axis up and z_axis back
/// toward the viewer.
struct Basis3 {
    Vec3 x_axis, y_axis, z_axis;
};

/// The two in-plane axes of a plane, expected (not checked) to be unit length
/// and perpendicular; the plane's origin is passed beside them.
struct PlaneAxes {
    Vec3 u, v;
};
