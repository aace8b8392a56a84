// canvas.cpp: the fixed canvas's picture, its place in the window, and the
// presentation that ends each frame.
#include "frame/canvas.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gl_functions.h"

// Keeps a fixed-size drawing area scaled and centred in a window of another size, through one
// global object that holds the sizes, the picture's place and the GL names. set_window_size
// computes that place, and the viewport calls, the mouse conversion and the final quad read it. A
// frame runs begin_frame, clear_frame, the program's drawing, then present. Off screen,
// begin_frame makes a texture on first need, with a framebuffer around it where the driver can,
// and present draws it as a quad over black. The GL calls need a current context.
Canvas canvas;

namespace {

// The framebuffer-object entry points of GL_EXT_framebuffer_object.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSEXTPROC gen_framebuffers;
    PFNGLDELETEFRAMEBUFFERSEXTPROC delete_framebuffers;
    PFNGLBINDFRAMEBUFFEREXTPROC bind_framebuffer;
    PFNGLFRAMEBUFFERTEXTURE2DEXTPROC framebuffer_texture;
    PFNGLGENRENDERBUFFERSEXTPROC gen_renderbuffers;
    PFNGLDELETERENDERBUFFERSEXTPROC delete_renderbuffers;
    PFNGLBINDRENDERBUFFEREXTPROC bind_renderbuffer;
    PFNGLRENDERBUFFERSTORAGEEXTPROC renderbuffer_storage;
    PFNGLFRAMEBUFFERRENDERBUFFEREXTPROC framebuffer_renderbuffer;
    PFNGLCHECKFRAMEBUFFERSTATUSEXTPROC check_status;
};
// Filled by framebuffers_offered. Its pointers may be called only after that returned true, which
// holds wherever a framebuffer name is nonzero.
FramebufferCalls fbo{};

template <typename Function>
bool look_up(Function& function, const char* name) {
    function = reinterpret_cast<Function>(gl_function(name));
    return function != nullptr;
}

// Spaces around both the list and the name make whole words match: GL_EXT_texture is not found
// inside GL_EXT_texture3D. With no current context glGetString gives null, which counts as not
// offered.
bool has_extension(const char* name) {
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!list) return false;
    std::string spaced = " " + std::string(list) + " ";
    return spaced.find(" " + std::string(name) + " ") != std::string::npos;
}

bool framebuffers_offered() {
    if (!has_extension("GL_EXT_framebuffer_object")) return false;
    // The chain stops at the first entry point missing, so a driver that names the extension but
    // lacks one function falls back to the copy.
    return look_up(fbo.gen_framebuffers, "glGenFramebuffersEXT") &&
           look_up(fbo.delete_framebuffers, "glDeleteFramebuffersEXT") &&
           look_up(fbo.bind_framebuffer, "glBindFramebufferEXT") &&
           look_up(fbo.framebuffer_texture, "glFramebufferTexture2DEXT") &&
           look_up(fbo.gen_renderbuffers, "glGenRenderbuffersEXT") &&
           look_up(fbo.delete_renderbuffers, "glDeleteRenderbuffersEXT") &&
           look_up(fbo.bind_renderbuffer, "glBindRenderbufferEXT") &&
           look_up(fbo.renderbuffer_storage, "glRenderbufferStorageEXT") &&
           look_up(fbo.framebuffer_renderbuffer, "glFramebufferRenderbufferEXT") &&
           look_up(fbo.check_status, "glCheckFramebufferStatusEXT");
}

