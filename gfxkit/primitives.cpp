// primitives.cpp: flat-colour points, lines and rectangle outlines.
#include "gfxkit/primitives.h"

#include <GL/gl.h>

#include "frame/canvas.h"
#include "media/sprite.h"

namespace {

// The shared set-up of the flat-colour primitives: no texture, no depth test.
void begin_flat(float size, float r, float g, float b, bool lines) {
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    size *= canvas.drawn_scale();  // canvas pixels, when the viewport scales the canvas
    // Set for lines as well, while the line width changes only when lines are drawn.
    glPointSize(size);
    if (lines) glLineWidth(size);
    // This mode, the colour and the sizes are not put back by end_flat, so textured drawing that
    // follows is tinted by this colour unless it sets its own.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor3f(r, g, b);
}

// Both switched on again, as the 3D drawing around these primitives expects.
void end_flat() {
    // Switched on whatever the state was before, so a caller working without depth testing must
    // disable it again.
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace

void Graphics::draw_point_2d(int32_t x, int32_t y, float size, float r, float g, float b) {
    // Must come before glBegin, because GL rejects these state changes between glBegin and glEnd.
    begin_flat(size, r, g, b, false);
    glBegin(GL_POINTS);
    glVertex2f(float(x), float(y));
    glEnd();
    end_flat();
}

void Graphics::draw_point(float x, float y, float z, float size, float r, float g, float b) {
    begin_flat(size, r, g, b, false);
    glBegin(GL_POINTS);
    glVertex3f(x, y, z);
    glEnd();
    end_flat();
}

void Graphics::draw_line(float x1, float y1, float z1, float x2, float y2, float z2, float r, float g, float b,
                         float width) {
    begin_flat(width, r, g, b, true);
    glBegin(GL_LINES);
    glVertex3f(x1, y1, z1);
    glVertex3f(x2, y2, z2);
    glEnd();
    end_flat();
}

void Graphics::draw_rect_outline(const Rect2& rect, float size, float r, float g, float b) {
    begin_flat(size, r, g, b, true);
    // The loop joins the last corner to the first, so four vertices give four sides.
    glBegin(GL_LINE_LOOP);
    glVertex2f(rect.left, rect.bottom);
    glVertex2f(rect.right, rect.bottom);
    glVertex2f(rect.right, rect.top);
    glVertex2f(rect.left, rect.top);
    glEnd();
    end_flat();
}

void Graphics::draw_rect_outline(float left, float bottom, float right, float top, float size, float r, float g,
                                 float b) {
    // Rect2 lists its fields as left, right, bottom, top, so the middle arguments change places
    // here.
    draw_rect_outline(Rect2{left, right, bottom, top}, size, r, g, b);
}

void draw_axes_at(float x, float y, float z, const Basis3& basis) {
    const Vec3 axes[3] = {basis.x_axis, basis.y_axis, basis.z_axis};
    // The comparisons become 0 or 1 as colour parts: i = 1 gives (0, 1, 0), green. A segment is as
    // long as its axis vector.
    for (int i = 0; i < 3; ++i)
        graphics.draw_line(x, y, z, x + axes[i].x, y + axes[i].y, z + axes[i].z, i == 0, i == 1, i == 2, 1);
}
