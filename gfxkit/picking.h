/// @file
/// picking.h: rays cast through a window pixel into the scene that the current
/// GL matrices describe, tested against triangles, quads and strip meshes.
/// Cast after the scene's transforms are set up (for a camera, after apply).
#pragma once
#include <cstdint>

#include "gfxkit/vec.h"

struct PickRay {
    Vec3 origin;      ///< the pixel at the near plane
    Vec3 direction;   ///< far point - near point, not normalised
    Vec3 near_point;  ///< set by cast_with_ends
    Vec3 far_point;
    float mouse_x, mouse_y;  ///< the pixel last given to cast_with_ends

    /// Through pixel (mx, my) counted from the TOP of the viewport, as window
    /// events give it: fills origin and direction. False when GL cannot unproject.
    [[nodiscard]] bool cast(uint32_t mx, uint32_t my);
    /// The same, filling near_point, far_point, mouse_x and mouse_y instead.
    [[nodiscard]] bool cast_with_ends(uint32_t mx, uint32_t my);
    /// The line from origin along dir meets triangle P Q R, edges included. No
    /// distance test: a triangle behind the origin or beyond the far point counts.
    bool hits_triangle(const Vec3& dir, const Vec3& p, const Vec3& q, const Vec3& r) const;
    /// The ray (origin, direction) meets quad a b c d, split into a b c and a c d.
    bool hits_quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) const;
    /// Casts through (mx, my) and picks among a grid of rows x columns vertices
    /// drawn as rows - 1 triangle strips of 2 x columns indices each: the hit
    /// triangle whose FIRST vertex is nearest the origin (a tie keeps the first
    /// found). Answers the position in indices where its three indices start,
    /// -1 for none. Nothing checks the arrays against columns and rows.
    int32_t pick_in_strips(uint32_t mx, uint32_t my, const Vec3* vertices, const int32_t* indices, int32_t columns,
                           int32_t rows);
    /// The segment near_point - far_point, texturing switched off (and left off).
    void draw_ray() const;
};
