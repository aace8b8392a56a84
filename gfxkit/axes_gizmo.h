/// @file
/// axes_gizmo.h: arrows and cones that draw coordinate axes in the current
/// model-view frame, lengths in its units. They set the colour and the line width
/// (1.2) and leave texturing and depth testing alone: disable texturing for pure colour.
#pragma once

/// An open cone (no base) around +z: apex at (0, 0, height), rim of radius at z = 0.
void draw_cone(float height, float radius);
/// One segment from the start along the direction (normalised, then scaled to length).
void draw_arrow(float length, float x, float y, float z, float dx, float dy, float dz, float r, float g, float b);
/// Arrows of the given length along x (red), y (green) and z (blue), each
/// tipped by a cone 0.35 x size high and 0.1 x size wide.
void draw_axes_gizmo(float size);
