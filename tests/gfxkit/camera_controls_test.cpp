// Camera controls from real input records (key counters, mouse, wheel, dt),
// the viewer's axes from GL, and the gizmos drawn and read back.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "frame/input.h"
#include "frame/system_state.h"
#include "gfxkit/camera.h"
#include "media/sprite.h"
#include "tests/support/gl_window.h"

namespace {

// Drives a Camera3D through its key, mouse and wheel handlers and checks where its tweens end up,
// then compares the viewer's axes and the gizmo pixels with a GL window. The handlers take their
// input from globals (key_counters, mouse, system_state.dt, now_ms), so the tests write those,
// call a handler and read value(). The Controls fixture gives the globals a known state, and the
// table tests of the handlers call its SetUp again before each case. The GL tests push the
// projection matrix and have to pop it before they end.
const Rgba BLACK{0, 0, 0, 255}, RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255};

// A fresh camera at time 0 with no key held and half a second per frame.
struct Controls : ::testing::Test {
    Camera3D cam{true, 2};
    void SetUp() override {
        now_ms = 0;
        system_state.dt = 0.5f;
        std::memset(key_counters, 0, sizeof key_counters);
        mouse.wheel = 0;
        mouse.middle_count = 0;
        // Building a camera also refills the global camera_speeds, camera_keys and look
        // sensitivities, so a test may overwrite those without putting them back.
        cam = Camera3D(true, 2);
    }
    void TearDown() override { std::memset(key_counters, 0, sizeof key_counters); }
};

// value() reads each tween at the present now_ms, so this checks where the camera is, not where it
// is heading.
void expect_position(const Camera3D& c, float x, float y, float z, const char* what) {
    EXPECT_NEAR(c.x.value(), x, 1e-5) << what;
    EXPECT_NEAR(c.y.value(), y, 1e-5) << what;
    EXPECT_NEAR(c.z.value(), z, 1e-5) << what;
}

