// scene_sky.cpp: a sky box around a few solids, flown through with the camera
// controls: a planet whose map scrolls, a rounded box turning, two crates;
// the view gizmo in the upper-right corner and the camera's pose below it.
#include <GL/gl.h>

#include <algorithm>
#include <iterator>

#include "examples/toolkit_tour/tour.h"
#include "frame/system_state.h"
#include "gfxkit/bitmap_text.h"
#include "gfxkit/camera.h"
#include "gfxkit/solids.h"
#include "media/image.h"
#include "media/sky_box.h"
#include "media/sprite.h"
#include "platform/key_codes.h"

namespace {

SkyBox sky;
Image planet, crate, badge_front, badge_back;
const int GIZMO_SIZE = 140;           // pixels of the corner square
const float SPEED = 3, TURN = 6.28f;  // units and radians a second

// The viewer: built on first use, once the clock runs.
Camera3D& camera() {
    static Camera3D viewer(true, SPEED);
    return viewer;
}

// The viewer's axes seen from a fixed point in a corner of the window.
void draw_corner_gizmo(const Basis3& basis) {
    Camera3D& c = camera();
    glViewport(tour_view_width - GIZMO_SIZE - 8, tour_view_height - GIZMO_SIZE - 8, GIZMO_SIZE, GIZMO_SIZE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-0.7, 0.7, -0.7, 0.7, -5, 5);
    glRotatef(20, 1, 0, 0);
    glRotatef(-30, 0, 1, 0);
    // The gizmo is drawn at the camera's position: bring that point to the middle.
    glTranslatef(-c.x.value(), -c.y.value(), -c.z.value());
    glMatrixMode(GL_MODELVIEW);
    c.draw_view_gizmo(basis);
}

// The camera's own keys sit where AZERTY has Z, Q, S and D; the arrows fly
// the same way on any layout: Up and Down along the view, Left and Right turn.
void fly_on_arrows(Camera3D& c) {
    int32_t own_keys[std::size(camera_keys)];
    std::copy(std::begin(camera_keys), std::end(camera_keys), own_keys);
    std::fill(std::begin(camera_keys), std::end(camera_keys), -1);  // a code no key has
    camera_keys[0] = keys::UP;
    camera_keys[1] = keys::DOWN;
    camera_keys[2] = keys::LEFT;
    camera_keys[3] = keys::RIGHT;
    c.drive_free();
    std::copy(std::begin(own_keys), std::end(own_keys), camera_keys);
}

}  // namespace

void sky_scene_start() {
    load_sky_box(sky, tour_asset("sky/"), "", 0);
    load_image(planet, tour_asset("planet.jpg"), false);
    load_image(crate, tour_asset("crate.png"), false);
    load_image(badge_front, tour_asset("badge_front.png"), false);
    load_image(badge_back, tour_asset("badge_back.png"), false);
    camera();
}

void sky_scene_frame() {
    Camera3D& c = camera();
    // The control speeds are shared by every camera, and the other scenes'
    // cameras reset them when they are made.
    c.set_speeds(SPEED, TURN);
    c.drive_free();
    fly_on_arrows(c);
    c.mouse_look();
    c.set_perspective(0, 1024.0f / 768.0f, 0.1f, 200.0f);
    c.apply();
    Basis3 basis;
    graphics.view_basis(basis);
    c.wheel_zoom(basis);

    graphics.set_3d_defaults();
    // The sky stays around the eye, which sits at minus the camera's position.
    glPushMatrix();
    glTranslatef(-c.x.value(), -c.y.value(), -c.z.value());
    sky.draw(50, 0);
    glPopMatrix();

    float t = now_ms / 1000.0f;
    graphics.draw_sphere_at(0, 0, -11, 1.8f, 24, 32, planet.texture, t * 0.05f, 0);
    graphics.draw_rounded_box(4.2f, 0.6f, -10, 2.0f, 2.0f, 0.9f, 0.35f, 8, t * 25, t * 40, 0, badge_front.texture,
                              badge_back.texture);
    graphics.draw_box_centred(-4.4f, -0.8f, -10.5f, 1.6f, 1.6f, 1.6f, crate.texture);
    graphics.draw_box(-3.2f, -1.6f, -8.2f, 0.8f, 0.8f, 0.8f, crate.texture);

    draw_corner_gizmo(basis);
    back_to_window_pixels();
    glColor3f(0.85f, 0.95f, 1.0f);
    draw_bitmap_text(tour_bitmap_font, 12, 740, 0, 13, 24, c.pose_text(), 0);
    glColor3f(1, 1, 1);
}
