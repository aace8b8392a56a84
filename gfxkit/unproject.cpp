// unproject.cpp: the viewer's axes, single window points, the corners of the
// view volume and a window point onto a plane, all through the current GL state.
#include "gfxkit/camera.h"
#include "gfxkit/detail/gl_view.h"
#include "gfxkit/geometry.h"
#include "media/sprite.h"

namespace {

// The window points of the viewport's corners (origin ignored) at one depth.
void corners_at(const GlView& view, double depth, Vec3 out[4]) {
    double w = view.viewport[2], h = view.viewport[3];
    const double points[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int i = 0; i < 4; ++i) view.unproject(points[i][0], points[i][1], depth, out[i]);
}

}  // namespace

void Graphics::view_basis(Basis3& out) {
    GlView view;
    view.read();
    int32_t x0 = view.viewport[0], y0 = view.viewport[1], w = view.viewport[2], h = view.viewport[3];
    double cx = x0 + w / 2, cy = y0 + h / 2;
    Vec3 centre{0, 0, 0}, top{0, 0, 0}, right{0, 0, 0}, near{0, 0, 0};
    view.unproject(cx, cy, 1, centre);
    view.unproject(cx, y0 + h, 1, top);
    view.unproject(x0 + w, cy, 1, right);
    view.unproject(cx, cy, 0, near);
    out.x_axis = right.minus(centre);
    out.y_axis = top.minus(centre);
    out.z_axis = near.minus(centre);
    out.x_axis.normalise();
    out.y_axis.normalise();
    out.z_axis.normalise();
}

bool Graphics::unproject_point(float x, float y, float depth, Vec3& out) {
    GlView view;
    view.read();
    return view.unproject(x, y, depth, out);
}

bool Graphics::unproject_centre(Vec3& out) {
    GlView view;
    view.read();
    return view.unproject(view.viewport[2] / 2, view.viewport[3] / 2, 0.1f, out);
}

void Graphics::frustum_corners(Vec3 out[8]) {
    GlView view;
    view.read();
    corners_at(view, 0, out);
    corners_at(view, 1, out + 4);
}

void Graphics::mouse_onto_plane(float x, float y, const PlaneAxes& axes, Vec3 origin, Vec3& out) {
    Vec3 far{0, 0, 0};
    static_cast<void>(unproject_point(x, y, 1, far));  // failed: far stays at (0, 0, 0)
    geometry.project_onto_plane(far, origin, axes, out);
}

void Camera3D::far_corners_and_eye(Vec3 out[5]) {
    GlView view;
    view.read();
    corners_at(view, 1, out);
    out[4] = {-x.value(), -y.value(), -z.value()};
}
