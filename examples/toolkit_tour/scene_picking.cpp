// scene_picking.cpp: a wavy grid drawn as rows of triangle strips, seen from
// above; the triangle under the pointer lights up (pick_in_strips) and a click
// drops a marker where mouse_onto_plane puts the pointer on the ground plane.
#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "examples/toolkit_tour/tour.h"
#include "frame/input.h"
#include "gfxkit/camera.h"
#include "gfxkit/picking.h"
#include "media/sprite.h"

namespace {

const int COLUMNS = 26, ROWS = 19;  // vertices of the grid
const float CELL = 0.4f;
const float EYE_HEIGHT = 11;
std::vector<Vec3> vertices;
std::vector<int32_t> indices;  // ROWS - 1 strips of 2 x COLUMNS indices
Vec3 marker{0, 0, 0};
bool marker_set = false;

// The camera looks straight down on the grid; the far plane lies just below
// it, so the far point under the pointer is nearly on the ground plane, where
// mouse_onto_plane drops it.
Camera3D& camera() {
    static Camera3D viewer(true, 0);
    return viewer;
}

float height_at(float x, float z) { return 0.25f * std::sin(x * 1.3f) * std::cos(z * 1.1f); }

// With flat shading a triangle of a strip takes its last vertex's colour: the
// column's parity picks one of two blues, the row's a lighter or darker shade,
// so neighbouring triangles differ; crests are lighter.
void vertex_colour(int i) {
    int column = i % COLUMNS, row = i / COLUMNS;
    float shade = (column % 2 ? 0.6f : 0.85f) * (row % 2 ? 1.0f : 0.8f) + 1.2f * vertices[size_t(i)].y;
    glColor3f(0.25f * shade, 0.5f * shade, 0.95f * shade);
}

}  // namespace

void picking_scene_start() {
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            float x = (float(column) - float(COLUMNS - 1) / 2.0f) * CELL,
                  z = (float(row) - float(ROWS - 1) / 2.0f) * CELL;
            vertices.push_back(Vec3{x, height_at(x, z), z});
        }
    }
    for (int row = 0; row + 1 < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            indices.push_back(row * COLUMNS + column);
            indices.push_back((row + 1) * COLUMNS + column);
        }
    }
    Camera3D& c = camera();
    c.tet_x.jump(1.5707963f);  // radians: looking straight down
    c.y.jump(-EYE_HEIGHT);     // the eye above the ground (a view camera's eye is at minus its position)
}

void picking_scene_frame() {
    Camera3D& c = camera();
    c.set_perspective(0, 1024.0f / 768.0f, 1.0f, EYE_HEIGHT + 0.4f);
    c.apply();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    glShadeModel(GL_FLAT);
    for (int row = 0; row + 1 < ROWS; ++row) {
        glBegin(GL_TRIANGLE_STRIP);
        for (int j = 0; j < 2 * COLUMNS; ++j) {
            int i = indices[size_t(row * 2 * COLUMNS + j)];
            vertex_colour(i);
            const Vec3& v = vertices[size_t(i)];
            glVertex3f(v.x, v.y, v.z);
        }
        glEnd();
    }

    // cast counts the pixel from the top; mouse.y counts from the bottom.
    PickRay ray;
    int picked = ray.pick_in_strips(uint32_t(mouse.x), uint32_t(tour_view_height - mouse.y), vertices.data(),
                                    indices.data(), COLUMNS, ROWS);
    if (picked >= 0) {
        glDisable(GL_DEPTH_TEST);
        glColor3f(1.0f, 0.55f, 0.0f);  // the highlight
        glBegin(GL_TRIANGLES);
        for (int k = 0; k < 3; ++k) {
            const Vec3& v = vertices[size_t(indices[size_t(picked + k)])];
            glVertex3f(v.x, v.y, v.z);
        }
        glEnd();
        glEnable(GL_DEPTH_TEST);
    }
    if (mouse.left_count == 1) {
        graphics.mouse_onto_plane(float(mouse.x), float(mouse.y - 1), PlaneAxes{{1, 0, 0}, {0, 0, 1}}, Vec3{0, 0, 0},
                                  marker);
        marker_set = true;
    }
    if (marker_set) {  // a red post standing on the ground, a white line up its middle
        glColor3f(0.9f, 0.1f, 0.15f);
        graphics.draw_box_centred(marker.x, marker.y + 0.5f, marker.z, 0.3f, 1.0f, 0.3f, KEEP_TEXTURE);
        graphics.draw_line(marker.x, marker.y, marker.z, marker.x, marker.y + 1.6f, marker.z, 1, 1, 1, 3);
    }
}
