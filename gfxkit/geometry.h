/// @file
/// geometry.h: stateless helpers on the global `geometry`, nothing to set up or
/// keep: a basis as a GL matrix, a point dropped onto a plane, two 2D orientation
/// tests (y up), packed colours (0xBBGGRR from and to floats 0-1), a red/blue swap.
#pragma once
#include <cstdint>

#include "gfxkit/vec.h"

struct Geometry {
    //---- (gfxkit: gfxkit/geometry.cpp)
    /// The basis as a column-major 4 x 4 matrix (for glMultMatrixd): the axes
    /// become the first three columns, no translation.
    void basis_to_matrix(const Basis3& basis, double out[16]);
    /// The foot of the perpendicular from point onto the plane through origin
    /// spanned by axes: origin + u (d.u) + v (d.v) with d = point - origin.
    void project_onto_plane(const Vec3& point, const Vec3& origin, const PlaneAxes& axes, Vec3& out);

    /// True when P lies left of the directed line A->B (y up), or on it.
    bool side_of_line(float ax, float ay, float bx, float by, float px, float py);
    /// True when segment A-B and segment C-D cross: each pair of ends on
    /// opposite sides of the other's line. A zero side counts as non-negative,
    /// so collinear segments always count as crossing.
    bool segments_cross(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy);

    /// Lowest byte into x, next into y, third into z, each / 255. The signed
    /// remainder is kept: -1 gives (-1/255, -1/255, -1/255).
    void unpack_colour(int32_t packed, Vec3& out);
    /// trunc(x*255) + trunc(y*255)*256 + trunc(z*255)*65536, unclamped: a
    /// component above 1 spills into the next byte.
    void pack_colour(const Vec3& colour, int32_t& out);
    /// Exchanges bytes 0 and 2 of count pixels that start stride bytes apart.
    void swap_red_blue(uint8_t* pixels, int32_t count, int32_t stride);
};

extern Geometry geometry;
