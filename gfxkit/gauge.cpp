// gauge.cpp: the gauge's square, bar and marker.
#include "gfxkit/gauge.h"

#include <GL/gl.h>

#include "media/sprite.h"

// Draws a gauge as a square, a bar above it and an optional animated marker, and works out which
// marker frame a tick shows. The drawing stacks from the square's top edge: the bar's end follows
// from the fill, and the marker is centred on that end. A frame of -1 just leaves the marker out.
int32_t gauge_frame(int32_t mode, int32_t tick, int32_t frame_total) {
    if (tick < 0 || frame_total > FRAME_SET_MAX_FRAMES) return -1;
    if (mode == GAUGE_LOOP && frame_total >= 1) return tick % frame_total;
    if (mode == GAUGE_BACK_AND_FORTH && frame_total >= 2) {
        // One sweep there and back without repeating the end frames: 4 frames give a period of 6,
        // and tick 4 gives 6 - 4 = frame 2. A single frame would make the period 0, hence the
        // minimum of 2.
        int32_t m = tick % (2 * frame_total - 2);
        return m < frame_total ? m : 2 * frame_total - 2 - m;
    }
    return -1;
}

void draw_gauge(const FrameSet& set, float x, float y, float z, float size, float fill, int32_t mode, int32_t tick) {
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glDisable(GL_DEPTH_TEST);
    graphics.draw_textured_quad(x, y, size, size, z, 0, set.textures[0]);

    // t runs from 0 at the bar's foot to fill at its top.
    float hb = size * 32 / 128 * 0.5f, bx = x + 0.3f * hb;
    // With size 64 and fill 0.5 the bar starts at y + 32 and rises 742.4.
    float yt = y + size / 2, yb = yt + size * 1024 / 128 * fill * 2.9f;
    glBindTexture(GL_TEXTURE_2D, set.textures[1]);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(bx - hb, yt, z);
    glTexCoord2f(1, 0);
    glVertex3f(bx + hb, yt, z);
    glTexCoord2f(1, fill);
    glVertex3f(bx + hb, yb, z);
    glTexCoord2f(0, fill);
    glVertex3f(bx - hb, yb, z);
    glEnd();

    int32_t frame = gauge_frame(mode, tick, set.frame_total);
    if (frame >= 0) {
        float ms = size * 64 / 128 * 2.8f;
        graphics.draw_textured_quad(bx, yb, ms, ms, z, 0, set.textures[2 + frame]);
    }
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_DEPTH_TEST);
}
