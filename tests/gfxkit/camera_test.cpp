// The camera record: construction, speeds, the transform in both uses (read
// back from GL), the heading-relative moves, the camera file and the texts.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "frame/system_state.h"
#include "gfxkit/camera.h"
#include "tests/support/gl_window.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks the camera record itself: its start values and global tables, the matrices it builds, its
// moves, its file form and its texts. Position and angles are tweens read against now_ms, so the
// tests set that clock by hand and look either at value(), the present state, or at to_value, the
// target. Matrices are read back from GL and compared in column-major order; a view camera works
// on the projection matrix and a placement on the model-view matrix. The file tests compare exact
// bytes, so a change of field order or size shows there first.
const float HALF_PI = 1.5707963f;

TEST(Camera, NewCameraAndItsTables) {
    now_ms = 1234;
    // These globals are spoiled on purpose: the checks below pass only if the constructor writes
    // them again.
    look_sensitivity_x = 3;
    camera_keys[0] = 1;
    Camera3D c(true, 2);
    const float speeds[12] = {2, -2, -6.28f, 6.28f, -2, 2, -2, 2, 3.14f, -3.14f, 2, -2};
    for (int i = 0; i < 12; ++i) EXPECT_FLOAT_EQ(camera_speeds[i], speeds[i]) << i;
    // Fourteen codes are checked against twelve speeds, so the two tables do not share one index
    // range. Letters are stored as their ASCII codes, 90 for Z.
    const int32_t keys[14] = {90, 83, 81, 68, 69, 65, 87, 32, 33, 34, 50, 0, 36, 35};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(camera_keys[i], keys[i]) << i;
    EXPECT_EQ(look_sensitivity_x, 1.0f);
    EXPECT_EQ(look_sensitivity_y, 1.0f);
    for (const Tween* t : {&c.x, &c.y, &c.z, &c.tet_x, &c.tet_y, &c.tet_z}) {
        EXPECT_EQ(t->value(), 0.0f);
        EXPECT_EQ(t->start_time, 1234.0f);
        EXPECT_EQ(t->duration, 1000.0f);
        // Tweens hold a pointer to now_ms rather than a copy, which is why assigning now_ms is
        // enough to move time in these tests.
        EXPECT_EQ(t->clock, &now_ms);
    }
    EXPECT_EQ(c.is_view, 1);
    EXPECT_EQ(c.spare_flag, 0);
    EXPECT_EQ(c.scale * c.scale_x * c.scale_y * c.scale_z, 1.0f);

    c.set_speeds(1, 2);
    // With move speed 1 and turn speed 2, slots 2 and 3 get the full turn speed and slots 8 and 9
    // half of it, 1. The other slots get plus or minus the move speed.
    const float other[12] = {1, -1, -2, 2, -1, 1, -1, 1, 1, -1, 1, -1};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(camera_speeds[i], other[i]) << i;
}

// The GL query names its matrix, so it reads the right one whatever the current matrix mode is.
void read_matrix(GLenum which, GLfloat m[16]) { glGetFloatv(which, m); }

void expect_matrix(const GLfloat m[16], const float expected[16], const char* what) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], expected[i], 1e-5) << what << " element " << i;
}

