/// @file
/// rounded_rect.h: flat rectangles with quarter-circle corners, and boxes whose
/// four edges along z are rounded, drawn each frame with the model-view matrix
/// current. Sizes are full widths in model units, angles in degrees; a texture
/// of KEEP_TEXTURE (-1) draws with the texture bound now.
///   draw_rounded_rect(cx, cy, z, width, height, roundness, segments, texture);  immediate mode
///   graphics.draw_rounded_rect_arrays(...same...);  the same shape through client vertex arrays
///   graphics.draw_rounded_box(x, y, z, width, height, depth, roundness, segments,
///                             angle_x, angle_y, angle_z, front_texture, back_texture);
/// roundness 0 gives a plain rectangle, 1 the largest corners (half circles on
/// a long rectangle); segments is the number of steps per quarter circle.
#pragma once
#include <cstdint>

#include "media/sprite.h"

/// Room for the strip of draw_rounded_rect_arrays, rewritten on every call;
/// at most 4 * 30 + 8 = 128 entries are used.
const int ROUNDED_RECT_ROOM = 180;
const int32_t ROUNDED_RECT_ARRAY_SEGMENTS = 30;  ///< the array form's largest segment count
extern float rounded_rect_vertices[ROUNDED_RECT_ROOM][3];
extern float rounded_rect_texcoords[ROUNDED_RECT_ROOM][2];

/// A GL_QUAD_STRIP in the plane at depth z, left to right as (upper, lower)
/// vertex pairs, texture coordinates mapped linearly onto the rectangle (s 0..1
/// left to right, t 0..1 bottom to top). Width or height 0 draws and binds
/// nothing; segments below 1 draw only the straight middle part.
void draw_rounded_rect(float cx, float cy, float z, float width, float height, float roundness, int32_t segments,
                       uint32_t texture);