// The expected numbers are speed times dt, with a further factor for some keys: Z gives 2 x 0.5 =
// 1, E gives 2 x 0.5 x 0.7 = 0.7, Q gives 6.28 x 0.5 x 0.3 = 0.942 and Home gives 3.14 x 0.5 =
// 1.57. The clock stays at 0, so a move that glided would still read 0 here.
TEST_F(Controls, DriveFree) {
    // Speed 2, turn 6.28, dt 0.5, heading and tilt 0.
    struct Case {
        const char* name;
        int keys[2];
        float x, y, z, heading;
    } cases[] = {
        {"Z: along the view", {'Z', 0}, 0, 0, 1, 0},
        {"S: back along it", {'S', 0}, 0, 0, -1, 0},
        {"Q: turn", {'Q', 0}, 0, 0, 0, -0.942f},
        {"D: turn back", {'D', 0}, 0, 0, 0, 0.942f},
        {"E: sideways", {'E', 0}, -0.7f, 0, 0, 0},
        {"A: sideways back", {'A', 0}, 0.7f, 0, 0, 0},
        {"W: across the view", {'W', 0}, 0, 1, 0, 0},
        {"space: across it back", {keys::SPACE, 0}, 0, -1, 0, 0},
        {"2: level", {'2', 0}, 0, 0, 1, 0},
        {"Home: fast turn", {keys::HOME, 0}, 0, 0, 0, 1.57f},
        {"End: fast turn back", {keys::END, 0}, 0, 0, 0, -1.57f},
        {"Page Up: nothing", {keys::PAGE_UP, 0}, 0, 0, 0, 0},
        {"Page Down: nothing", {keys::PAGE_DOWN, 0}, 0, 0, 0, 0},
        {"Q and D cancel", {'Q', 'D'}, 0, 0, 0, 0},
        {"Z and E together", {'Z', 'E'}, -0.7f, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // A zero entry means no second key. It has to be skipped, because counter 0 belongs to
        // slot 11, whose key code is 0, and would start a move of its own.
        for (int key : c.keys)
            if (key) key_counters[key] = 3;
        cam.drive_free();
        expect_position(cam, c.x, c.y, c.z, c.name);
        EXPECT_NEAR(cam.tet_y.value(), c.heading, 1e-5) << c.name;
        EXPECT_EQ(cam.tet_x.value(), 0.0f) << c.name;
    }
}

TEST_F(Controls, DriveFreeSlotWithoutKeyGlides) {
    key_counters[0] = 1;  // slot 11 has code 0
    cam.drive_free();
    // Slot 11 has speed -2, so one frame orders -2 x 0.5 = -1 on y. The new tween's 1000 ms stay
    // in force, so the value gets there only at now_ms 1000.
    EXPECT_FLOAT_EQ(cam.y.to_value, -1);
    EXPECT_EQ(cam.y.value(), 0.0f) << "a retarget with the tween's own duration";
    now_ms = 1000;
    EXPECT_FLOAT_EQ(cam.y.value(), -1);
}

TEST_F(Controls, KeyCodesOutsideTheKeyTableAreNeverHeld) {
    // Codes beyond both ends of the table are tried, 1000 above and -1 below. Every counter is
    // set, so a code that did reach a counter would move the camera.
    for (int32_t& code : camera_keys) code = 1000;
    camera_keys[0] = -1;
    for (int32_t& counter : key_counters) counter = 1;
    cam.drive_free();
    cam.drive_with_basis({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    expect_position(cam, 0, 0, 0, "nothing held");
    EXPECT_EQ(cam.tet_y.value(), 0.0f);
}

TEST_F(Controls, DriveWithBasis) {
    // Each axis points along a different world coordinate, so a mixed-up axis shows as movement in
    // the wrong one: Z must change x, E must change y and W must change z.
    const Basis3 basis{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}};  // right, up, back
    struct Case {
        int key;
        float x, y, z;
    } cases[] = {
        // clang-format off
        {'Z', 1, 0, 0},    {'S', -1, 0, 0},  {'E', 0, -0.7f, 0}, {'A', 0, 0.7f, 0},
        {'W', 0, 0, -1},   {keys::SPACE, 0, 0, 1}, {'Q', 0, 0, 0},  {'2', 0, 0, 0},
        // clang-format on
    };
    for (const Case& c : cases) {
        SetUp();
        key_counters[c.key] = 1;
        cam.drive_with_basis(basis);
        expect_position(cam, c.x, c.y, c.z, std::string(1, char(c.key)).c_str());
    }
}

// Basis moves add to the current value: x is at 5 on its way to 10, and a move by 1 over 0 ms
// gives 6, not 11. The heading-relative moves in camera_test.cpp add to the target instead.
TEST_F(Controls, BasisMovesStartFromTheCurrentValue) {
    const Basis3 basis{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    cam.x.retarget(10);
    now_ms = 500;  // halfway: x is 5
    cam.move_right(1, 0, basis);
    EXPECT_FLOAT_EQ(cam.x.value(), 6);
    cam.move_up(2, 500, basis);
    for (const Tween* t : {&cam.x, &cam.y, &cam.z, &cam.tet_x, &cam.tet_y, &cam.tet_z}) EXPECT_EQ(t->duration, 500.0f);
    now_ms = 750;
    EXPECT_FLOAT_EQ(cam.y.value(), 1);
    cam.move_back(-4, 0, basis);
    EXPECT_FLOAT_EQ(cam.z.value(), -4);
    // The angles took the duration too: a later turn glides.
    cam.move_back(0, 500, basis);
    cam.tet_y.retarget(1);
    now_ms = 1000;
    EXPECT_FLOAT_EQ(cam.tet_y.value(), 0.5f);
}

TEST_F(Controls, WheelZoom) {
    const Basis3 basis{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    struct Case {
        // 120 units make a notch and the division drops the remainder toward zero: 240 is 2
        // notches, -130 is -1, and 119 is none. The remainder is not carried over, as the wheel
        // reads 0 afterwards in each case.
        int32_t wheel;
        float z;  // dt 0.5 x speed 2 x notches x 1.4
    } cases[] = {{240, 2.8f}, {60, 0}, {-130, -1.4f}, {119, 0}, {0, 0}};
    for (const Case& c : cases) {
        SetUp();
        mouse.wheel = c.wheel;
        cam.wheel_zoom(basis);
        EXPECT_NEAR(cam.z.value(), c.z, 1e-5) << c.wheel;
        EXPECT_EQ(mouse.wheel, 0) << c.wheel;
    }
}

TEST_F(Controls, LookAndMouseLook) {
    // One unit turns by 0.004 at sensitivity 1, so 100 gives 0.4. The second call adds 100 x 0.004
    // x 2 = 0.8 for a heading of 1.2, and a sensitivity of 0 leaves the tilt alone.
    cam.look(100, 50);
    EXPECT_FLOAT_EQ(cam.tet_y.value(), 0.4f);
    EXPECT_FLOAT_EQ(cam.tet_x.value(), 0.2f);
    look_sensitivity_x = 2;
    look_sensitivity_y = 0;
    cam.look(100, 50);
    EXPECT_FLOAT_EQ(cam.tet_y.value(), 1.2f);
    EXPECT_FLOAT_EQ(cam.tet_x.value(), 0.2f);

    struct Case {
        const char* name;
        bool is_view;
        int32_t middle, x, y;  // the mouse moves from (100, 100)
        float heading, tilt;
    } cases[] = {
        {"view, dragged", true, 2, 110, 90, 0.028f, -0.028f},
        {"placement, dragged", false, 2, 110, 90, 0.028f, 0.028f},
        {"button held, mouse still", true, 5, 100, 100, 0, 0},
        {"button up, mouse moved", true, 0, 150, 20, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // Dragging turns by 0.0028 a pixel, so 10 pixels give 0.028. The heading has the same sign
        // in both uses, while the tilt is reversed for a placement.
        Camera3D other(c.is_view, 1);
        mouse.middle_count = c.middle;
        mouse.prev_x = mouse.prev_y = 100;
        mouse.x = c.x;
        mouse.y = c.y;
        other.mouse_look();
        EXPECT_NEAR(other.tet_y.value(), c.heading, 1e-6) << c.name;
        EXPECT_NEAR(other.tet_x.value(), c.tilt, 1e-6) << c.name;
    }
    mouse.middle_count = 0;
}

void expect_axis(const Vec3& v, float x, float y, float z, const char* what) {
    EXPECT_NEAR(v.x, x, 1e-4) << what;
    EXPECT_NEAR(v.y, y, 1e-4) << what;
    EXPECT_NEAR(v.z, z, 1e-4) << what;
}

TEST_F(Controls, ViewBasisFromTheMatrices) {
    open_test_window();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(-1, 1, -1, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    Basis3 b{};
    graphics.view_basis(b);
    expect_axis(b.x_axis, 1, 0, 0, "ortho right");
    expect_axis(b.y_axis, 0, 1, 0, "ortho up");
    expect_axis(b.z_axis, 0, 0, 1, "ortho back");

    // A viewer turned a quarter to the right looks along +x: its right is +z.
    cam.tet_y.jump(1.5707963f);
    // The offset must not show in the axes, which are directions only. As cam is a view, apply()
    // multiplies its transform onto the projection matrix, so it has to follow set_perspective.
    cam.x.jump(3);
    cam.set_perspective(0, 4.0f / 3, 1, 100);
    cam.apply();
    graphics.view_basis(b);
    expect_axis(b.x_axis, 0, 0, 1, "turned right");
    expect_axis(b.y_axis, 0, 1, 0, "turned up");
    expect_axis(b.z_axis, -1, 0, 0, "turned back");
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

TEST_F(Controls, GizmosDrawAndPutTheStateBack) {
    open_test_window();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0, 1024, 0, 768, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    struct Case {
        const char* name;
        bool view;  // draw_view_gizmo; otherwise draw_placement_gizmo
        bool state_on;
    } cases[] = {{"view gizmo", true, true},
                 {"view gizmo", true, false},
                 {"placement", false, true},
                 {"placement", false, false}};
    for (const Case& c : cases) {
        clear_test_window();
        Camera3D placed(false, 1);
        // The half puts the gizmo's origin on a pixel centre. Its x line then covers about 300 to
        // 340, so the pixel at 320 lies in the middle of it.
        placed.x.jump(300.5f);
        placed.y.jump(200.5f);
        placed.scale = 100;  // the gizmo is 0.4 long: 40 pixels
        const Basis3 scaled{{100, 0, 0}, {0, 100, 0}, {0, 0, 100}};
        // Both settings are tried, since a gizmo that simply left a switch on or off would pass
        // one of them by chance.
        c.state_on ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
        c.state_on ? glEnable(GL_DEPTH_TEST) : glDisable(GL_DEPTH_TEST);
        glColor4f(0.5f, 0.25f, 1, 1);
        glTranslatef(1, 2, 0);
        if (c.view)
            placed.draw_view_gizmo(scaled);
        else
            placed.draw_placement_gizmo();
        EXPECT_EQ(bool(glIsEnabled(GL_TEXTURE_2D)), c.state_on) << c.name;
        EXPECT_EQ(bool(glIsEnabled(GL_DEPTH_TEST)), c.state_on) << c.name;
        GLfloat colour[4], m[16];
        glGetFloatv(GL_CURRENT_COLOR, colour);
        // 0.25 is neither red's green component (0) nor green's (1), so a colour left over from
        // drawing an axis is noticed.
        EXPECT_EQ(colour[1], 0.25f) << c.name;
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        EXPECT_EQ(m[12], 1.0f) << c.name << ": the caller's matrix is back";
        glDisable(GL_DEPTH_TEST);
        EXPECT_EQ(read_pixel(320, 200), RED) << c.name;
        EXPECT_EQ(read_pixel(300, 220), GREEN) << c.name;
        // This pixel lies between the two lines, so it stays black only if the area between them
        // is not filled.
        EXPECT_EQ(read_pixel(320, 220), BLACK) << c.name;
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_TEXTURE_2D);
    glColor4f(1, 1, 1, 1);
    glLineWidth(1);
}

}  // namespace
