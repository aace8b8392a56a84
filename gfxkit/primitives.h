// primitives.h: points, lines and rectangle outlines in a flat colour (members
// of `graphics`, declared in media/sprite.h) and axes drawn at a point. Each
// flat-colour primitive switches texturing and depth testing off to draw and
// leaves both ON afterwards, whatever they were before.
#pragma once
#include "gfxkit/vec.h"

// An axis-aligned rectangle, in the units of the current projection.
struct Rect2 {
    float left, right, bottom, top;
};

// Three one-pixel segments from (x, y, z) along the basis axes: x red, y green, z blue.
void draw_axes_at(float x, float y, float z, const Basis3& basis);
