// axes_gizmo.cpp: arrows, cones and the three-arrow axes gizmo.
#include "gfxkit/axes_gizmo.h"

#include <GL/gl.h>

#include <cmath>

#include "gfxkit/vec.h"

void draw_cone(float height, float radius) {
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0, 0, height);
    // Eleven rim vertices: the last one closes the circle.
    for (int k = 0; k <= 10; ++k) {
        float a = float(k * 0.62831853);
        glVertex3f(radius * std::cos(a), radius * std::sin(a), 0);
    }
    glEnd();
}

void draw_arrow(float length, float x, float y, float z, float dx, float dy, float dz, float r, float g, float b) {
    glLineWidth(1.2f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor3f(r, g, b);
    Vec3 d{dx, dy, dz};
    d.normalise();
    d = d.times(length);
    glBegin(GL_LINES);
    glVertex3f(x, y, z);
    glVertex3f(x + d.x, y + d.y, z + d.z);
    glEnd();
}

void draw_axes_gizmo(float size) {
    float h = 0.35f * size, w = 0.1f * size;
    // Each arrow, then its cone turned so that the cone's +z apex points along it.
    struct Axis {
        float dx, dy, dz;      // direction and colour at once
        float turn_x, turn_y;  // axis of the 90-degree turn; none for z
    };
    static const Axis axes[3] = {{1, 0, 0, 0, 1}, {0, 1, 0, -1, 0}, {0, 0, 1, 0, 0}};
    for (const Axis& a : axes) {
        glPushMatrix();
        draw_arrow(size, 0, 0, 0, a.dx, a.dy, a.dz, a.dx, a.dy, a.dz);
        glPopMatrix();
        glPushMatrix();
        glTranslatef(size * a.dx, size * a.dy, size * a.dz);
        if (a.turn_x != 0 || a.turn_y != 0) glRotatef(90, a.turn_x, a.turn_y, 0);
        draw_cone(h, w);
        glPopMatrix();
    }
}
