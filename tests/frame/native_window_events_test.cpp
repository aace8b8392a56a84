// Real input through the real loop: XTEST events on the window, pumped.
#include <GL/gl.h>
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/input.h"
#include "frame/system_state.h"
#include "frame/window.h"
#include "platform/platform.h"
#include "tests/support/native_fixture.h"

namespace {

void button(unsigned number, bool down) { press_button(number, down); }
void key(unsigned long symbol, bool down) { press_key(symbol, down); }
bool key_is_down(int code) {
    uint8_t state[256];
    read_keyboard_state(state);
    return (state[code] & 0x80) != 0;
}

TEST(NativeWindowEvents, PointerPositionReachesTheMouse) {
    open_native_window(640, 480, false);
    pointer_to(100, 50);
    EXPECT_GE(settle(), 1);
    EXPECT_EQ(mouse.raw_x, 100);
    EXPECT_EQ(mouse.raw_y, 430);  // counted from the bottom
    mouse.update_mouse();
    EXPECT_EQ(mouse.x, 100);
    EXPECT_EQ(mouse.y, 430);
    pointer_to(0, 479);
    settle();
    EXPECT_EQ(mouse.raw_x, 0);
    EXPECT_EQ(mouse.raw_y, 1);
}

TEST(NativeWindowEvents, ButtonsGoDownAndUp) {
    open_native_window(640, 480, false);
    pointer_to(20, 20);
    struct Case {
        unsigned x_button;
        uint8_t* flag;
        int key;
    } cases[] = {{1, &mouse.left_down, keys::MOUSE_LEFT},
                 {2, &mouse.middle_down, keys::MOUSE_MIDDLE},
                 {3, &mouse.right_down, keys::MOUSE_RIGHT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x_button);
        button(c.x_button, true);
        settle();
        EXPECT_EQ(*c.flag, 1);
        EXPECT_TRUE(key_is_down(c.key));  // the key table has the buttons too
        mouse.update_mouse();
        button(c.x_button, false);
        settle();
        EXPECT_EQ(*c.flag, 0);
        EXPECT_FALSE(key_is_down(c.key));
    }
    EXPECT_EQ(mouse.left_down + mouse.middle_down + mouse.right_down, 0);
}

TEST(NativeWindowEvents, TwoButtonsHeldTogether) {
    open_native_window(640, 480, false);
    pointer_to(20, 20);
    button(1, true);
    button(3, true);
    settle();
    mouse.update_mouse();
    button(1, false);
    settle();
    mouse.update_mouse();
    EXPECT_EQ(mouse.left_count, 0);
    EXPECT_EQ(mouse.right_count, 2);
    button(3, false);
    settle();
}

TEST(NativeWindowEvents, WheelNotchesAddUp) {
    open_native_window(640, 480, false);
    pointer_to(30, 30);
    for (int i = 0; i < 3; ++i) {
        button(4, true);
        button(4, false);
    }
    settle();
    EXPECT_EQ(mouse.wheel, 360);
    for (int i = 0; i < 5; ++i) {
        button(5, true);
        button(5, false);
    }
    settle();
    EXPECT_EQ(mouse.wheel, -240);
    EXPECT_EQ(mouse.left_down + mouse.middle_down + mouse.right_down, 0);  // the wheel is no button
}

TEST(NativeWindowEvents, DraggingOutAboveAndLeftGivesNegativePositions) {
    open_native_window(640, 480, false);
    native_window.move_window(100, 100, 640, 480);
    settle();
    pointer_to(110, 110);
    button(1, true);  // the held button keeps the pointer's events on the window
    pointer_to(50, 60);
    settle();
    EXPECT_EQ(mouse.raw_x, -50);
    EXPECT_EQ(mouse.raw_y, 480 + 40);  // above the top: more than surface_height
    EXPECT_GT(mouse.raw_y, int(native_window.surface_height));
    button(1, false);
    settle();
}

TEST(NativeWindowEvents, ResizeReachesTheSurfaceAndViewport) {
    open_native_window(640, 480, false);
    // A window manager or the user's drag resizes the window from outside.
    resize_from_outside(native_window.window, 500, 300);
    settle();
    EXPECT_EQ(native_window.surface_width, 500.0f);
    EXPECT_EQ(native_window.surface_height, 300.0f);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 500);
    EXPECT_EQ(viewport[3], 300);
    // A move alone is no size message.
    move_from_outside(native_window.window, 30, 40);
    EXPECT_EQ(settle(), 0);
    pointer_to(30 + 10, 40 + 290);
    settle();
    EXPECT_EQ(mouse.raw_y, 10);  // flipped against the new height
}

TEST(NativeWindowEvents, ResizeThroughXdotool) {
    open_native_window(640, 480, false);
    // xdotool is a client of its own: its resize reaches the window's
    // connection in its own time, and a busy server may refuse it at first.
    auto resized = [] {
        WindowGeometry g = window_geometry(native_window.window);
        return g.width == 420 && g.height == 260;
    };
    for (int attempt = 0; attempt < 3 && !resized(); ++attempt)
        run_xdotool("windowsize --sync " + std::to_string(native_window.window) + " 420 260");
    ASSERT_TRUE(resized());
    EXPECT_TRUE(settle_until([] { return native_window.surface_height == 260.0f; }));
    EXPECT_EQ(native_window.surface_width, 420.0f);
    EXPECT_EQ(native_window.surface_height, 260.0f);
}

