// picking.cpp: pick rays and their tests against triangles and strip meshes.
#include "gfxkit/picking.h"

#include <GL/gl.h>

#include "gfxkit/detail/gl_view.h"

namespace {

// Near and far points under a pixel counted from the viewport's top.
bool unproject_pixel(uint32_t mx, uint32_t my, Vec3& near, Vec3& far) {
    GlView view;
    view.read();
    double gy = double(view.viewport[3]) - double(my) - 1;
    view.unproject(mx, gy, 0, near);
    return view.unproject(mx, gy, 1, far);
}

float dot(const Vec3& a, const Vec3& b) { return a.dot(b.x, b.y, b.z); }

// Moller-Trumbore: the line from origin along dir meets triangle P Q R, edges
// included. Always inline, so that the strip loop below runs without calls.
[[gnu::always_inline]] inline bool line_hits_triangle(const Vec3& origin, const Vec3& dir, const Vec3& p, const Vec3& q,
                                                      const Vec3& r) {
    Vec3 e1 = q.minus(p), e2 = r.minus(p);
    Vec3 h = dir.cross(e2);
    float det = dot(e1, h);
    if (-0.00001f < det && det < 0.00001f) return false;  // parallel to the triangle's plane
    float inv = 1 / det;
    Vec3 s = origin.minus(p);
    float u = dot(s, h) * inv;
    if (u < 0 || u > 1) return false;
    Vec3 q_vec = s.cross(e1);
    float w = dot(dir, q_vec) * inv;
    if (w < 0 || u + w > 1) return false;
    return true;
}

}  // namespace

bool PickRay::cast(uint32_t mx, uint32_t my) {
    Vec3 near{0, 0, 0}, far{0, 0, 0};
    bool ok = unproject_pixel(mx, my, near, far);
    origin = near;
    direction = far.minus(near);
    return ok;
}

bool PickRay::cast_with_ends(uint32_t mx, uint32_t my) {
    mouse_x = float(mx);
    mouse_y = float(my);
    return unproject_pixel(mx, my, near_point, far_point);
}

bool PickRay::hits_triangle(const Vec3& dir, const Vec3& p, const Vec3& q, const Vec3& r) const {
    return line_hits_triangle(origin, dir, p, q, r);
}

bool PickRay::hits_quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) const {
    return hits_triangle(direction, a, b, c) || hits_triangle(direction, a, c, d);
}

int32_t PickRay::pick_in_strips(uint32_t mx, uint32_t my, const Vec3* vertices, const int32_t* indices, int32_t columns,
                                int32_t rows) {
    static_cast<void>(cast(mx, my));  // a ray GL cannot cast keeps the previous one
    if (rows <= 1) return -1;
    const Vec3 from = origin, dir = direction;
    int32_t best = -1;
    float best_d = 0;
    for (int32_t r = 0; r < rows - 1; ++r) {
        int32_t base = r * 2 * columns;
        for (int32_t j = 0; j + 2 < 2 * columns; ++j) {
            const Vec3& p = vertices[indices[base + j]];
            if (!line_hits_triangle(from, dir, p, vertices[indices[base + j + 1]], vertices[indices[base + j + 2]]))
                continue;
            Vec3 to_p = p.minus(from);
            float d = dot(to_p, to_p);
            // A hit at distance 0 leaves best_d at 0, so the next hit replaces it.
            if (best_d == 0 || best_d > d) {
                best = base + j;
                best_d = d;
            }
        }
    }
    return best;
}

void PickRay::draw_ray() const {
    glDisable(GL_TEXTURE_2D);
    glPointSize(4);
    glColor3f(0, 0.5f, 0.2f);
    glBegin(GL_LINES);
    glVertex3f(near_point.x, near_point.y, near_point.z);
    glVertex3f(far_point.x, far_point.y, far_point.z);
    glEnd();
}
