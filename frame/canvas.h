/// @file
/// canvas.h: the fixed canvas. A program that opts in with
/// window_size.use_canvas(width, height) draws every frame into an off-screen
/// picture of that size, whatever size its window has; the frame then shows
/// the picture scaled to the window with its aspect kept, black bars beside
/// or above and below it. The viewport every drawing operation reads is the
/// canvas, and the mouse counts in canvas pixels (y from the bottom). Works
/// with the GLUT window and with the native window alike; a program that
/// does not opt in draws straight into its window, as before. The native
/// window's surface size stays the window's own.
#pragma once
#include <cstdint>

/// How the frames reach the picture: a framebuffer object, or (where the
/// driver has none) the back buffer copied into the picture's texture, which
/// keeps only what the window covers when it is smaller than the canvas.
enum class CanvasMethod : uint8_t { UNCHOSEN, FRAMEBUFFER, BACK_BUFFER_COPY };

struct Canvas {
    int32_t width, height;                ///< canvas pixels; 0 while the program has not opted in
    int32_t window_width, window_height;  ///< the window's client size in pixels
    /// Where the picture lands in the window: pixels, from the lower left.
    int32_t shown_x, shown_y, shown_width, shown_height;
    CanvasMethod method;                          ///< chosen by the first frame
    bool prefer_copy;                             ///< take the back-buffer copy even where framebuffers exist
    uint32_t framebuffer, depth_buffer, texture;  ///< GL names; 0 until the first frame
    int32_t texture_width, texture_height;        ///< at least the canvas; powers of two on old drivers

    bool active() const { return width > 0 && height > 0; }
    /// The window became width x height: the picture's new place.
    void set_window_size(int width, int height);
    /// The viewport for a window of width x height: the window itself, or
    /// the canvas when one is used (whose place is then updated).
    void fit_viewport(int width, int height);
    /// A window position (pixels, y from the top) in canvas pixels, y from
    /// the bottom as the mouse counts: the picture's top row reads height.
    /// Outside the picture the numbers run on beyond the canvas.
    void window_to_canvas(int x, int y, int32_t& canvas_x, int32_t& canvas_y) const;
    /// Frame steps: before the clear, the canvas becomes the target and the
    /// viewport; after the drawing, the picture is shown in the window. GL
    /// state comes back as the drawing left it, the viewport the canvas.
    void begin_frame();
    void present();
};

extern Canvas canvas;
