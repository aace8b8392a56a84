// feedback.h: the vertices GL receives from a drawing, through GL's feedback
// mode, in model coordinates of an orthographic view of -50..50 on every axis.
#pragma once
#include <functional>
#include <vector>

struct FedVertex {
    float x, y, z;  // model coordinates (within 1e-4 or so)
    float s, t;     // texture coordinates, after the texture matrix when a complete texture is bound
    float r, g, b;  // the colour
};

// One polygon, line or point as GL passed it on (quads usually as two triangles).
using FedPrimitive = std::vector<FedVertex>;

// Draws with an identity model-view and texture matrix under the
// orthographic projection and returns what GL passed on, in order.
std::vector<FedPrimitive> capture_feedback(const std::function<void()>& draw);
// The vertices of all primitives, one after another.
std::vector<FedVertex> fed_vertices(const std::vector<FedPrimitive>& primitives);