// 768 gives 1024, 1024 stays 1024, and zero or less gives 1.
int power_of_two_at_least(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

// The picture's texture, black, at least the canvas size; the program's
// bound texture stays bound.
void make_texture(Canvas& c) {
    bool any_size = has_extension("GL_ARB_texture_non_power_of_two");
    c.texture_width = any_size ? c.width : power_of_two_at_least(c.width);
    c.texture_height = any_size ? c.height : power_of_two_at_least(c.height);
    std::vector<uint8_t> black(size_t(c.texture_width) * size_t(c.texture_height) * 4, 0);
    // Saves the texture binding and puts it back at the pop, since a frame's first begin_frame can
    // run while the program has its own texture bound.
    glPushAttrib(GL_TEXTURE_BIT);
    GLuint name = 0;
    glGenTextures(1, &name);
    c.texture = name;
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter wants mipmaps, and with only level 0 the texture would be
    // incomplete. Clamping to the edge keeps linear filtering from mixing in the opposite side of
    // the picture.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, c.texture_width, c.texture_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 black.data());
    glPopAttrib();
}

// The framebuffer drawing into the texture, with a depth buffer of its
// own; false (and nothing left made) when the driver cannot complete it.
bool make_framebuffer(Canvas& c) {
    GLuint frame = 0, depth = 0;
    fbo.gen_framebuffers(1, &frame);
    fbo.bind_framebuffer(GL_FRAMEBUFFER_EXT, frame);
    fbo.framebuffer_texture(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_TEXTURE_2D, c.texture, 0);
    fbo.gen_renderbuffers(1, &depth);
    fbo.bind_renderbuffer(GL_RENDERBUFFER_EXT, depth);
    // The same size as the texture, not the canvas: this extension calls a framebuffer incomplete
    // when its attachments differ in size.
    fbo.renderbuffer_storage(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT24, c.texture_width, c.texture_height);
    fbo.framebuffer_renderbuffer(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, depth);
    fbo.bind_renderbuffer(GL_RENDERBUFFER_EXT, 0);
    bool complete = fbo.check_status(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
    // The window is the target again on success too; begin_frame binds the new framebuffer itself.
    fbo.bind_framebuffer(GL_FRAMEBUFFER_EXT, 0);
    if (!complete) {
        fbo.delete_framebuffers(1, &frame);
        fbo.delete_renderbuffers(1, &depth);
        return false;
    }
    c.framebuffer = frame;
    c.depth_buffer = depth;
    return true;
}

// Deletes only nonzero names, so it works on a half-made picture. Setting the method back to
// UNCHOSEN is what makes begin_frame build a new one.
void release(Canvas& c) {
    GLuint names[] = {c.texture, c.framebuffer, c.depth_buffer};
    if (names[0]) glDeleteTextures(1, &names[0]);
    if (names[1]) fbo.delete_framebuffers(1, &names[1]);
    if (names[2]) fbo.delete_renderbuffers(1, &names[2]);
    c.texture = c.framebuffer = c.depth_buffer = 0;
    c.method = CanvasMethod::UNCHOSEN;
}

// The texture comes first because both methods need it and the framebuffer attaches it. The copy
// is the method unless every framebuffer step succeeds.
void make_picture(Canvas& c) {
    make_texture(c);
    c.method = CanvasMethod::BACK_BUFFER_COPY;
    if (!c.prefer_copy && framebuffers_offered() && make_framebuffer(c)) c.method = CanvasMethod::FRAMEBUFFER;
}

// Everything a program may have switched on that would change how the
// picture's quad is drawn.
const GLenum CAPS_OFF[] = {GL_LIGHTING,      GL_DEPTH_TEST,    GL_BLEND,         GL_ALPHA_TEST,     GL_CULL_FACE,
                           GL_FOG,           GL_SCISSOR_TEST,  GL_STENCIL_TEST,  GL_COLOR_LOGIC_OP, GL_TEXTURE_1D,
                           GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_Q, GL_TEXTURE_GEN_R,  GL_DITHER};

// One canvas coordinate span in window pixels: where [from, from + length)
// of a canvas side of size canvas_side lands in a shown span.
void to_window(int from, int length, int canvas_side, int shown_from, int shown_side, int& out_from, int& out_length) {
    double scale = double(shown_side) / canvas_side;
    int start = shown_from + int(std::lround(from * scale));
    // Both ends are rounded and then subtracted, rather than the length rounded alone, so
    // neighbouring spans meet without gap or overlap. A side of 3 shown on 10 pixels has edges at
    // 0, 3, 7 and 10, hence lengths 3, 4 and 3.
    out_length = shown_from + int(std::lround((from + length) * scale)) - start;
    out_from = start;
}

// The inverse of to_window, rounding the ends the same way. When the picture is larger than the
// canvas, the window's rounding is worth less than half a canvas pixel, so the original numbers
// come back exactly.
void to_canvas(int from, int length, int canvas_side, int shown_from, int shown_side, int32_t& out_from,
               int32_t& out_length) {
    double scale = double(canvas_side) / shown_side;
    int start = int(std::lround((from - shown_from) * scale));
    out_length = int(std::lround((from + length - shown_from) * scale)) - start;
    out_from = start;
}

}  // namespace

void Canvas::choose_path(CanvasPath asked) {
    path = asked;
    const char* chosen = std::getenv("GLACIBALL_CANVAS_PATH");
    // A variable that is unset, or holds neither of the two words below in lower case, leaves the
    // program's choice standing.
    if (!chosen) return;
    if (std::strcmp(chosen, "picture") == 0) path = CanvasPath::PICTURE;
    if (std::strcmp(chosen, "viewport") == 0) path = CanvasPath::VIEWPORT;
}

bool Canvas::drawn_straight() const {
    return path == CanvasPath::VIEWPORT || (window_width == width && window_height == height);
}

// The viewport path with a known window maps canvas pixels onto the
// picture's place; otherwise canvas pixels are the viewport's own.
void Canvas::set_viewport(int x, int y, int w, int h) const {
    if (!active() || path != CanvasPath::VIEWPORT || shown_width <= 0 || shown_height <= 0) {
        glViewport(x, y, w, h);
        return;
    }
    int wx, wy, ww, wh;
    // For a 1024 x 768 canvas shown at 240, 0 with size 1440 x 1080, the left half (0, 0, 512,
    // 768) becomes (240, 0, 720, 1080).
    to_window(x, w, width, shown_x, shown_width, wx, ww);
    to_window(y, h, height, shown_y, shown_height, wy, wh);
    glViewport(wx, wy, ww, wh);
}

void Canvas::read_viewport(int32_t box[4]) const {
    GLint gl_box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, gl_box);
    if (!active() || path != CanvasPath::VIEWPORT || shown_width <= 0 || shown_height <= 0) {
        for (int i = 0; i < 4; ++i) box[i] = gl_box[i];
        return;
    }
    to_canvas(gl_box[0], gl_box[2], width, shown_x, shown_width, box[0], box[2]);
    to_canvas(gl_box[1], gl_box[3], height, shown_y, shown_height, box[1], box[3]);
}

