// camera_controls.cpp: driving a camera from the keyboard, the mouse and the
// wheel, once per frame, at rates scaled by the frame's dt.
#include "frame/input.h"
#include "frame/system_state.h"
#include "gfxkit/camera.h"

namespace {

// The key of a control slot is held; a code outside the key table never is.
bool held(int slot) {
    int32_t code = camera_keys[slot];
    return code >= 0 && code < 256 && key_counters[code] > 0;
}

void turn_now(Tween& angle, float step) { angle.jump(angle.value() + step); }

// From where the camera is now (not its targets); every coordinate, the angles
// too, gets the duration.
void move_along_axis(Camera3D& c, const Vec3& axis, float distance, float duration) {
    Vec3 p = Vec3{c.x.value(), c.y.value(), c.z.value()}.plus(axis.times(distance));
    c.x.retarget(p.x);
    c.y.retarget(p.y);
    c.z.retarget(p.z);
    for (Tween* t : {&c.tet_z, &c.tet_y, &c.tet_x, &c.x, &c.y, &c.z}) t->duration = duration;
}

}  // namespace

void Camera3D::look(float dx, float dy) {
    turn_now(tet_y, dx * look_sensitivity_x * 0.004f);
    turn_now(tet_x, dy * look_sensitivity_y * 0.004f);
}

void Camera3D::mouse_look() {
    if (mouse.middle_count <= 0) return;
    if (mouse.x == mouse.prev_x && mouse.y == mouse.prev_y) return;
    float sign = is_view ? 1.0f : -1.0f;
    look(0.7f * float(mouse.x - mouse.prev_x), 0.7f * float(mouse.y - mouse.prev_y) * sign);
}

void Camera3D::move_right(float distance, float duration, const Basis3& basis) {
    move_along_axis(*this, basis.x_axis, distance, duration);
}

void Camera3D::move_up(float distance, float duration, const Basis3& basis) {
    move_along_axis(*this, basis.y_axis, distance, duration);
}

void Camera3D::move_back(float distance, float duration, const Basis3& basis) {
    move_along_axis(*this, basis.z_axis, distance, duration);
}

void Camera3D::drive_free() {
    const float d = system_state.dt;
    const float* s = camera_speeds;
    if (held(0)) move_along_view(d * s[0], 0);
    if (held(1)) move_along_view(d * s[1], 0);
    if (held(2)) turn_now(tet_y, d * s[2] * 0.3f);
    if (held(3)) turn_now(tet_y, d * s[3] * 0.3f);
    if (held(4)) move_sideways(d * s[4] * 0.7f, 0);
    if (held(5)) move_sideways(d * s[5] * 0.7f, 0);
    if (held(6)) move_across_view(d * s[6], 0);
    if (held(7)) move_across_view(d * s[7], 0);
    // Slots 8 and 9 (Page Up, Page Down) have no action here.
    if (held(10)) move_level(d * s[10], 0);
    if (held(11)) y.retarget(y.value() + d * s[11]);
    if (held(12)) turn_now(tet_y, d * s[8]);
    if (held(13)) turn_now(tet_y, d * s[9]);
}

void Camera3D::drive_with_basis(const Basis3& basis) {
    const float d = system_state.dt;
    const float* s = camera_speeds;
    if (held(0)) move_back(d * s[0], 0, basis);
    if (held(1)) move_back(d * s[1], 0, basis);
    if (held(4)) move_right(d * s[4] * 0.7f, 0, basis);
    if (held(5)) move_right(d * s[5] * 0.7f, 0, basis);
    if (held(6)) move_up(d * s[6], 0, basis);
    if (held(7)) move_up(d * s[7], 0, basis);
}

void Camera3D::wheel_zoom(const Basis3& basis) {
    if (mouse.wheel == 0) return;
    int32_t notches = mouse.wheel / 120;  // truncated: less than a notch moves nothing
    move_back(system_state.dt * camera_speeds[0] * float(notches) * 1.4f, 0, basis);
    mouse.wheel = 0;
}