const float IDENTITY[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

TEST(Camera, ApplyAsPlacementAndAsView) {
    open_test_window();
    now_ms = 0;
    struct Case {
        const char* name;
        float scale, scale_x, heading, tilt, x;
        // The common scale multiplies the one for x: 0.5 x 2 leaves x at 1 while y and z shrink to
        // 0.5. Elements 12 to 14 hold the translation.
        float expected[16];  // column-major
    } cases[] = {
        {"new", 1, 1, 0, 0, 0, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"scale 2", 2, 1, 0, 0, 0, {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}},
        {"scale 0.5, x 2", 0.5f, 2, 0, 0, 0, {1, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 0.5f, 0, 0, 0, 0, 1}},
        // A quarter heading turns +x onto -z; a quarter tilt at heading 0 turns +y onto +z.
        {"heading", 1, 1, HALF_PI, 0, 0, {0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
        {"tilt", 1, 1, 0, HALF_PI, 0, {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1}},
        // At a quarter heading the tilt axis is (0, 0, 1): Ry(90) Rz(90).
        {"heading and tilt", 1, 1, HALF_PI, HALF_PI, 0, {0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1}},
        {"moved", 1, 1, 0, 0, 5, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        for (bool is_view : {false, true}) {
            Camera3D cam(is_view, 1);
            cam.scale = c.scale;
            cam.scale_x = c.scale_x;
            cam.tet_y.jump(c.heading);
            cam.tet_x.jump(c.tilt);
            cam.x.jump(c.x);
            glMatrixMode(GL_PROJECTION);
            glPushMatrix();
            // A view is multiplied onto whatever the projection matrix holds, so starting from the
            // identity makes the result the camera's transform alone.
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glTranslatef(7, 8, 9);  // replaced by a placement, kept by a view
            cam.apply();
            GLint mode = 0;
            glGetIntegerv(GL_MATRIX_MODE, &mode);
            EXPECT_EQ(mode, GL_MODELVIEW) << c.name;
            GLfloat model_view[16], projection[16];
            read_matrix(GL_MODELVIEW_MATRIX, model_view);
            read_matrix(GL_PROJECTION_MATRIX, projection);
            // Both matrices have been copied by now, so the stacks can be put back before the
            // comparisons.
            glMatrixMode(GL_PROJECTION);
            glPopMatrix();
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            std::string what = std::string(c.name) + (is_view ? " view" : " placement");
            if (is_view) {
                // Only one transform at a time, so the two orders agree here.
                expect_matrix(projection, c.expected, what.c_str());
                const float moved[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 7, 8, 9, 1};
                expect_matrix(model_view, moved, what.c_str());
            } else {
                expect_matrix(model_view, c.expected, what.c_str());
                // A placement must leave the projection as it was, just as a view leaves the
                // model-view matrix with its (7, 8, 9).
                expect_matrix(projection, IDENTITY, what.c_str());
            }
        }
    }
}

TEST(Camera, PerspectiveAndTheOrderOfTheTransforms) {
    open_test_window();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    Camera3D cam(true, 1);
    cam.scale = 2;
    cam.scale_x = 3;
    cam.tet_y.jump(HALF_PI);
    cam.x.jump(5);
    cam.set_perspective(9, 2, 1, 100);
    EXPECT_EQ(cam.projection_tag, 9);
    EXPECT_EQ(cam.near_plane, 1.0f);
    EXPECT_EQ(cam.far_plane, 100.0f);
    GLfloat p[16];
    read_matrix(GL_PROJECTION_MATRIX, p);
    const float f = 2.4142136f;  // 1 / tan(22.5 degrees)
    // The field of view is 45 degrees, so f comes from half of it. Aspect 2 halves the x entry,
    // and planes 1 and 100 give -(100 + 1) / (100 - 1) and -2 x 100 x 1 / (100 - 1).
    const float perspective[16] = {f / 2, 0, 0, 0, 0, f, 0, 0, 0, 0, -101.0f / 99, -1, 0, 0, -200.0f / 99, 0};
    expect_matrix(p, perspective, "perspective");

    // The view: S(6, 2, 2) Ry(90) T(5, 0, 0); the translation turned onto -z and doubled.
    glMatrixMode(GL_PROJECTION);
    // Drops the perspective just checked, so that the matrix read next is the view transform by
    // itself.
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    cam.apply();
    read_matrix(GL_PROJECTION_MATRIX, p);
    // Here the order matters: the origin moves to (5, 0, 0), turns to (0, 0, -5) and is scaled to
    // (0, 0, -10). The z axis turns onto +x and picks up the x scale, 2 x 3 = 6.
    const float view[16] = {0, 0, -2, 0, 0, 2, 0, 0, 6, 0, 0, 0, 0, 0, -10, 1};
    expect_matrix(p, view, "view");

    // The placement: T(5, 0, 0) Ry(90) S(6, 2, 2).
    cam.is_view = 0;
    cam.apply();
    read_matrix(GL_MODELVIEW_MATRIX, p);
    // The same numbers in the reverse order: scaling comes first, so the x axis becomes 6 long and
    // then turns onto -z, and the offset of 5 is neither turned nor scaled.
    const float placement[16] = {0, 0, -6, 0, 0, 2, 0, 0, 2, 0, 0, 0, 5, 0, 0, 1};
    expect_matrix(p, placement, "placement");
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

TEST(Camera, HeadingRelativeMoves) {
    now_ms = 0;
    struct Case {
        const char* name;
        // A pointer to member lets one table run all four moves. They are called with duration 0,
        // so value() shows the target at once.
        void (Camera3D::*move)(float, float);
        float heading, tilt;
        float x, y, z;  // targets after a move by 1
    } cases[] = {
        {"sideways", &Camera3D::move_sideways, 0, 0, 1, 0, 0},
        {"sideways, quarter heading", &Camera3D::move_sideways, HALF_PI, 0, 0, 0, 1},
        {"level", &Camera3D::move_level, 0, 0, 0, 0, 1},
        {"level, quarter heading", &Camera3D::move_level, HALF_PI, 0, -1, 0, 0},
        {"along the view", &Camera3D::move_along_view, 0, 0, 0, 0, 1},
        {"along the view, tilted up", &Camera3D::move_along_view, 0, HALF_PI, 0, 1, 0},
        {"along the view, quarter heading", &Camera3D::move_along_view, HALF_PI, 0, -1, 0, 0},
        {"across the view", &Camera3D::move_across_view, 0, 0, 0, -1, 0},
        {"across the view, tilted up", &Camera3D::move_across_view, 0, HALF_PI, 0, 0, 1},
        {"across the view, heading and tilt", &Camera3D::move_across_view, HALF_PI, HALF_PI, -1, 0, 0},
    };
    for (const Case& c : cases) {
        Camera3D cam(false, 1);
        cam.tet_y.jump(c.heading);
        cam.tet_x.jump(c.tilt);
        (cam.*c.move)(1, 0);
        // The comparison needs a tolerance because HALF_PI is rounded to a float, so its cosine is
        // tiny but not zero.
        EXPECT_NEAR(cam.x.value(), c.x, 1e-6) << c.name;
        EXPECT_NEAR(cam.y.value(), c.y, 1e-6) << c.name;
        EXPECT_NEAR(cam.z.value(), c.z, 1e-6) << c.name;
    }
}

// These moves add to the target, so two steps of 1 ordered at the same moment make a glide to 2.
// It runs from 100 to 600 ms and is halfway, at 1, when the clock reads 350.
TEST(Camera, MovesWithinOneGlideAddUp) {
    now_ms = 100;
    Camera3D cam(false, 1);
    cam.move_sideways(1, 500);
    cam.move_sideways(1, 500);
    EXPECT_EQ(cam.x.duration, 500.0f);
    EXPECT_EQ(cam.z.duration, 500.0f);
    // A sideways move sets the duration of x and z only, as it never changes the height.
    EXPECT_EQ(cam.y.duration, 1000.0f) << "untouched";
    now_ms = 350;
    EXPECT_FLOAT_EQ(cam.x.value(), 1);
    now_ms = 600;
    EXPECT_FLOAT_EQ(cam.x.value(), 2);
    // Ordered mid-glide: from the target, not from where the camera is.
    now_ms = 1000;
    cam.move_level(3, 1000);
    cam.move_sideways(-1, 0);
    cam.move_level(1, 0);
    // z was sent to 3 and then one further, giving 4. x stood at target 2 and went back by 1.
    EXPECT_FLOAT_EQ(cam.z.to_value, 4);
    EXPECT_FLOAT_EQ(cam.x.to_value, 1);
}

std::string new_camera_bytes(uint8_t is_view) {
    // The length has to be given because the literal starts with zero bytes and would otherwise
    // end at once. The four bytes are 1.0 as a little-endian float. The whole form is six zero
    // floats, two flag bytes and four scales: 24 + 2 + 16 = 42 bytes.
    std::string one("\x00\x00\x80\x3F", 4);
    return std::string(24, '\0') + char(is_view) + '\0' + one + one + one + one;
}

TEST(CameraFile, NewCameraBytesAndRoundTrip) {
    now_ms = 0;
    TempDir dir;
    for (bool is_view : {true, false}) {
        Camera3D cam(is_view, 1);
        FILE* f = std::fopen(dir.file("cam").c_str(), "wb");
        EXPECT_EQ(cam.save_camera(f), 1);
        std::fclose(f);
        EXPECT_EQ(dir.read("cam"), new_camera_bytes(is_view));
    }

    Camera3D saved(true, 1);
    // The clock stays at 0, so these glides have not begun to move and value() is still 0. The
    // bytes checked below therefore show that the file holds the targets.
    saved.x.retarget(1.5f);
    saved.y.retarget(-2);
    saved.z.retarget(1e-3f);
    saved.tet_x.retarget(0.25f);
    saved.tet_y.retarget(-3.5f);
    saved.tet_z.retarget(6);
    saved.spare_flag = 7;
    saved.scale = 2;
    saved.scale_x = 0.5f;
    saved.scale_y = 3;
    saved.scale_z = -1;
    FILE* f = std::fopen(dir.file("cam").c_str(), "wb");
    EXPECT_EQ(saved.save_camera(f), 1);
    std::fclose(f);
    std::string bytes = dir.read("cam");
    // This must be an ASSERT, since the substr calls below throw if their offset is past the end
    // of a shorter string.
    ASSERT_EQ(bytes.size(), 42u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x00\xC0\x3F", 4));   // 1.5, lowest byte first
    EXPECT_EQ(bytes.substr(16, 4), std::string("\x00\x00\x60\xC0", 4));  // tet_y -3.5
    EXPECT_EQ(bytes.substr(24, 2), std::string("\x01\x07", 2));

    now_ms = 5000;  // every glide of the loading camera is over
    Camera3D loaded(false, 1);
    now_ms = 9000;
    f = std::fopen(dir.file("cam").c_str(), "rb");
    EXPECT_EQ(loaded.load_camera(f), 1);
    std::fclose(f);
    const Tween* from[6] = {&saved.x, &saved.y, &saved.z, &saved.tet_x, &saved.tet_y, &saved.tet_z};
    const Tween* to[6] = {&loaded.x, &loaded.y, &loaded.z, &loaded.tet_x, &loaded.tet_y, &loaded.tet_z};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(to[i]->to_value, from[i]->to_value) << i;
        // The glides began at 5000 and last 1000 ms, so at 9000 a new target is the value straight
        // away. Had loading restarted them, value() would still give the old position.
        EXPECT_EQ(to[i]->value(), from[i]->to_value) << i;
        EXPECT_EQ(to[i]->start_time, 5000.0f) << "no glide restarted";
    }
    EXPECT_EQ(loaded.is_view, 1);
    EXPECT_EQ(loaded.spare_flag, 7);
    EXPECT_EQ(loaded.scale, 2.0f);
    EXPECT_EQ(loaded.scale_x, 0.5f);
    EXPECT_EQ(loaded.scale_y, 3.0f);
    EXPECT_EQ(loaded.scale_z, -1.0f);
}

// A cut form, or one holding a number that is not finite, is refused whole:
// the camera keeps every field it had.
TEST(CameraFile, CutOrNonFiniteFormsAndNullStreamsChangeNothing) {
    now_ms = 0;
    TempDir dir;
    Camera3D saved(true, 1);
    saved.x.jump(4);
    saved.y.jump(5);
    saved.z.jump(6);
    FILE* f = std::fopen(dir.file("full").c_str(), "wb");
    ASSERT_EQ(saved.save_camera(f), 1);
    std::fclose(f);
    const std::string full = dir.read("full");
    // Little-endian floats with all exponent bits set. The same zero-byte rule applies, so the
    // lengths are given here as well.
    const std::string nan("\x00\x00\xC0\x7F", 4), infinity("\x00\x00\x80\x7F", 4);
    const std::string minus_infinity("\x00\x00\x80\xFF", 4);

    struct Case {
        const char* what;
        // The cuts and patches follow the layout: z takes bytes 8 to 11, tet_y 16 to 19, is_view
        // is byte 24 and scale_z takes 38 to 41. A fault in scale_z is found last, so those cases
        // show that nothing is stored before the whole form has been checked.
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"cut in z", full.substr(0, 10)},
        {"cut after is_view", full.substr(0, 25)},
        {"scale_z's last byte missing", full.substr(0, 41)},
        {"x NaN", nan + full.substr(4)},
        {"tet_y infinite", full.substr(0, 16) + infinity + full.substr(20)},
        {"scale_z minus infinity", full.substr(0, 38) + minus_infinity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.write("bad", c.bytes);
        Camera3D cam(false, 1);
        // The start values differ from those in the file (4, 5, 6 and 0), so a field taken over
        // from a refused form would be seen.
        for (Tween* t : {&cam.x, &cam.y, &cam.z, &cam.tet_y}) t->jump(-1);
        cam.scale_z = 9;
        f = std::fopen(dir.file("bad").c_str(), "rb");
        EXPECT_EQ(cam.load_camera(f), 0);
        std::fclose(f);
        EXPECT_EQ(cam.x.to_value, -1.0f);
        EXPECT_EQ(cam.y.to_value, -1.0f);
        EXPECT_EQ(cam.z.to_value, -1.0f);
        EXPECT_EQ(cam.tet_y.to_value, -1.0f);
        EXPECT_EQ(cam.is_view, 0);
        EXPECT_EQ(cam.scale_z, 9.0f);
    }

    // Bytes after the form are the caller's: the form before them loads.
    dir.write("longer", full + "more");
    Camera3D cam(false, 1);
    f = std::fopen(dir.file("longer").c_str(), "rb");
    EXPECT_EQ(cam.load_camera(f), 1);
    // Loading takes exactly 42 bytes from the stream, so the next character is the first one of
    // "more".
    EXPECT_EQ(std::fgetc(f), 'm');
    std::fclose(f);
    EXPECT_EQ(cam.z.to_value, 6.0f);
    EXPECT_EQ(cam.is_view, 1);

    FILE* none = nullptr;
    EXPECT_EQ(saved.save_camera(none), 0);
    EXPECT_EQ(saved.load_camera(none), 0);
}

// A stream whose first write fails and whose later writes succeed.
ssize_t write_failing_first(void* cookie, const char* data, size_t size) {
    std::string* out = static_cast<std::string*>(cookie);
    // The count lasts for the whole run, so the failure comes once, on the first call. A second
    // stream using this writer would not get one.
    static int calls = 0;
    if (calls++ == 0) return 0;  // nothing written: an error
    out->append(data, size);
    return ssize_t(size);
}

TEST(CameraFile, AnEarlyFailedWriteIsReported) {
    now_ms = 0;
    std::string written;
    cookie_io_functions_t io{nullptr, write_failing_first, nullptr, nullptr};
    FILE* f = fopencookie(&written, "w", io);
    ASSERT_NE(f, nullptr);
    setvbuf(f, nullptr, _IONBF, 0);  // each field reaches the writer on its own
    Camera3D cam(true, 1);
    // The result has to remember a failure from any field: here x fails and the later fields
    // succeed, so looking at the last write alone would report 1.
    EXPECT_EQ(cam.save_camera(f), 0);
    std::fclose(f);
    // The first four bytes, x, are the ones that were lost.
    EXPECT_EQ(written, new_camera_bytes(1).substr(4)) << "the other fields are still written";
}

TEST(CameraText, Forms) {
    now_ms = 0;
    Camera3D cam(true, 1);
    EXPECT_EQ(cam.position_scale_text(), "x=0.00 y=0.00 z=0.00   (S x y z)=1.00 1.00 1.00 1.00 ");
    cam.x.jump(1);
    cam.y.jump(-2.5f);
    cam.z.jump(3.25f);
    cam.tet_x.jump(0.5f);
    cam.tet_y.jump(-1);
    cam.tet_z.jump(6.28f);
    EXPECT_EQ(cam.position_text(), "x=1.00 y=-2.50 z=3.25");
    EXPECT_EQ(cam.angles_text(), "tetX=0.50 tetY=-1.00 tetZ=6.28");
    EXPECT_EQ(cam.pose_text(), "x=1.00 y=-2.50 z=3.25 tetX=0.50 tetY=-1.00 tetZ=6.28");
    EXPECT_EQ(cam.position_values_text(), "1.00 -2.50 3.25");
    EXPECT_EQ(cam.angles_values_text(), "0.50 -1.00 6.28");
    EXPECT_EQ(cam.pose_values_text(), "1.00 -2.50 3.25 0.50 -1.00 6.28");
    // Current values, not targets.
    cam.x.duration = 1000;
    cam.x.retarget(3);
    now_ms = 500;
    // Halfway through the glide from 1 to 3, x reads 2.00.
    EXPECT_EQ(cam.position_values_text(), "2.00 -2.50 3.25");
}

TEST(CameraText, SetFromText) {
    now_ms = 0;
    Camera3D source(false, 1);
    // The source values fit in two decimals, so nothing is lost when they pass through the text.
    source.x.jump(1.5f);
    source.y.jump(-2);
    source.z.jump(30);
    source.scale = 2;
    source.scale_x = 0.25f;
    source.scale_y = 4;
    source.scale_z = -1;
    source.tet_y.jump(1);
    Camera3D cam(false, 1);
    cam.x.retarget(99);  // a glide under way is replaced at once
    cam.set_from_text(source.position_scale_text());
    EXPECT_EQ(cam.position_scale_text(), source.position_scale_text());
    // from_value changes along with the target, so the tween has jumped and nothing is left of the
    // glide to 99.
    EXPECT_EQ(cam.x.from_value, 1.5f);
    EXPECT_EQ(cam.tet_y.value(), 0.0f) << "angles are not part of it";

    struct Case {
        const char* text;
        // Numbers are taken in the order x, y, z, scale, scale_x, scale_y, scale_z. Fields the
        // text does not reach keep their values, labels such as "x=" are skipped, a comma works as
        // the decimal point, and numbers after the seventh are ignored.
        float x, y, z, scale, scale_z;
    } cases[] = {
        {"4 5", 4, 5, 30, 2, -1},
        {"", 0, -2, 30, 2, -1},  // the reader's last piece, empty here, reads as 0
        {"4 5 ", 4, 5, 0, 2, -1},
        {"x=7 y=8 z=9 s=3", 7, 8, 9, 3, -1},
        {"1,5 -6 0 0.5 1 1 1 77 88", 1.5f, -6, 0, 0.5f, 1},
    };
    for (const Case& c : cases) {
        // Gives each case the same start, so that the kept values 30, 2 and -1 can be told from
        // ones the text has set.
        cam.set_from_text(source.position_scale_text());
        cam.set_from_text(c.text);
        EXPECT_EQ(cam.x.value(), c.x) << c.text;
        EXPECT_EQ(cam.y.value(), c.y) << c.text;
        EXPECT_EQ(cam.z.value(), c.z) << c.text;
        EXPECT_EQ(cam.scale, c.scale) << c.text;
        EXPECT_EQ(cam.scale_z, c.scale_z) << c.text;
    }
}

}  // namespace
