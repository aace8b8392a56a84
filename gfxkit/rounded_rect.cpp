// rounded_rect.cpp: the rounded rectangle in both forms and the rounded box.
#include "gfxkit/rounded_rect.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

float rounded_rect_vertices[ROUNDED_RECT_ROOM][3];
float rounded_rect_texcoords[ROUNDED_RECT_ROOM][2];

namespace {

const double HALF_PI = 3.14159 * 0.5;

// The k-th of segments steps over a quarter circle, in radians.
float corner_angle(int32_t k, int32_t segments) { return float(k * HALF_PI / segments); }

// Hands emit(x, y, s, t) the rounded rectangle's strip, vertex by vertex.
// The caller has checked that width and height are not 0.
template <typename Emit>
void rounded_rect_strip(float cx, float cy, float width, float height, float roundness, int32_t segments,
                        const Emit& emit) {
    float hw = width / 2, hh = height / 2;
    float r = std::min(hw, hh) * roundness;
    float ix = hw - r, iy = hh - r;
    auto pair = [&](float x, float upper, float lower) {
        float s = ((x - cx) / hw) * 0.5f + 0.5f;
        emit(x, upper, s, ((upper - cy) / hh) * 0.5f + 0.5f);
        emit(x, lower, s, ((lower - cy) / hh) * 0.5f + 0.5f);
    };
    // The corners need at least one step: the angle divides by segments.
    if (segments >= 1) {
        for (int32_t k = 0; k <= segments; ++k) {
            float a = corner_angle(k, segments);
            pair(cx - ix - r * std::cos(a), cy + iy + r * std::sin(a), cy - iy - r * std::sin(a));
        }
    }
    pair(cx - ix, cy + hh, cy - hh);
    pair(cx + ix, cy + hh, cy - hh);
    if (segments >= 1) {
        for (int32_t k = 0; k <= segments; ++k) {
            float a = corner_angle(segments - k, segments);
            pair(cx + ix + r * std::cos(a), cy + iy + r * std::sin(a), cy - iy - r * std::sin(a));
        }
    }
}

}  // namespace

void draw_rounded_rect(float cx, float cy, float z, float width, float height, float roundness, int32_t segments,
                       uint32_t texture) {
    if (width == 0 || height == 0) return;
    if (texture != KEEP_TEXTURE) glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUAD_STRIP);
    rounded_rect_strip(cx, cy, width, height, roundness, segments, [z](float x, float y, float s, float t) {
        glTexCoord2f(s, t);
        glVertex3f(x, y, z);
    });
    glEnd();
}

void Graphics::draw_rounded_rect_arrays(float cx, float cy, float z, float width, float height, float roundness,
                                        int32_t segments, uint32_t texture) {
    if (width == 0 || height == 0) return;
    if (texture != KEEP_TEXTURE) glBindTexture(GL_TEXTURE_2D, texture);
    segments = std::min(segments, ROUNDED_RECT_ARRAY_SEGMENTS);
    int32_t count = 0;
    rounded_rect_strip(cx, cy, width, height, roundness, segments, [&](float x, float y, float s, float t) {
        rounded_rect_vertices[count][0] = x;
        rounded_rect_vertices[count][1] = y;
        rounded_rect_vertices[count][2] = z;
        rounded_rect_texcoords[count][0] = s;
        rounded_rect_texcoords[count][1] = t;
        ++count;
    });
    // The texture matrix mirrors t for the arrays.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glScalef(1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, rounded_rect_vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, rounded_rect_texcoords);
    glDrawArrays(GL_QUAD_STRIP, 0, count);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void Graphics::draw_rounded_box(float x, float y, float z, float width, float height, float depth, float roundness,
                                int32_t segments, float angle_x, float angle_y, float angle_z, uint32_t front_texture,
                                uint32_t back_texture) {
    glPushMatrix();
    float hw = width / 2, hh = height / 2, hd = depth / 2;
    float r = std::min(hw, hh) * roundness;
    float ix = hw - r, iy = hh - r;
    // The +z face lies at the given z.
    glTranslatef(x, y, z - std::fabs(hd));
    glRotatef(-angle_x, 1, 0, 0);
    glRotatef(-angle_z, 0, 0, 1);
    glRotatef(-angle_y, 0, 1, 0);
    draw_rounded_rect_arrays(0, 0, -hd, width, height, roundness, segments, back_texture);
    draw_rounded_rect_arrays(0, 0, hd, width, height, roundness, segments, front_texture);
    if (back_texture != KEEP_TEXTURE) glBindTexture(GL_TEXTURE_2D, back_texture);

    // The four flat sides, each corner (x, y, z) with texture corners (0,0), (1,0), (1,1), (0,1).
    const float sides[4][4][3] = {
        {{-ix, -hh, -hd}, {ix, -hh, -hd}, {ix, -hh, hd}, {-ix, -hh, hd}},  // bottom
        {{-ix, hh, -hd}, {ix, hh, -hd}, {ix, hh, hd}, {-ix, hh, hd}},      // top
        {{-hw, iy, -hd}, {-hw, iy, hd}, {-hw, -iy, hd}, {-hw, -iy, -hd}},  // left
        {{hw, iy, -hd}, {hw, iy, hd}, {hw, -iy, hd}, {hw, -iy, -hd}},      // right
    };
    static const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& side : sides) {
        glBegin(GL_QUADS);
        for (int k = 0; k < 4; ++k) {
            glTexCoord2f(corners[k][0], corners[k][1]);
            glVertex3f(side[k][0], side[k][1], side[k][2]);
        }
        glEnd();
    }

    // The four rounded edges: the signs of the corner's centre (±ix, ±iy), and
    // whether the angle runs up (left edges) or down (right edges) with k.
    static const struct {
        float sx, sy;
        bool falling;
    } edges[4] = {{-1, 1, false}, {1, 1, true}, {1, -1, true}, {-1, -1, false}};
    for (const auto& edge : edges) {
        glBegin(GL_QUAD_STRIP);
        // The angle divides by segments: below 1 the strips stay empty.
        for (int32_t k = 0; segments >= 1 && k <= segments; ++k) {
            float a = corner_angle(edge.falling ? segments - k : k, segments);
            float px = edge.sx * (ix + r * std::cos(a)), py = edge.sy * (iy + r * std::sin(a));
            glTexCoord2f(0, float(k) / float(segments));
            glVertex3f(px, py, hd);
            // s runs to the depth: a repeating texture goes round depth times.
            glTexCoord2f(depth, float(k + 1) / float(segments));
            glVertex3f(px, py, -hd);
        }
        glEnd();
    }
    glPopMatrix();
}