TEST(NativeWindowEvents, KeysReachTheSnapshotWithTheirVirtualCodes) {
    open_native_window(640, 480, false);
    struct Case {
        unsigned long symbol;
        int code;
    } cases[] = {{XK_a, keys::A},          {XK_t, keys::T},           {XK_5, '5'},
                 {XK_Return, keys::ENTER}, {XK_Escape, keys::ESCAPE}, {XK_space, keys::SPACE},
                 {XK_Left, keys::LEFT},    {XK_Down, keys::DOWN},     {XK_Page_Up, keys::PAGE_UP},
                 {XK_F10, keys::F10},      {XK_F11, keys::F11},       {XK_Shift_L, keys::LEFT_SHIFT},
                 {XK_KP_Left, keys::LEFT}, {XK_KP_8, keys::UP},       {XK_KP_Delete, keys::DELETE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        key(c.symbol, true);
        settle();
        EXPECT_TRUE(key_is_down(c.code));
        key(c.symbol, false);
        settle();
        EXPECT_FALSE(key_is_down(c.code));
    }
    // Shift with a letter: the letter's own code, Shift's generic code too.
    key(XK_Shift_L, true);
    key(XK_a, true);
    settle();
    EXPECT_TRUE(key_is_down(keys::A));
    EXPECT_TRUE(key_is_down(keys::SHIFT));
    key(XK_a, false);
    key(XK_Shift_L, false);
    settle();
    EXPECT_FALSE(key_is_down(keys::A));
    EXPECT_FALSE(key_is_down(keys::SHIFT));
}

TEST(NativeWindowEvents, AKeyTappedBetweenFramesCountsOnce) {
    open_native_window(640, 480, false);
    system_state.init_keyboard();
    key(XK_Right, true);
    key(XK_Right, false);
    settle();
    system_state.update_keyboard();
    EXPECT_EQ(key_counters[keys::RIGHT], 1);
    system_state.update_keyboard();
    EXPECT_EQ(key_counters[keys::RIGHT], 0);
}

// The characters typed, through the X input method: a French layout with dead
// keys, Compose on the right Alt key, typed key by key between two frames.
TEST(NativeWindowEvents, TypedTextComesThroughTheInputMethod) {
    std::string layout = "DISPLAY=" + native_display_name() + " setxkbmap fr -option compose:ralt";
    ASSERT_EQ(std::system(layout.c_str()), 0);
    open_native_window(640, 480, false);
    system_state.init_keyboard();
    struct Case {
        std::vector<unsigned long> symbols;
        std::string text;
        int key;  // a key the snapshot still counts, dead key included
    } cases[] = {
        {{XK_dead_circumflex, XK_e}, "\xC3\xAA", keys::CIRCUMFLEX},                  // ^ then e: e circumflex
        {{XK_eacute}, "\xC3\xA9", '2'},                                              // the key of its own
        {{XK_Multi_key, XK_o, XK_e}, "\xC5\x93", keys::A + 4},                       // Compose o e: oe
        {{XK_Multi_key, XK_equal, XK_e}, "\xE2\x82\xAC", keys::EQUALS},              // Compose = e: the euro sign
        {{XK_z, XK_BackSpace, XK_Return, XK_Tab, XK_Escape}, "z", keys::BACKSPACE},  // control keys stay keys
        {{}, "", 0},                                                                 // a frame without typing
    };
    for (const Case& c : cases) {
        for (unsigned long symbol : c.symbols) {
            key(symbol, true);
            key(symbol, false);
        }
        settle();
        system_state.update_keyboard();
        EXPECT_EQ(typed_text, c.text) << testing::PrintToString(c.text);
        if (c.key != 0) {
            EXPECT_EQ(key_counters[c.key], 1) << c.key;
        }
    }
}

TEST(NativeWindowEvents, KeySymbolsMapLikeTheGlutCharacters) {
    EXPECT_EQ(key_code_of_keysym(XK_ampersand), '1');  // the French digit row
    EXPECT_EQ(key_code_of_keysym(XK_eacute), '2');
    EXPECT_EQ(key_code_of_keysym(XK_A), keys::A);
    EXPECT_EQ(key_code_of_keysym(XK_KP_Enter), keys::ENTER);
    EXPECT_EQ(key_code_of_keysym(XK_KP_Home), keys::HOME);  // the keypad as GLUT reports it
    EXPECT_EQ(key_code_of_keysym(XK_KP_Next), keys::PAGE_DOWN);
    EXPECT_EQ(key_code_of_keysym(XK_F12), keys::F12);
    EXPECT_EQ(key_code_of_keysym(XK_Control_R), keys::RIGHT_CONTROL);
    EXPECT_EQ(key_code_of_keysym(XK_VoidSymbol), 0);
}

}  // namespace
