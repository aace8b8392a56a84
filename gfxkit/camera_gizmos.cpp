// camera_gizmos.cpp: axes gizmos at a camera's position or in an object's frame.
#include <GL/gl.h>

#include "gfxkit/axes_gizmo.h"
#include "gfxkit/camera.h"
#include "gfxkit/geometry.h"

SavedDrawState gizmo_state;

namespace {

// Saves the state, draws the gizmo in the frame that place() sets on the
// model-view matrix, and puts everything back.
template <typename Place>
void draw_gizmo(Place place) {
    gizmo_state.save();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glPushMatrix();  // the caller's current matrix, model-view in normal use
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    place();
    draw_axes_gizmo(0.4f);
    glPopMatrix();
    gizmo_state.restore();
}

}  // namespace

void Camera3D::draw_view_gizmo(const Basis3& basis) {
    draw_gizmo([&] {
        glTranslatef(x.value(), y.value(), z.value());
        double m[16];
        geometry.basis_to_matrix(basis, m);
        glMultMatrixd(m);
    });
}

void Camera3D::draw_placement_gizmo() {
    draw_gizmo([&] { apply(); });
}
