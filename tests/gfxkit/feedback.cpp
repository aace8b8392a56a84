// feedback.cpp: GL feedback mode read back into vertices.
#include "tests/gfxkit/feedback.h"

#include <GL/gl.h>

#include <cmath>

namespace {

// Runs a drawing in GL feedback mode and decodes the returned floats into primitives, undoing the
// viewport and orthographic projection to recover model coordinates. The other functions work on
// that result: one flattens it, another pairs triangles into sets of rounded corners that compare
// exactly. A capture needs a current GL context.
const float HALF_RANGE = 50;  // the view spans -50..50 on every axis
const int VIEW = FEEDBACK_VIEW;

}  // namespace

std::vector<FedPrimitive> capture_feedback(const std::function<void()>& draw) {
    // Kept between calls. If a drawing overflows it, glRenderMode returns a negative count, the
    // decoding loop never runs and the result is empty.
    static std::vector<GLfloat> buffer(1 << 20);
    // GL_TRANSFORM_BIT saves the caller's matrix mode, so the attributes are popped last, after
    // the matrix mode changes.
    glPushAttrib(GL_VIEWPORT_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT);
    // Culled faces would never reach the feedback buffer.
    glDisable(GL_CULL_FACE);
    glViewport(0, 0, VIEW, VIEW);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-HALF_RANGE, HALF_RANGE, -HALF_RANGE, HALF_RANGE, -HALF_RANGE, HALF_RANGE);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();

    // GL requires the buffer to be set before feedback mode is entered.
    glFeedbackBuffer(GLsizei(buffer.size()), GL_3D_COLOR_TEXTURE, buffer.data());
    glRenderMode(GL_FEEDBACK);
    draw();
    GLint used = glRenderMode(GL_RENDER);

    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();

    // Each vertex: window x, y, z, colour r, g, b, a, texture s, t, r, q.
    auto vertex = [&](GLint& i) {
        const GLfloat* v = &buffer[size_t(i)];
        i += 11;
        // 100 / 1000 = 0.1 units a pixel, so window x 540 gives 4. Depth runs from z = 50 at 0 to
        // -50 at 1, so 0.49 gives z = 1.
        float scale = 2 * HALF_RANGE / VIEW;
        return FedVertex{v[0] * scale - HALF_RANGE,
                         v[1] * scale - HALF_RANGE,
                         HALF_RANGE * (1 - 2 * v[2]),
                         v[7] / v[10],
                         v[8] / v[10],
                         v[3],
                         v[4],
                         v[5],
                         {v[0], v[1], v[2]}};
    };
    std::vector<FedPrimitive> primitives;
    for (GLint i = 0; i < used;) {
        GLint token = GLint(buffer[size_t(i++)]);
        int count = 0;
        if (token == GL_POLYGON_TOKEN)
            count = int(buffer[size_t(i++)]);
        else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            count = 2;
        else if (token == GL_POINT_TOKEN || token == GL_BITMAP_TOKEN || token == GL_DRAW_PIXEL_TOKEN ||
                 token == GL_COPY_PIXEL_TOKEN)
            count = 1;
        else if (token == GL_PASS_THROUGH_TOKEN)
            ++i;
        FedPrimitive p;
        for (int k = 0; k < count; ++k) p.push_back(vertex(i));
        // A pass-through token leaves count at 0 and adds no primitive.
        if (count) primitives.push_back(p);
    }
    return primitives;
}

std::vector<FedVertex> fed_vertices(const std::vector<FedPrimitive>& primitives) {
    std::vector<FedVertex> all;
    for (const FedPrimitive& p : primitives) all.insert(all.end(), p.begin(), p.end());
    return all;
}

FedCorner fed_corner(float x, float y, float z, float s, float t) {
    // Rounding, not truncating, makes 3.9999 and 4 both 4000.
    auto r = [](float v) { return int(std::lround(v * 1000)); };
    return {r(x), r(y), r(z), r(s), r(t)};
}

std::vector<std::set<FedCorner>> fed_quads(const std::vector<FedPrimitive>& primitives) {
    std::vector<std::set<FedCorner>> out;
    // Two triangles' six vertices collapse to four corners, as the shared edge repeats two. An odd
    // last primitive is dropped.
    for (size_t i = 0; i + 1 < primitives.size(); i += 2) {
        std::set<FedCorner> q;
        for (size_t k : {i, i + 1})
            for (const FedVertex& v : primitives[k]) q.insert(fed_corner(v.x, v.y, v.z, v.s, v.t));
        out.push_back(q);
    }
    return out;
}
