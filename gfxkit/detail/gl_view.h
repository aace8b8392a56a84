// gl_view.h: the viewport and the two matrices read from GL at one moment, and
// window points turned back into 3D through them. Read it after the scene's
// transforms are set up (for a camera, after apply).
#pragma once
#include <cstdint>

#include "gfxkit/vec.h"

struct GlView {
    int32_t viewport[4];    // x, y, width, height in pixels
    double model_view[16];  // column-major
    double projection[16];

    void read();  // all three from the current GL state
    // The point at window (x, y) (pixels, y from the bottom) and depth (0 near,
    // 1 far) in object coordinates; false when the matrices cannot be inverted.
    bool unproject(double x, double y, double depth, Vec3& out) const;
};