float Canvas::drawn_scale() const {
    if (!active() || path != CanvasPath::VIEWPORT || shown_height <= 0) return 1;
    // The height alone serves, as both sides share one scale up to rounding: 1080 / 768 gives
    // 1.40625.
    return float(shown_height) / float(height);
}

void Canvas::set_window_size(int w, int h) {
    // At least 1, so a minimised window of size 0 still gives a positive scale and the divisions
    // by the shown size stay defined.
    window_width = std::max(w, 1);
    window_height = std::max(h, 1);
    if (!active()) return;
    // The largest copy of the canvas with its aspect that fits, centred.
    double scale = std::min(double(window_width) / width, double(window_height) / height);
    // A 1024 x 768 canvas in a 1920 x 1080 window: the scale is min(1.875, 1.40625), the picture
    // 1440 x 1080, its place 240, 0.
    shown_width = std::max(1, int(std::lround(width * scale)));
    shown_height = std::max(1, int(std::lround(height * scale)));
    shown_x = (window_width - shown_width) / 2;
    shown_y = (window_height - shown_height) / 2;
}

void Canvas::fit_viewport(int w, int h) {
    if (!active()) {
        glViewport(0, 0, w, h);
        return;
    }
    // The new place must be known before set_viewport, which maps through it.
    set_window_size(w, h);
    set_viewport(0, 0, width, height);
}

void Canvas::window_to_canvas(int x, int y, int32_t& canvas_x, int32_t& canvas_y) const {
    if (shown_width <= 0 || shown_height <= 0) {  // no window size known yet: one to one
        canvas_x = x;
        canvas_y = height - y;
        return;
    }
    int top = window_height - shown_y - shown_height;  // the picture's first row, from the window's top
    // floor, not a cast, keeps positions left of the picture outside: with the picture at 240 and
    // 1440 wide, x = 239 gives -0.71, which floors to -1 where a cast would give 0, a column of
    // the canvas.
    canvas_x = int32_t(std::floor(double(x - shown_x) * width / shown_width));
    canvas_y = height - int32_t(std::floor(double(y - top) * height / shown_height));
}

void Canvas::begin_frame() {
    if (!active()) return;
    if (drawn_straight()) {
        set_viewport(0, 0, width, height);
        return;
    }
    // Only a canvas that outgrew its texture needs a new one; a smaller canvas uses the lower left
    // part, and present computes its texture coordinates to match.
    if (texture && (texture_width < width || texture_height < height)) release(*this);
    if (method == CanvasMethod::UNCHOSEN) make_picture(*this);
    if (method == CanvasMethod::FRAMEBUFFER) fbo.bind_framebuffer(GL_FRAMEBUFFER_EXT, framebuffer);
    glViewport(0, 0, width, height);
}

