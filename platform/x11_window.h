/// @file
/// x11_window.h: top-level X windows with a GL context, and their events as window messages.
/// (platform: platform/x11_window.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstdint>

/// Top-level X windows with a GLX context: the stand-ins for a window class,
/// its windows and styles, and their GL contexts. Handles are opaque here: a
/// connection is the X Display the windows live on, a window its X window id
/// (0 for none), a context a GLX context.
/// Window styles: the frame decorations asked of the window manager.
enum WindowStyle : uint32_t {
    STYLE_BORDER = 1u << 1,
    STYLE_SIZING_FRAME = 1u << 2,
    STYLE_CAPTION = 1u << 3,
    STYLE_SYSTEM_MENU = 1u << 4,
    STYLE_MINIMIZE_BOX = 1u << 5,
    STYLE_MAXIMIZE_BOX = 1u << 6,
    STYLE_POPUP = 0,  ///< no decoration at all
    STYLE_OVERLAPPED_WINDOW = STYLE_BORDER | STYLE_SIZING_FRAME | STYLE_CAPTION | STYLE_SYSTEM_MENU |
                              STYLE_MINIMIZE_BOX | STYLE_MAXIMIZE_BOX,
};
/// What a window's GL surface must offer; sizes in bits.
struct PixelFormat {
    bool double_buffer;
    uint8_t colour_bits;  ///< red, green and blue together (the padding of 32 included)
    uint8_t alpha_bits, accum_bits, depth_bits, stencil_bits;
};
/// Readies the display connection for windows of this class and returns it;
/// nullptr when no display can be reached.
[[nodiscard]] void* register_window_class(const char* class_name);
/// A window of the class at (x, y) with a client area of width x height (at
/// least 1 x 1 is made) and the visual closest to the format; 0 when the
/// display offers no double-buffered RGBA visual or refuses the window.
[[nodiscard]] unsigned long create_x11_window(void* connection, const char* class_name, const char* title, int x, int y,
                                              int width, int height, uint32_t style, const PixelFormat& format);
/// A context for the window's visual; nullptr on failure.
[[nodiscard]] void* create_gl_context(void* connection, unsigned long window);
void make_gl_current(void* connection, unsigned long window, void* context);
void swap_window_buffers(void* connection, unsigned long window);
/// Maps and raises the window, waits (up to a second) until it can be seen,
/// and gives it the keyboard focus.
void show_x11_window(void* connection, unsigned long window);
/// The style as this process last wrote it (else as the window's hints have
/// it). Written as the window manager's decorations, none at all once the
/// caption, border and sizing frame are gone; position and size are kept.
uint32_t read_window_style(void* connection, unsigned long window);
void write_window_style(void* connection, unsigned long window, uint32_t style);
/// Moves and resizes the window (the client area; at least 1 x 1) and waits
/// for the server's answer; false when the window does not exist or the
/// request fails. The size it sets comes as no size message.
[[nodiscard]] bool move_x11_window(void* connection, unsigned long window, int x, int y, int width, int height);

/// Window messages, numbered and packed as the window procedure expects them:
/// sizes and positions as two 16-bit halves of a parameter, low half first.
enum WindowMessageCode : uint32_t {
    MESSAGE_SIZE = 0x0005,      ///< lparam: client width, height (unsigned halves)
    MESSAGE_CLOSE = 0x0010,     ///< the window manager's close button
    MESSAGE_KEY_DOWN = 0x0100,  ///< wparam: the virtual-key code
    MESSAGE_KEY_UP = 0x0101,
    MESSAGE_MOUSE_MOVE = 0x0200,  ///< lparam: client x, y (signed halves)
    MESSAGE_LEFT_DOWN = 0x0201,   ///< the button messages carry the position too
    MESSAGE_LEFT_UP = 0x0202,
    MESSAGE_RIGHT_DOWN = 0x0204,
    MESSAGE_RIGHT_UP = 0x0205,
    MESSAGE_MIDDLE_DOWN = 0x0207,
    MESSAGE_MIDDLE_UP = 0x0208,
    MESSAGE_MOUSE_WHEEL = 0x020A,  ///< wparam high half: +120 a notch up, -120 down; lparam: screen x, y
};
const int WHEEL_NOTCH = 120;
struct WindowMessage {
    unsigned long window;
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
};
/// Two 16-bit halves in one parameter, low first; the signed reading of each half.
intptr_t pack_halves(int low, int high);
int low_half_signed(intptr_t value);
int high_half_signed(intptr_t value);
unsigned low_half(intptr_t value);
unsigned high_half(intptr_t value);
/// Takes the next pending event of the connection as a message; false when
/// none is pending (it never waits). Key and mouse-button events also update
/// the keyboard snapshot as they are taken; events without a message of
/// their own are dropped.
[[nodiscard]] bool next_window_message(void* connection, WindowMessage& message);
/// What the system does with a message after the window procedure: nothing
/// here, the server and the window manager have done their part; 0.
intptr_t default_window_proc(unsigned long window, uint32_t message, uintptr_t wparam, intptr_t lparam);
