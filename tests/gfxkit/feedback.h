// feedback.h: the vertices GL receives from a drawing, through GL's feedback
// mode, in model coordinates of an orthographic view of -50..50 on every axis.
#pragma once
#include <functional>
#include <set>
#include <tuple>
#include <vector>

struct FedVertex {
    float x, y, z;    // model coordinates (within 1e-4 or so)
    float s, t;       // texture coordinates, after the texture matrix when a complete texture is bound
    float r, g, b;    // the colour
    float window[3];  // window x, y (pixels of the VIEW x VIEW viewport) and depth (0 to 1)
};

const int FEEDBACK_VIEW = 1000;  // the viewport's side in pixels

// One polygon, line or point as GL passed it on (quads usually as two triangles).
using FedPrimitive = std::vector<FedVertex>;

// Draws with an identity model-view and texture matrix under the
// orthographic projection, in a FEEDBACK_VIEW square viewport, and returns
// what GL passed on, in order. A drawing that sets its own projection gets
// only the window coordinates right.
std::vector<FedPrimitive> capture_feedback(const std::function<void()>& draw);
// The vertices of all primitives, one after another.
std::vector<FedVertex> fed_vertices(const std::vector<FedPrimitive>& primitives);

// A vertex rounded to 1/1000: model x, y, z, then texture s, t.
using FedCorner = std::tuple<int, int, int, int, int>;
FedCorner fed_corner(float x, float y, float z, float s, float t);
// The distinct corners of each quad, from the pairs of triangles GL passed on.
std::vector<std::set<FedCorner>> fed_quads(const std::vector<FedPrimitive>& primitives);
