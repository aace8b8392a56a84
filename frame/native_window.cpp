// native_window.cpp: the native window's operations, its window procedure
// and its message loop.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>

#include "frame/canvas.h"
#include "frame/input.h"
#include "frame/utils.h"
#include "frame/window.h"
#include "platform/display_modes.h"
#include "platform/message_box.h"
#include "platform/screen_metrics.h"
#include "platform/x11_window.h"

namespace {

// Makes one native window with an OpenGL context and runs its message and frame loop.
// create_native_window comes first, because it fills the instance, window and context handles that
// the other operations pass on; set_up_gl needs that context current. In run, pump_messages hands
// queued messages to native_window_proc, which stores sizes and raw mouse state before the frame
// callback reads them. Explicit moves and size messages both refresh surface_width, surface_height
// and the canvas fit.
const char* const CLASS_NAME = "OpenGL";
const char* const ERROR_CAPTION = "ERROR";

// The caption and the sizing frame that set_border adds and removes.
const uint32_t FRAME_STYLE = STYLE_CAPTION | STYLE_BORDER | STYLE_SIZING_FRAME;

// Double buffer, RGBA, 16-bit depth, nothing else; the colour bits come
// from the first window made.
PixelFormat pixel_format = {true, 0, 0, 0, 16, 0};
// Set only once a window exists, so a failed creation leaves the depth open. If the first window
// asks for 32 bits and the next for 16, the first one's format is requested again.
bool colour_bits_kept = false;

// The desktop size is measured once, before any display mode of ours.
bool desktop_measured = false;

}  // namespace

void NativeWindow::create_native_window(const char* title, int width, int height, int colour_bits,
                                        bool fullscreen_flag) {
    end_uncaught_exceptions_as_fatal();
    fullscreen = fullscreen_flag ? 1 : 0;
    // The display connection stands for the module instance; opening it registers the class.
    instance = register_window_class(CLASS_NAME);
    if (!instance) {
        show_message_box("Failed To Register The Window Class.", ERROR_CAPTION);
        return;
    }
    if (!desktop_measured) {
        // set_fullscreen falls back on this size when it leaves fullscreen with width 0, so it has
        // to be read before the mode change below.
        read_desktop_size(screen_width, screen_height);
        desktop_measured = true;
    }
    // A refused mode change clears the flag before the style is picked, so the window is then an
    // ordinary overlapped one instead of a popup.
    if (fullscreen && !change_display_mode(instance, width, height, colour_bits)) fullscreen = 0;
    uint32_t style = fullscreen ? STYLE_POPUP : STYLE_OVERLAPPED_WINDOW;
    // The window manager draws the frame outside the client area, so the
    // window is made with the client size itself. X fixes a window's visual
    // when it is made, so the pixel format is chosen here.
    PixelFormat format = pixel_format;
    if (!colour_bits_kept) format.colour_bits = uint8_t(colour_bits);
    window = create_x11_window(instance, CLASS_NAME, title, 0, 0, width, height, style, format);
    if (!window) {
        show_message_box("Window Creation Error.", ERROR_CAPTION);
        return;
    }
    if (!colour_bits_kept) {
        pixel_format = format;
        colour_bits_kept = true;
    }
    device_context = window;
    gl_context = create_gl_context(instance, window);
    surface_width = float(width);
    surface_height = float(height);
    canvas.set_window_size(width, height);
    make_gl_current(instance, device_context, gl_context);
    show_x11_window(instance, window);
}

void NativeWindow::set_up_gl() {
    // With a canvas, the surface drawn on is the canvas.
    float w = canvas.active() ? float(canvas.width) : surface_width;
    float h = canvas.active() ? float(canvas.height) : surface_height;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // y runs from 0 at the top to h at the bottom, opposite to mouse.y: without a canvas, at 800
    // by 600, the top left corner is vertex (0, 0) but mouse position (0, 600).
    gluOrtho2D(0, w, h, 0);
    canvas.set_viewport(0, 0, int(w), int(h));
    // Pixel rows are taken as tightly packed: 3 RGB byte pixels make 9 bytes, where the default
    // alignment of 4 would expect 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glEnable(GL_LINE_SMOOTH);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glShadeModel(GL_SMOOTH);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    glColor3f(0, 1, 1);
    glVertex2f(0, 0);
    glColor3f(1, 1, 0);
    glVertex2f(w, 0);
    glColor3f(1, 0, 0);
    glVertex2f(w, h);
    glEnd();
}

