// grid_view.h: the picking benchmarks' viewer, above the middle of a grid in
// the plane y = 0, looking down at it through a 1024 x 768 window.
#pragma once
#include <GL/gl.h>

#include "gfxkit/camera.h"

inline void look_down_at_grid(Camera3D& cam) {
    cam.y.jump(-40);
    cam.z.jump(-60);
    cam.tet_x.jump(0.6f);
    cam.set_perspective(0, 1024.0f / 768, 0.5f, 500);
    cam.apply();
    glLoadIdentity();
}
