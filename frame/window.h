/// @file
/// window.h: the GLUT window and its frame loop, and the native window (X11
/// and GLX, without GLUT) with its message loop. Either runs the same
/// frame_hooks through run_frame.
///
/// Index of this file: WindowSize (the GLUT window, full screen, the canvas, pictures);
///   NativeWindow (the X11 window and its message loop); FrameHooks and run_frame (the frame
///   both windows share); the GLUT callbacks; an example at the end.
#pragma once
#include <cstdint>
#include <string>

#include "frame/canvas.h"

/// The logical drawing area: every frame is drawn in an orthographic projection
/// from (0, 0) at the lower left to (width, height), whatever the window's size.
struct WindowSize {
    int32_t width;
    int32_t height;

    //---- The GLUT window (frame: frame/window.cpp)
    void open_window(int width, int height, const std::string& title);  ///< GLUT window and callbacks
    void run_main_loop();                                               ///< does not return
    /// Full screen for the GLUT window, and back to the size and place it had;
    /// the window's reshape follows.
    void set_full_screen(bool on);
    bool full_screen() const;  ///< false before the window opens
    /// Opts the program into the fixed canvas of width x height pixels
    /// (frame/canvas.h), for the GLUT window and the native one alike; before
    /// or after the window opens; 0 x 0 leaves it. The path says how a scaled
    /// frame is drawn: through an off-screen picture, or with the viewport
    /// alone (for drawing that all goes through projections). The GLUT
    /// window's projection still spans width x height of this record.
    void use_canvas(int width, int height, CanvasPath path = CanvasPath::PICTURE);
    //---- Pictures (media: media/image_load.cpp)
    /// Loads a picture into a slot of image_table.
    void load_image_slot(const std::string& path, int slot, bool blend);
};

extern WindowSize window_size;

/// The native window: an OpenGL window of its own, without GLUT, on X11 and
/// GLX. Create it, set_up_gl, then either call run(run_frame) or, in a loop
/// of your own, pump_messages, run_frame and swap_buffers. Its window
/// procedure feeds the same mouse fields as the GLUT callbacks, and its key
/// events the same keyboard snapshot. The GLUT start-up writes only the
/// surface size of this record.
struct NativeWindow {
    unsigned long window;                 ///< the X window; 0 while none was made
    void* instance;                       ///< the display connection of the window class
    uint8_t fullscreen;                   ///< 1 while the display runs in a full-screen mode
    float surface_width, surface_height;  ///< pixels; the mouse flips y against the height
    int32_t screen_width, screen_height;  ///< the desktop size, read at start and at the first creation
    int32_t saved_width, saved_height;    ///< windowed size remembered while full screen
    unsigned long device_context;         ///< the drawable GL draws into: the window
    void* gl_context;                     ///< the window's GLX context

    //---- (frame: frame/native_window.cpp)
    /// Opens a window of width x height client pixels at (0, 0) with a current
    /// GL context; with the flag, in a display mode of that size (windowed
    /// when the display has none). Failures show a message box and leave
    /// window 0. colour_bits counts from the first call only.
    void create_native_window(const char* title, int width, int height, int colour_bits, bool fullscreen_flag);
    /// 2D drawing with y growing downwards over the surface (the canvas when
    /// the program uses one), a cleared screen and a test triangle (cyan,
    /// yellow, red corners); not swapped.
    void set_up_gl();
    void set_border(bool on);                               ///< caption and sizing frame
    void move_window(int x, int y, int width, int height);  ///< pixels; fatal when it fails
    /// Full screen: borderless at (0, 0) in a display mode of width x height
    /// (0: the desktop size now). Windowed: the border, the display mode of
    /// width x height (width 0: the desktop size at start) and the size saved
    /// when full screen began.
    void set_fullscreen(bool on, int width, int height);
    /// One window message with its two parameters; the result of the default
    /// handler, to which every message goes on.
    intptr_t native_window_proc(unsigned long window, uint32_t message, uintptr_t wparam, intptr_t lparam);
    int pump_messages();  ///< every pending event to the procedure; how many; never waits
    void swap_buffers();
    /// Until the process ends: pump_messages, frame, swap_buffers, and the
    /// rest of the shortest frame.
    [[noreturn]] void run(void (*frame)());
};

extern NativeWindow native_window;

/// The steps of each frame that belong to the program built on the framework:
/// `upkeep` runs after the input updates, `draw` after the screen is cleared.
/// Either may be null.
struct FrameHooks {
    void (*upkeep)();
    void (*draw)();
};

extern FrameHooks frame_hooks;

/// One frame for either window, up to the swap: frame clock, keyboard,
/// mouse, gamepads, frame_hooks.upkeep, clear, identity model-view, frame_hooks.draw;
/// with a canvas, the clear and the drawing go to it, and it is shown after
/// when it was drawn off screen.
void run_frame();
/// After the swap: waits out the rest of the shortest frame (16 ms).
void hold_min_frame();

/// GLUT callbacks registered by open_window.
void on_display();  ///< run_frame, swap, hold_min_frame, next redisplay
void on_reshape(int width, int height);

/// @file
/// @par Example: a program of its own on the GLUT window (see also examples/).
/// @code
/// void draw() { draw_text(small_font, 40, 700, "Bonjour", 1); }  // each frame, after the clear
/// int main() {
///     window_size.open_window(1024, 768, "Bonjour");  // once, first: the GL context
///     create_font(small_font, "Images/KG.ttf", 40);    // then the pictures and fonts
///     frame_hooks.draw = draw;
///     window_size.run_main_loop();                     // never returns
/// }
/// @endcode
/// The same frame in the native window instead of GLUT's:
/// @code
/// native_window.create_native_window("Bonjour", 1024, 768, 32, false);
/// native_window.set_up_gl();
/// frame_hooks.draw = draw;
/// native_window.run(run_frame);
/// @endcode
