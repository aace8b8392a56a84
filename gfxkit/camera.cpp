// camera.cpp: the camera record, its perspective and transform, and the
// heading-relative moves.
#include "gfxkit/camera.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "frame/system_state.h"
#include "platform/key_codes.h"

// Turns a pose of three position and three angle tweens into OpenGL matrices, and steps the
// position along directions taken from heading and tilt. For a viewer, set_perspective rebuilds
// the projection and apply then multiplies the pose onto it, in that order each frame; an object
// placement needs apply alone. The moves change only position tweens, which apply reads through
// value(). Keys, speeds and look factors are globals that the cameras share.
int32_t camera_keys[14];
float camera_speeds[12];
float look_sensitivity_x = 1, look_sensitivity_y = 1;

namespace {

// Slot 11 has no key (code 0).
const int32_t DEFAULT_KEYS[14] = {
    'Z', 'S', 'Q', 'D', 'E', 'A', 'W', keys::SPACE, keys::PAGE_UP, keys::PAGE_DOWN, '2', 0, keys::HOME, keys::END};

float degrees(float radians) { return float(double(radians) * 360 / 6.28318530717958); }

}  // namespace

Camera3D::Camera3D(bool viewer, float speed)
    : tet_z(0, 1000, TWEEN_LINEAR, &now_ms, 0),
      tet_y(0, 1000, TWEEN_LINEAR, &now_ms, 0),
      tet_x(0, 1000, TWEEN_LINEAR, &now_ms, 0),
      x(0, 1000, TWEEN_LINEAR, &now_ms, 0),
      y(0, 1000, TWEEN_LINEAR, &now_ms, 0),
      z(0, 1000, TWEEN_LINEAR, &now_ms, 0),
      is_view(viewer ? 1 : 0),
      spare_flag(0),
      scale(1),
      scale_x(1),
      scale_y(1),
      scale_z(1),
      near_plane(0),
      far_plane(0),
      projection_tag(0) {
    // Stamps the start time of each coordinate.
    for (Tween* t : {&x, &y, &z, &tet_z, &tet_y, &tet_x}) t->retarget(0);
    // Custom keys, speeds or sensitivities have to be set after the last camera is constructed,
    // since each construction overwrites them.
    for (int i = 0; i < 14; ++i) camera_keys[i] = DEFAULT_KEYS[i];
    set_speeds(speed, 6.28f);
    look_sensitivity_x = look_sensitivity_y = 1;
}

void Camera3D::set_speeds(float a, float b) {
    // With a = 10 and b = 6.28, slot 3 turns at 6.28 and slot 8 at 3.14; drive_free scales slots 2
    // and 3 by 0.3 and uses slots 8 and 9 for Home and End.
    const float speeds[12] = {a, -a, -b, b, -a, a, -a, a, 0.5f * b, -0.5f * b, a, -a};
    for (int i = 0; i < 12; ++i) camera_speeds[i] = speeds[i];
}

void Camera3D::set_perspective(int32_t tag, float aspect, float near, float far) {
    glMatrixMode(GL_PROJECTION);
    // Drops the pose that a viewer's apply multiplied in last frame; without this the poses would
    // pile up.
    glLoadIdentity();
    gluPerspective(45, aspect, near, far);
    projection_tag = tag;
    near_plane = near;
    far_plane = far;
    glMatrixMode(GL_MODELVIEW);
}

void Camera3D::apply() {
    float heading = tet_y.value(), tilt = tet_x.value(), turn = tet_z.value();
    float sx = scale * scale_x, sy = scale * scale_y, sz = scale * scale_z;
    bool scaled = !(sx == 1 && sy == 1 && sz == 1);
    auto rotations = [&] {
        glRotatef(degrees(heading), 0, 1, 0);
        // The heading turn carries this axis onto x, so the tilt stays about the viewer's
        // horizontal: at a heading of 90 degrees the axis is (0, 0, 1).
        glRotatef(degrees(tilt), std::cos(heading), 0, std::sin(heading));
        glRotatef(degrees(turn), 0, 0, 1);
    };
    if (!is_view) {
        glLoadIdentity();
        glTranslatef(x.value(), y.value(), z.value());
        rotations();
        if (scaled) glScalef(sx, sy, sz);
    } else {
        // Onto the perspective already there: the caller resets it every frame.
        glMatrixMode(GL_PROJECTION);
        if (scaled) glScalef(sx, sy, sz);
        rotations();
        glTranslatef(x.value(), y.value(), z.value());
        glMatrixMode(GL_MODELVIEW);
    }
}

namespace {

// Adds a step to a tween's target (not its current value) and gives it the duration.
void step_target(Tween& t, float step, float duration) {
    // Two steps of 1 from a target of 5 end at 7, even if the first glide is unfinished.
    t.retarget(t.to_value + step);
    t.duration = duration;
}

}  // namespace

void Camera3D::move_sideways(float d, float duration) {
    // The heading as it is now, even in mid-turn; a later turn doesn't bend a step already added.
    float h = tet_y.value();
    step_target(x, d * std::cos(h), duration);
    step_target(z, d * std::sin(h), duration);
}

void Camera3D::move_level(float d, float duration) {
    float h = tet_y.value();
    step_target(z, d * std::cos(h), duration);
    step_target(x, -d * std::sin(h), duration);
}

void Camera3D::move_along_view(float d, float duration) {
    float h = tet_y.value(), tilt = tet_x.value();
    // The three factors form a unit vector, so the step is d long at any tilt. A viewer's position
    // is the negated eye, so a positive d flies it forward.
    step_target(x, -d * std::sin(h) * std::cos(tilt), duration);
    step_target(y, d * std::sin(tilt), duration);
    step_target(z, d * std::cos(h) * std::cos(tilt), duration);
}

void Camera3D::move_across_view(float d, float duration) {
    float h = tet_y.value(), tilt = tet_x.value();
    // Perpendicular to move_along_view's direction: at zero tilt it is (0, -d, 0), which raises a
    // viewer's eye for positive d.
    step_target(x, -d * std::sin(h) * std::sin(tilt), duration);
    step_target(y, -d * std::cos(tilt), duration);
    step_target(z, d * std::cos(h) * std::sin(tilt), duration);
}
