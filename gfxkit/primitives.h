/// @file
/// primitives.h: flat-colour points, lines and rectangle outlines (call them on
/// `graphics`, media/sprite.h) and axes at a point, in the current projection's
/// units, sizes in pixels, colours 0-1. Each leaves texturing and depth testing ON.
#pragma once
#include "gfxkit/vec.h"

/// An axis-aligned rectangle, in the units of the current projection.
struct Rect2 {
    float left, right, bottom, top;
};

/// Three one-pixel segments from (x, y, z) along the basis axes: x red, y green, z blue.
void draw_axes_at(float x, float y, float z, const Basis3& basis);
