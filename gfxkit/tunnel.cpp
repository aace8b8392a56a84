// tunnel.cpp: the tunnel's grid of rings and its segments.
#include "gfxkit/tunnel.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "gfxkit/draw_state.h"

namespace {

const int RINGS = 13;                         // ring 12 closes the circle
const int POINTS = TUNNEL_SEGMENTS + 1;       // along the tunnel
const double RING_STEP = 0.5235987755982984;  // 30 degrees

// trunc(fraction * TUNNEL_SEGMENTS) within 0 to TUNNEL_SEGMENTS; NaN (as 0 / 0
// gives at the start of a zero duration) draws nothing.
int32_t segments_of(float fraction) {
    float segments = fraction * float(TUNNEL_SEGMENTS);
    if (!(segments > 0)) return 0;
    if (segments >= float(TUNNEL_SEGMENTS)) return TUNNEL_SEGMENTS;
    return int32_t(segments);
}

// Steps of the tunnel after the retraction test: n segments from the mouth.
void draw_segments(uint32_t texture, bool use_clock, float phase, bool clear_first, float now, int32_t n, bool tinted) {
    glPushMatrix();
    GlStateSnapshot snapshot;
    if (clear_first) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 1, 1, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0, 0, -4.2f);

    float t = use_clock ? now / 14 : phase;
    // At the mouth (k = 0) the wobble terms cancel; deeper rings swing.
    float grid[RINGS][POINTS][3];
    for (int i = 0; i < RINGS; ++i) {
        float phi = float(i * RING_STEP);
        for (int k = 0; k < POINTS; ++k) {
            float r = 3 - float(k) / 12, s = float(2 * k) + t;
            grid[i][k][0] = r * std::cos(phi) + 2 * std::sin(s / 29) + std::cos(s / 13) - 2 * std::sin(t / 29) -
                            std::cos(t / 13);
            grid[i][k][1] = r * std::sin(phi) + 2 * std::cos(s / 33) + std::sin(s / 17) - 2 * std::cos(t / 33) +
                            std::sin(-t / 17);
            grid[i][k][2] = -float(k);
        }
    }

    glBindTexture(GL_TEXTURE_2D, texture);
    if (tinted) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    float v0base = t * 0.02f;
    for (int j = 0; j < n; ++j) {
        if (tinted) {
            // The far part darkens.
            float shade = j <= 14 ? 1 : 1 - float(j - 14) / 18;
            glColor3f(snapshot.colour[0] * shade, snapshot.colour[1] * shade, snapshot.colour[2] * shade);
        }
        float tv0 = float(j) / 32 + v0base, tv1 = float(j + 1) / 32 + v0base;
        glBegin(GL_QUADS);
        for (int k = 0; k < RINGS - 1; ++k) {
            float su = float(k - 3) / 12, sv = float(k - 2) / 12;
            glTexCoord2f(su, tv0);
            glVertex3fv(grid[k][j]);
            glTexCoord2f(sv, tv0);
            glVertex3fv(grid[k + 1][j]);
            glTexCoord2f(sv, tv1);
            glVertex3fv(grid[k + 1][j + 1]);
            glTexCoord2f(su, tv1);
            glVertex3fv(grid[k][j + 1]);
        }
        glEnd();
    }
    glPopMatrix();
    snapshot.restore();
}

}  // namespace

int32_t tunnel_segments(float now, float start, float duration) {
    if (start == 0) return TUNNEL_SEGMENTS;
    return segments_of(1 - (now - start) / duration);
}

bool draw_tunnel(uint32_t texture, bool use_clock, float phase, bool clear_first, float now, float start,
                 float duration, bool tinted) {
    if (start != 0 && now - start > duration) return true;
    draw_segments(texture, use_clock, phase, clear_first, now, tunnel_segments(now, start, duration), tinted);
    return false;
}

bool draw_tunnel_part(uint32_t texture, bool use_clock, float phase, bool clear_first, float now, float fraction,
                      bool tinted) {
    // Below 0 the retraction is over, as a start (1 - fraction) durations ago would be.
    if (fraction < 0) return true;
    draw_segments(texture, use_clock, phase, clear_first, now, fraction == 1 ? TUNNEL_SEGMENTS : segments_of(fraction),
                  tinted);
    return false;
}
