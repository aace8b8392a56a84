// strip_grid.h: a square grid of vertices in the plane y = 0, centred on the
// origin, with the indices of its triangle strips (a strip a row, two indices
// a column), as the strip pick takes them; for the picking tests and benchmarks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfxkit/vec.h"

struct StripGrid {
    std::vector<Vec3> vertices;  // n rows of n, step apart
    std::vector<int32_t> indices;
    // The vertex at position at of the indices.
    const Vec3& corner(int at) const { return vertices[size_t(indices[size_t(at)])]; }
};

inline StripGrid flat_strip_grid(int n, float step) {
    StripGrid grid;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) grid.vertices.push_back({float(c - n / 2) * step, 0, float(r - n / 2) * step});
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c < n; ++c) {
            grid.indices.push_back(r * n + c);
            grid.indices.push_back((r + 1) * n + c);
        }
    return grid;
}