void NativeWindow::set_border(bool on) {
    uint32_t style = read_window_style(instance, window);
    style = on ? (style | FRAME_STYLE) : (style & ~FRAME_STYLE);
    write_window_style(instance, window, style);
}

void NativeWindow::move_window(int x, int y, int width, int height) {
    // Failure ends the program, so the sizes below are stored only for a move that was accepted.
    if (!move_x11_window(instance, window, x, y, width, height)) fatal_error("GetProcessId");
    surface_width = float(width);
    surface_height = float(height);
    canvas.fit_viewport(width, height);
}

void NativeWindow::set_fullscreen(bool on, int width, int height) {
    if (on) {
        // Must precede move_window, which overwrites the surface size. From 800 by 600 on a 1920
        // by 1080 desktop, passing 0 for both sizes saves 800 by 600 and asks for the whole
        // desktop.
        saved_width = int32_t(surface_width);
        saved_height = int32_t(surface_height);
        set_border(false);
        int desktop_width, desktop_height;
        read_desktop_size(desktop_width, desktop_height);
        if (width == 0) width = desktop_width;
        if (height == 0) height = desktop_height;
        move_window(0, 0, width, height);
        if (change_display_mode(instance, width, height, 0)) fullscreen = 1;
    } else {
        set_border(true);
        int mode_width = width != 0 ? width : screen_width;
        int mode_height = width != 0 ? height : screen_height;
        if (change_display_mode(instance, mode_width, mode_height, 0)) fullscreen = 0;
        move_window(0, 0, saved_width, saved_height);
    }
}

intptr_t NativeWindow::native_window_proc(unsigned long w, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    switch (message) {
    case MESSAGE_SIZE:
        surface_width = float(low_half(lparam));
        surface_height = float(high_half(lparam));
        canvas.fit_viewport(int(low_half(lparam)), int(high_half(lparam)));
        break;
    case MESSAGE_CLOSE: std::exit(0);
    // Signed halves keep positions left of or above the window negative: -5 travels as 65531 in 16
    // bits and would otherwise land far to the right.
    case MESSAGE_MOUSE_MOVE: mouse.set_raw_position(low_half_signed(lparam), high_half_signed(lparam)); break;
    case MESSAGE_LEFT_DOWN: mouse.left_down = 1; break;
    case MESSAGE_LEFT_UP: mouse.left_down = 0; break;
    case MESSAGE_RIGHT_DOWN: mouse.right_down = 1; break;
    case MESSAGE_RIGHT_UP: mouse.right_down = 0; break;
    case MESSAGE_MIDDLE_DOWN: mouse.middle_down = 1; break;
    case MESSAGE_MIDDLE_UP: mouse.middle_down = 0; break;
    case MESSAGE_MOUSE_WHEEL: mouse.wheel += high_half_signed(intptr_t(wparam)); break;
    default: break;
    }
    return default_window_proc(w, message, wparam, lparam);
}

int NativeWindow::pump_messages() {
    int count = 0;
    WindowMessage m;
    while (next_window_message(instance, m)) {
        native_window_proc(m.window, m.message, m.wparam, m.lparam);
        ++count;
    }
    return count;
}

void NativeWindow::swap_buffers() { swap_window_buffers(instance, device_context); }

// The loop has no exit of its own: the close message ends the process through std::exit. frame
// must not be null.
void NativeWindow::run(void (*frame)()) {
    for (;;) {
        pump_messages();
        frame();
        swap_buffers();
        hold_min_frame();
    }
}
