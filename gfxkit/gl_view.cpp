// gl_view.cpp: unprojection through the GL state read at one moment.
#include "gfxkit/detail/gl_view.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "frame/canvas.h"

void GlView::read() {
    canvas.read_viewport(viewport);  // canvas pixels, as the mouse counts, when the program draws on one
    glGetDoublev(GL_MODELVIEW_MATRIX, model_view);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
}

bool GlView::unproject(double x, double y, double depth, Vec3& out) const {
    const GLint box[4] = {viewport[0], viewport[1], viewport[2], viewport[3]};
    double ox = 0, oy = 0, oz = 0;
    GLint ok = gluUnProject(x, y, depth, model_view, projection, box, &ox, &oy, &oz);
    out = {float(ox), float(oy), float(oz)};
    return ok == GL_TRUE;
}