void Canvas::clear_frame() const {
    const GLbitfield both = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT;
    bool bars = shown_width < window_width || shown_height < window_height;
    if (!active() || path != CanvasPath::VIEWPORT || !bars) {
        glClear(both);
        return;
    }
    GLfloat colour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, colour);
    // One unrestricted clear gives the same colours here. Alpha is compared too, because the bars
    // are cleared to 0 in all four components.
    if (colour[0] == 0 && colour[1] == 0 && colour[2] == 0 && colour[3] == 0) {  // the bars' own colour
        glClear(both);
        return;
    }
    // The picture's part in the program's colour, then each bar black.
    glPushAttrib(GL_SCISSOR_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // glClear ignores the viewport but obeys the scissor box, so the box is what confines the
    // program's colour to the picture.
    glScissor(shown_x, shown_y, shown_width, shown_height);
    glClear(both);
    glClearColor(0, 0, 0, 0);
    const int right = shown_x + shown_width, top = shown_y + shown_height;
    const int boxes[4][4] = {{0, 0, shown_x, window_height},
                             {right, 0, window_width - right, window_height},
                             {0, 0, window_width, shown_y},
                             {0, top, window_width, window_height - top}};
    for (const auto& box : boxes) {
        // A picture 1440 wide at 240 in a 1920 x 1080 window has bars of 240 x 1080 at 0 and at
        // 1680; the lower and upper boxes have no height and are skipped.
        if (box[2] <= 0 || box[3] <= 0) continue;
        glScissor(box[0], box[1], box[2], box[3]);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glPopAttrib();
}

void Canvas::present() {
    // The same drawn_straight test as in begin_frame: a frame drawn straight into the window has
    // no picture to show.
    if (!active() || drawn_straight() || method == CanvasMethod::UNCHOSEN) return;
    // The window's framebuffer before the attributes are saved: the draw and
    // read buffers among them belong to the framebuffer bound.
    if (method == CanvasMethod::FRAMEBUFFER) fbo.bind_framebuffer(GL_FRAMEBUFFER_EXT, 0);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The copy has to come before the clear below, which wipes the back buffer holding the frame.
    // Its size is limited to the window because pixels outside the window are undefined.
    if (method == CanvasMethod::BACK_BUFFER_COPY) {
        glReadBuffer(GL_BACK);
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, std::min(width, window_width),
                            std::min(height, window_height));
    }
    for (GLenum cap : CAPS_OFF) glDisable(cap);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, window_width, window_height);
    glClearColor(0, 0, 0, 0);  // the bars
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_TEXTURE_2D);
    // The texel replaces the current colour, so whatever glColor the program set last does not
    // tint the picture.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    const GLenum stacks[] = {GL_TEXTURE, GL_PROJECTION, GL_MODELVIEW};
    for (GLenum stack : stacks) {
        // glPushAttrib saves the matrix mode but not the matrices, so each stack is pushed here
        // and popped after the quad. The texture matrix counts too: one left by the program would
        // shift the picture.
        glMatrixMode(stack);
        glPushMatrix();
        glLoadIdentity();
    }
    glMatrixMode(GL_PROJECTION);
    glOrtho(0, window_width, 0, window_height, -1, 1);
    // The part of the texture the canvas fills: 1024 x 768 in a 1024 x 1024 texture gives s = 1
    // and t = 0.75.
    float s = float(width) / float(texture_width), t = float(height) / float(texture_height);
    float x0 = float(shown_x), y0 = float(shown_y);
    float x1 = float(shown_x + shown_width), y1 = float(shown_y + shown_height);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex2f(x0, y0);
    glTexCoord2f(s, 0);
    glVertex2f(x1, y0);
    glTexCoord2f(s, t);
    glVertex2f(x1, y1);
    glTexCoord2f(0, t);
    glVertex2f(x0, y1);
    glEnd();
    for (GLenum stack : stacks) {
        glMatrixMode(stack);
        glPopMatrix();
    }
    // Brings back the canvas viewport, the clear colour, the capabilities and the matrix mode. The
    // framebuffer binding is not an attribute: the window stays the target until the next
    // begin_frame.
    glPopAttrib();
}
