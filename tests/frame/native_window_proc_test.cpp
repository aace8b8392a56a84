// The window procedure, message by message, with parameters packed as the
// X events' messages are.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "frame/input.h"
#include "frame/window.h"
#include "platform/platform.h"
#include "tests/support/native_fixture.h"

namespace {

// One call's arguments after the window handle. Braces fill it in the order message, wparam,
// lparam, so the fields must keep this order.
struct Message {
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
};

// x goes in the low half and y in the high half, measured down from the top. The procedure turns y
// over: at height 480, y 20 is stored as 460 and y -7 as 487.
Message move_to(int x, int y) { return {MESSAGE_MOUSE_MOVE, 0, pack_halves(x, y)}; }
// The signed distance travels in the high half of wparam, so -1 notch must come back as -120. The
// position (10, 10) in lparam must not reach the mouse: the wheel rows still expect raw_x -1.
Message wheel(int notches) {
    return {MESSAGE_MOUSE_WHEEL, uintptr_t(pack_halves(0, notches * WHEEL_NOTCH)), pack_halves(10, 10)};
}
Message size(int width, int height) { return {MESSAGE_SIZE, 0, pack_halves(width, height)}; }

// The fields a row checks, after its messages, from a 640 x 480 surface and
// a mouse without events.
struct Expected {
    float surface_width, surface_height;
    int32_t raw_x, raw_y;
    // 1 while held, 0 once released. The rows pass differing wparam values with the presses, and
    // only the message decides the button.
    uint8_t left, right, middle;
    // A running sum, not the last turn: notches 1, -1, -1 and 2 leave 1 x 120 = 120.
    int32_t wheel;
};

struct Row {
    const char* name;
    // Sent in order on the same state, so a later message sees what an earlier one did: after a
    // size of 300 x 200, a move to y 1 gives 200 - 1 = 199.
    std::vector<Message> messages;
    Expected expected;
};

TEST(NativeWindowProc, EachMessageActsOnItsFields) {
    open_native_window(640, 480, false);
    const Row rows[] = {
        {"size", {size(800, 600)}, {800, 600, -1, 0, 0, 0, 0, 0}},
        {"largest size, read unsigned", {size(65535, 65535)}, {65535, 65535, -1, 0, 0, 0, 0, 0}},
        {"mouse move, y flipped", {move_to(10, 20)}, {640, 480, 10, 460, 0, 0, 0, 0}},
        {"mouse move above and left", {move_to(-5, -7)}, {640, 480, -5, 487, 0, 0, 0, 0}},
        {"farthest left and above", {move_to(-32768, -32768)}, {640, 480, -32768, 33248, 0, 0, 0, 0}},
        {"mouse move after a size", {size(300, 200), move_to(1, 1)}, {300, 200, 1, 199, 0, 0, 0, 0}},
        {"left down", {{MESSAGE_LEFT_DOWN, 1, pack_halves(3, 4)}}, {640, 480, -1, 0, 1, 0, 0, 0}},
        {"right down", {{MESSAGE_RIGHT_DOWN, 2, 0}}, {640, 480, -1, 0, 0, 1, 0, 0}},
        {"middle down", {{MESSAGE_MIDDLE_DOWN, 16, 0}}, {640, 480, -1, 0, 0, 0, 1, 0}},
        {"each button down and up",
         {{MESSAGE_LEFT_DOWN, 0, 0},
          {MESSAGE_RIGHT_DOWN, 0, 0},
          {MESSAGE_MIDDLE_DOWN, 0, 0},
          {MESSAGE_LEFT_UP, 0, 0},
          {MESSAGE_RIGHT_UP, 0, 0},
          {MESSAGE_MIDDLE_UP, 0, 0}},
         {640, 480, -1, 0, 0, 0, 0, 0}},
        {"one button up, the others held",
         {{MESSAGE_LEFT_DOWN, 0, 0}, {MESSAGE_MIDDLE_DOWN, 0, 0}, {MESSAGE_LEFT_UP, 0, 0}},
         {640, 480, -1, 0, 0, 0, 1, 0}},
        {"wheel notches up", {wheel(1), wheel(1), wheel(1)}, {640, 480, -1, 0, 0, 0, 0, 360}},
        {"wheel notches down", {wheel(-1), wheel(-1)}, {640, 480, -1, 0, 0, 0, 0, -240}},
        {"wheel both ways", {wheel(1), wheel(-1), wheel(-1), wheel(2)}, {640, 480, -1, 0, 0, 0, 0, 120}},
        {"key messages change no field",
         {{MESSAGE_KEY_DOWN, keys::A, 0}, {MESSAGE_KEY_UP, keys::A, 0}},
         {640, 480, -1, 0, 0, 0, 0, 0}},
        {"unknown message", {{0x0113, 1, 2}}, {640, 480, -1, 0, 0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Set directly before each row, since a size row would otherwise change the height that
        // the next row's y is subtracted from.
        native_window.surface_width = 640;
        native_window.surface_height = 480;
        mouse = MouseState{};
        // Differs from the 0 in raw_y, so a row without a move shows that raw_x was left alone.
        mouse.raw_x = -1;
        // Every message must return 0, the unknown one included.
        for (const Message& m : row.messages)
            EXPECT_EQ(native_window.native_window_proc(native_window.window, m.message, m.wparam, m.lparam), 0);
        const Expected& e = row.expected;
        EXPECT_EQ(native_window.surface_width, e.surface_width);
        EXPECT_EQ(native_window.surface_height, e.surface_height);
        EXPECT_EQ(mouse.raw_x, e.raw_x);
        EXPECT_EQ(mouse.raw_y, e.raw_y);
        EXPECT_EQ(mouse.left_down, e.left);
        EXPECT_EQ(mouse.right_down, e.right);
        EXPECT_EQ(mouse.middle_down, e.middle);
        EXPECT_EQ(mouse.wheel, e.wheel);
    }
}

TEST(NativeWindowProc, SizeSetsTheViewport) {
    open_native_window(640, 480, false);
    native_window.native_window_proc(native_window.window, MESSAGE_SIZE, 0, pack_halves(320, 200));
    GLint viewport[4];
    // Asks GL itself, which needs a current context, rather than the surface fields that the table
    // checks.
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], 320);
    EXPECT_EQ(viewport[3], 200);
}

TEST(NativeWindowProc, CloseEndsTheProcessWithStatusZero) {
    // The child process starts the test program afresh and runs just this test, instead of
    // continuing from a fork of a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(native_window.native_window_proc(0, MESSAGE_CLOSE, 0, 0), ::testing::ExitedWithCode(0), "");
}

TEST(NativeWindowProc, HalvesReadSignedAndUnsigned) {
    // -2 is stored as 65534, and 40000 is above 32767, so its signed reading is -25536. It also
    // sets the top bit of the 32, which must not spread as a sign into a wider intptr_t.
    intptr_t p = pack_halves(-2, 40000);
    EXPECT_EQ(low_half_signed(p), -2);
    EXPECT_EQ(low_half(p), 65534u);
    EXPECT_EQ(high_half(p), 40000u);
    EXPECT_EQ(high_half_signed(p), 40000 - 65536);
    EXPECT_GE(p, 0);  // the halves fill 32 bits, nothing above
}

}  // namespace
