// window.h: the GLUT window, its frame loop, and the native window record.
#pragma once
#include <cstdint>
#include <string>

// The logical drawing area: every frame is drawn in an orthographic projection
// from (0, 0) at the lower left to (width, height), whatever the window's size.
struct WindowSize {
    int32_t width;
    int32_t height;

    // (frame) the GLUT window
    void open_window(int width, int height, const std::string& title);  // GLUT window and callbacks
    void run_main_loop();                                               // does not return
    // (media) pictures
    // Loads a picture into a slot of image_table.
    void load_image_slot(const std::string& path, int slot, bool blend);
};

extern WindowSize window_size;

// The native window record; the GLUT start-up writes only its surface size.
struct NativeWindow {
    void* window;
    void* instance;
    uint8_t fullscreen;
    float surface_width, surface_height;  // pixels; the mouse flips y against the height
    int32_t screen_width, screen_height;  // the desktop size, read once at start
    int32_t saved_width, saved_height;    // windowed size remembered while full screen
    void* device_context;
    void* gl_context;
};

extern NativeWindow native_window;

// The steps of each frame that belong to the program built on the framework:
// `upkeep` runs after the input updates, `draw` after the screen is cleared.
// Either may be null.
struct FrameHooks {
    void (*upkeep)();
    void (*draw)();
};

extern FrameHooks frame_hooks;

// GLUT callbacks registered by open_window.
void on_display();
void on_reshape(int width, int height);
