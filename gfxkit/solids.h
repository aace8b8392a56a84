/// @file
/// solids.h: a textured sphere and box for simple 3D scenes, drawn in immediate
/// mode each frame wherever the scene needs them, with the model-view matrix
/// current. Sizes are full extents in model units; a texture of KEEP_TEXTURE
/// (-1) draws with the texture bound now. The box operations are members of `graphics`:
///   graphics.draw_box(x, y, z, w, h, d, texture);          corner and extents
///   graphics.draw_box_centred(x, y, z, w, h, d, texture);  centre and extents
///   graphics.draw_sphere_at(x, y, z, radius, stacks, slices, texture, u_shift, v_shift);
#pragma once
#include <cstdint>

#include "media/sprite.h"

/// A sphere of radius about the origin, one GL_QUADS block of stacks bands from
/// the +y pole down and slices segments around y, with the texture as bound:
/// s runs from 1 to 0 around, t from 1 at the top to 0 at the bottom. With
/// stacks or slices below 1 the block is empty.
void draw_sphere(float radius, int32_t stacks, int32_t slices);
