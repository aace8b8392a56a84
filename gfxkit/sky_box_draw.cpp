// sky_box_draw.cpp: the sky box's six faces drawn around the viewer.
#include <GL/gl.h>

#include "media/sky_box.h"

namespace {

// One face: which texture, then four corners, each texture (s, t) and the
// position as signs of the size.
struct SkyQuad {
    SkyFace face;
    float corners[4][5];
};

const SkyQuad SKY_QUADS[SKY_FACES] = {
    {SKY_FRONT, {{1, 1, -1, -1, -1}, {0, 1, 1, -1, -1}, {0, 0, 1, 1, -1}, {1, 0, -1, 1, -1}}},
    {SKY_UP, {{1, 1, -1, 1, -1}, {0, 1, 1, 1, -1}, {0, 0, 1, 1, 1}, {1, 0, -1, 1, 1}}},
    {SKY_LEFT, {{1, 0, -1, 1, 1}, {0, 0, -1, 1, -1}, {0, 1, -1, -1, -1}, {1, 1, -1, -1, 1}}},
    {SKY_RIGHT, {{0, 0, 1, 1, 1}, {1, 0, 1, 1, -1}, {1, 1, 1, -1, -1}, {0, 1, 1, -1, 1}}},
    {SKY_DOWN, {{1, 0, -1, -1, -1}, {0, 0, 1, -1, -1}, {0, 1, 1, -1, 1}, {1, 1, -1, -1, 1}}},
    {SKY_BACK, {{0, 1, -1, -1, 1}, {1, 1, 1, -1, 1}, {1, 0, 1, 1, 1}, {0, 0, -1, 1, 1}}},
};

}  // namespace

void SkyBox::draw(float size, float angle) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // Corners are rotated about y first and then negated on all three axes, so at angle 0 the
    // front face, listed at z = -1, lands at z = +size.
    glScalef(-1, -1, -1);
    // Radians to degrees, with 6.28 as the full turn: an angle of 3.14 gives 180.
    glRotatef(angle * 360 / 6.28f, 0, 1, 0);
    // With no depth test and no depth writes, scenery drawn later covers the box whatever its
    // size.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    for (const SkyQuad& quad : SKY_QUADS) {
        glBindTexture(GL_TEXTURE_2D, faces[quad.face]);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glShadeModel(GL_FLAT);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        // Reloaded for each face so turns do not add up. The pivot is texture corner (0, 0), not
        // the centre: one turn takes (1, 1) to (-1, 1), so the result depends on the wrap mode.
        glRotatef(90.0f * quarter_turns[quad.face], 0, 0, 1);
        glMatrixMode(GL_MODELVIEW);
        glBegin(GL_QUADS);
        for (const float* c : quad.corners) {
            glTexCoord2f(c[0], c[1]);
            glVertex3f(c[2] * size, c[3] * size, c[4] * size);
        }
        glEnd();
    }
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glPopMatrix();
}
