// geometry.cpp: the geometric and colour helpers of the `geometry` object.
#include "gfxkit/geometry.h"

#include <cstddef>

// Holds the one shared object for basis matrices, plane projection, 2D orientation tests and
// colour conversion. Its methods keep no state: results depend on the arguments alone and go to
// the return value, an output argument or the caller's pixels.
Geometry geometry;

void Geometry::basis_to_matrix(const Basis3& basis, double out[16]) {
    const Vec3* axes[3] = {&basis.x_axis, &basis.y_axis, &basis.z_axis};
    for (int column = 0; column < 3; ++column) {
        // Column-major order puts an axis in consecutive elements: y_axis fills out[4] to out[6].
        out[column * 4 + 0] = axes[column]->x;
        out[column * 4 + 1] = axes[column]->y;
        out[column * 4 + 2] = axes[column]->z;
        out[column * 4 + 3] = 0;
    }
    out[12] = out[13] = out[14] = 0;
    out[15] = 1;
}

void Geometry::project_onto_plane(const Vec3& point, const Vec3& origin, const PlaneAxes& axes, Vec3& out) {
    Vec3 d = point.minus(origin);
    // The dot products are not divided by the axes' lengths, so u and v must be unit length and
    // perpendicular for the result to be the foot of the perpendicular.
    Vec3 along_u = axes.u.times(d.dot(axes.u.x, axes.u.y, axes.u.z));
    Vec3 along_v = axes.v.times(d.dot(axes.v.x, axes.v.y, axes.v.z));
    out = origin.plus(along_u.plus(along_v));
}

bool Geometry::side_of_line(float ax, float ay, float bx, float by, float px, float py) {
    // Sign of the 2D cross product AB x AP: A (0,0), B (1,0), P (0,1) gives 1, so P is on the
    // left.
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax) >= 0;
}

bool Geometry::segments_cross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy) {
    float t1 = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    // The factors are swapped against t1, so t1 and t2 share a sign when C and D lie on opposite
    // sides of A-B. t3 and t4 do the same for B and A against C-D.
    float t2 = (dx - ax) * (by - ay) - (dy - ay) * (bx - ax);
    float t3 = (dx - cx) * (by - cy) - (dy - cy) * (bx - cx);
    float t4 = (ax - cx) * (dy - cy) - (ay - cy) * (dx - cx);
    bool all_non_negative = t1 >= 0 && t2 >= 0 && t3 >= 0 && t4 >= 0;
    bool all_negative = t1 < 0 && t2 < 0 && t3 < 0 && t4 < 0;
    return all_non_negative || all_negative;
}

void Geometry::unpack_colour(int32_t packed, Vec3& out) {
    // C++ shifts of negative numbers are arithmetic and % keeps the dividend's sign.
    out = {float(packed % 256) / 255, float((packed >> 8) % 256) / 255, float((packed >> 16) % 256) / 255};
}

void Geometry::pack_colour(const Vec3& colour, int32_t& out) {
    // Wrapping arithmetic: components far above 1 spill without overflow faults.
    uint32_t x = uint32_t(int32_t(colour.x * 255));
    // Going through int32_t gives negative components a defined wrap; converting a negative float
    // straight to unsigned is undefined.
    uint32_t y = uint32_t(int32_t(colour.y * 255));
    uint32_t z = uint32_t(int32_t(colour.z * 255));
    // Colour (1, 0.5, 0) gives 127 * 256 + 255 = 32767.
    out = int32_t((z * 256 + y) * 256 + x);
}

void Geometry::swap_red_blue(uint8_t* pixels, int32_t count, int32_t stride) {
    for (int32_t i = 0; i < count; ++i) {
        // Widened before multiplying, so a large image's offset does not overflow 32 bits.
        uint8_t* p = pixels + ptrdiff_t(i) * stride;
        uint8_t red = p[0];
        p[0] = p[2];
        p[2] = red;
    }
}
