/// @file
/// canvas.h: the fixed canvas. A program that opts in with
/// window_size.use_canvas(width, height) draws every frame on a canvas of
/// that size, whatever size its window has; the frame shows it scaled to the
/// window with its aspect kept, black bars beside or above and below it. The
/// mouse counts in canvas pixels (y from the bottom). Works with the GLUT
/// window and with the native window alike; a program that does not opt in
/// draws straight into its window, as before. The native window's surface
/// size stays the window's own.
///
/// When the window (or the full-screen mode) is exactly the canvas size, the
/// frame is drawn straight into the window on either path below: no
/// off-screen picture, no extra pass, the pixels of a program without the
/// canvas. Otherwise the program's choice of path decides:
///
/// - CanvasPath::PICTURE (the default): every frame is drawn into an
///   off-screen picture of the canvas size (a framebuffer object, or the
///   back buffer copied into a texture), then shown scaled as one textured
///   quad. The viewport reads the canvas itself, so everything works in
///   canvas pixels: raster operations (glRasterPos with glBitmap or
///   glDrawPixels, glCopyPixels), reading pixels back (glReadPixels,
///   glCopyTexImage2D), glScissor, raw glViewport calls, line widths and
///   point sizes. The price is a second pass over the window each frame.
/// - CanvasPath::VIEWPORT: the frame is drawn straight into the part of the
///   window where the picture lands, scaled by the viewport alone; the bars
///   are cleared with the frame. It costs what the frame costs without the
///   canvas, and suits drawing that all goes through projections: sprites,
///   texts, primitives. The framework's viewport calls place their viewports
///   in the picture (set_2d_projection, the windows' reshape and GL set-up,
///   SavedDrawState) and its readers of the viewport read canvas pixels
///   (draw_text, draw_text_fast, picking), and the flat-colour primitives
///   scale their sizes; a program's own viewports go through set_viewport
///   and read_viewport. What is not scaled there: glViewport, glScissor,
///   glReadPixels, glCopyPixels, glCopyTexImage2D, glDrawPixels and glBitmap
///   work in window pixels, and a program's own glLineWidth and glPointSize
///   are window pixels (a width times drawn_scale() keeps its canvas size).
///   A program that needs the rest takes PICTURE.
///
/// GLACIBALL_CANVAS_PATH=picture or =viewport in the environment overrides
/// the program's choice (to compare the two, or for a driver that draws one
/// of them wrongly).
#pragma once
#include <cstdint>

/// How the frames reach the picture: a framebuffer object, or (where the
/// driver has none) the back buffer copied into the picture's texture, which
/// keeps only what the window covers when it is smaller than the canvas.
enum class CanvasMethod : uint8_t { UNCHOSEN, FRAMEBUFFER, BACK_BUFFER_COPY };

/// How a scaled frame is drawn (see above): through an off-screen picture,
/// or into the picture's place in the window with the viewport.
enum class CanvasPath : uint8_t { PICTURE, VIEWPORT };

struct Canvas {
    int32_t width, height;                ///< canvas pixels; 0 while the program has not opted in
    int32_t window_width, window_height;  ///< the window's client size in pixels
    /// Where the picture lands in the window: pixels, from the lower left.
    int32_t shown_x, shown_y, shown_width, shown_height;
    CanvasPath path;                              ///< the program's choice, PICTURE unless it asks
    CanvasMethod method;                          ///< chosen by the first frame that needs a picture
    bool prefer_copy;                             ///< take the back-buffer copy even where framebuffers exist
    uint32_t framebuffer, depth_buffer, texture;  ///< GL names; 0 until the first frame
    int32_t texture_width, texture_height;        ///< at least the canvas; powers of two on old drivers

    bool active() const { return width > 0 && height > 0; }
    /// The path: the one asked for, unless GLACIBALL_CANVAS_PATH names one.
    void choose_path(CanvasPath asked);
    /// True while frames go straight into the window: the viewport path, or
    /// a window of exactly the canvas size.
    bool drawn_straight() const;
    /// The window became width x height: the picture's new place.
    void set_window_size(int width, int height);
    /// The viewport for a window of width x height: the window itself, or
    /// the canvas when one is used (whose place is then updated).
    void fit_viewport(int width, int height);
    /// The viewport, given in canvas pixels: on the viewport path placed in
    /// the picture's part of the window, else as given.
    void set_viewport(int x, int y, int width, int height) const;
    /// The GL viewport in canvas pixels (x, y, width, height): what
    /// set_viewport was given.
    void read_viewport(int32_t box[4]) const;
    /// Window pixels a canvas pixel covers as the frame is drawn: the
    /// picture's scale on the viewport path, else 1.
    float drawn_scale() const;
    /// A window position (pixels, y from the top) in canvas pixels, y from
    /// the bottom as the mouse counts: the picture's top row reads height.
    /// Outside the picture the numbers run on beyond the canvas.
    void window_to_canvas(int x, int y, int32_t& canvas_x, int32_t& canvas_y) const;
    /// Frame steps: before the clear, the canvas becomes the target and the
    /// viewport; the clear of colour and depth (on the viewport path, the
    /// bars black and the picture's part in the program's clear colour);
    /// after the drawing, the picture is shown in the window when it was
    /// drawn off screen. GL state comes back as the drawing left it, the
    /// viewport the canvas.
    void begin_frame();
    void clear_frame() const;
    void present();
};

extern Canvas canvas;
