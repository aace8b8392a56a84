// solids.cpp: the sphere and the box of solids.h.
#include "gfxkit/solids.h"

#include <GL/gl.h>

#include <cmath>

namespace {

const float PI = 3.14159265358979f;

}  // namespace

void draw_sphere(float radius, int32_t stacks, int32_t slices) {
    glBegin(GL_QUADS);
    if (stacks >= 1 && slices >= 1) {
        for (int32_t i = 0; i < stacks; ++i) {
            // phi is the angle down from the +y pole. With 4 stacks, band 1 spans 45 to 90
            // degrees: its ring radius grows from 0.707 to 1 times radius while y falls from 0.707
            // times radius to 0. In the top band rho0 is 0, so its quads collapse to triangles.
            float phi0 = PI * float(i) / float(stacks), phi1 = PI * float(i + 1) / float(stacks);
            float rho0 = radius * std::sin(phi0), rho1 = radius * std::sin(phi1);
            float y0 = radius * std::cos(phi0), y1 = radius * std::cos(phi1);
            float t0 = 1 - float(i) / float(stacks), t1 = 1 - float(i + 1) / float(stacks);
            for (int32_t j = 0; j < slices; ++j) {
                // The last slice ends at 2 * PI with s = 0 and the first starts at 0 with s = 1:
                // the seam shares a position, up to rounding, but not a texture coordinate.
                float theta0 = 2 * PI * float(j) / float(slices), theta1 = 2 * PI * float(j + 1) / float(slices);
                float s0 = 1 - float(j) / float(slices), s1 = 1 - float(j + 1) / float(slices);
                float c0 = std::cos(theta0), n0 = std::sin(theta0), c1 = std::cos(theta1), n1 = std::sin(theta1);
                // Seen from outside, the four corners run counter-clockwise, GL's default front
                // face, so face culling depends on this order.
                glTexCoord2f(s0, t0);
                glVertex3f(rho0 * c0, y0, rho0 * n0);
                glTexCoord2f(s1, t0);
                glVertex3f(rho0 * c1, y0, rho0 * n1);
                glTexCoord2f(s1, t1);
                glVertex3f(rho1 * c1, y1, rho1 * n1);
                glTexCoord2f(s0, t1);
                glVertex3f(rho1 * c0, y1, rho1 * n0);
            }
        }
    }
    glEnd();
}

void Graphics::draw_sphere_at(float x, float y, float z, float radius, int32_t stacks, int32_t slices, uint32_t texture,
                              float u_shift, float v_shift) {
    // Always bound, KEEP_TEXTURE included.
    glBindTexture(GL_TEXTURE_2D, texture);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(x, y, z);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    // Multiplied onto the caller's texture matrix, so the image slides over the sphere while the
    // vertices stay put: a u_shift of 0.25 turns s = 1 into 1.25.
    glTranslatef(u_shift, v_shift, 0);
    draw_sphere(radius, stacks, slices);
    // Each pop acts on the stack of the current mode, so the mode is chosen before both;
    // model-view is left selected.
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

void Graphics::draw_box(float x, float y, float z, float w, float h, float d, uint32_t texture) {
    // Each face's four corners in turn, as 0/1 multiples of (w, h, d).
    static const uint8_t faces[6][4][3] = {
        {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},  // z = 0
        {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},  // y = 0
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}},  // x = 0
        {{1, 1, 1}, {1, 1, 0}, {1, 0, 0}, {1, 0, 1}},  // x = w
        {{1, 1, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}},  // y = h
        {{1, 1, 1}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}},  // z = d
    };
    // Paired with a face's corners by position, so reordering a row of faces turns or mirrors its
    // picture.
    static const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (texture != KEEP_TEXTURE) glBindTexture(GL_TEXTURE_2D, texture);
    glPushMatrix();
    glTranslatef(x, y, z);
    glBegin(GL_QUADS);
    for (const auto& face : faces) {
        for (int k = 0; k < 4; ++k) {
            glTexCoord2f(corners[k][0], corners[k][1]);
            // For a 2 by 3 by 4 box, the entry {1, 0, 1} becomes (2, 0, 4).
            glVertex3f(face[k][0] ? w : 0, face[k][1] ? h : 0, face[k][2] ? d : 0);
        }
    }
    glEnd();
    glPopMatrix();
}

void Graphics::draw_box_centred(float x, float y, float z, float w, float h, float d, uint32_t texture) {
    draw_box(x - w / 2, y - h / 2, z - d / 2, w, h, d, texture);
}
