// x11_window.cpp: top-level X windows with a GLX context, and their events
// taken as window messages.
#include "platform/x11_window.h"
#include "platform/detail/input_method.h"
#include "platform/detail/x11_error_trap.h"
#include "platform/display_connection.h"
#include "platform/keyboard_snapshot.h"

#include <GL/glx.h>
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// The connection the class was registered on, and the atoms its windows use.
Display* registered_on = nullptr;
Atom wm_protocols, wm_delete_window, motif_wm_hints;

// The window manager's hints property: flags, functions, decorations,
// input mode, status; only the decorations are set.
const long MOTIF_HINTS_DECORATIONS = 1 << 1;
const int MOTIF_HINT_FIELDS = 5;

// Each window's last client size, so that only a change of size (not a
// move) becomes a size message.
struct KnownSize {
    Window window;
    int width, height;
};
std::vector<KnownSize> known_sizes;

// Each window's style as last written. The decorations property cannot
// hold it whole: a window manager frames a window whose hints name any
// decoration, the title bar's buttons included.
struct KnownStyle {
    Window window;
    uint32_t style;
};
std::vector<KnownStyle> known_styles;
const uint32_t FRAME_PARTS = STYLE_BORDER | STYLE_SIZING_FRAME | STYLE_CAPTION;

// Each window's input context (dead keys, Compose), made at its first key
// press, so that a program that never types pays nothing for the input
// method; without one, keys give their characters through XLookupString.
struct KnownContext {
    Window window;
    XIC context;  // nullptr: the display has no input method
};
std::vector<KnownContext> known_contexts;

template <typename Known>
void forget_window(std::vector<Known>& known, Window w) {
    known.erase(std::remove_if(known.begin(), known.end(), [&](const Known& k) { return k.window == w; }), known.end());
}

// Mouse and modifier flags of a mouse message's wparam.
const uintptr_t FLAG_LEFT = 0x01, FLAG_RIGHT = 0x02, FLAG_SHIFT = 0x04, FLAG_CONTROL = 0x08, FLAG_MIDDLE = 0x10;

// No exposure events: the frames repaint the whole window anyway.
const long WINDOW_EVENTS = StructureNotifyMask | PointerMotionMask | ButtonPressMask | ButtonReleaseMask |
                           KeyPressMask | KeyReleaseMask;

Display* display_of(void* handle) { return static_cast<Display*>(handle); }

XIC context_of(Window w) {
    for (const KnownContext& k : known_contexts)
        if (k.window == w) return k.context;
    return nullptr;
}

XIC context_for_keys(Display* d, Window w) {
    for (const KnownContext& k : known_contexts)
        if (k.window == w) return k.context;
    known_contexts.push_back({w, make_input_context(d, w)});
    return known_contexts.back().context;
}

// The closest double-buffered RGBA visual: the format's sizes first, then
// any colour size, then any depth.
XVisualInfo* choose_visual(Display* d, const PixelFormat& format) {
    int colour = std::min<int>(format.colour_bits, 24) / 3;
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::vector<int> a = {GLX_RGBA};
        if (format.double_buffer) a.push_back(GLX_DOUBLEBUFFER);
        int c = attempt == 0 ? colour : 1;
        a.insert(a.end(), {GLX_RED_SIZE, c, GLX_GREEN_SIZE, c, GLX_BLUE_SIZE, c});
        a.insert(a.end(), {GLX_ALPHA_SIZE, format.alpha_bits, GLX_STENCIL_SIZE, format.stencil_bits});
        int accum = format.accum_bits / 4;
        a.insert(a.end(), {GLX_ACCUM_RED_SIZE, accum, GLX_ACCUM_GREEN_SIZE, accum, GLX_ACCUM_BLUE_SIZE, accum});
        if (attempt < 2) a.insert(a.end(), {GLX_DEPTH_SIZE, format.depth_bits});
        a.push_back(None);
        if (XVisualInfo* found = glXChooseVisual(d, DefaultScreen(d), a.data())) return found;
    }
    return nullptr;
}

XVisualInfo* visual_of_window(Display* d, Window w) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, w, &attributes)) return nullptr;
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(attributes.visual);
    int count = 0;
    return XGetVisualInfo(d, VisualIDMask, &wanted, &count);
}

uintptr_t mouse_flags(unsigned int state) {
    uintptr_t flags = 0;
    if (state & Button1Mask) flags |= FLAG_LEFT;
    if (state & Button3Mask) flags |= FLAG_RIGHT;
    if (state & Button2Mask) flags |= FLAG_MIDDLE;
    if (state & ShiftMask) flags |= FLAG_SHIFT;
    if (state & ControlMask) flags |= FLAG_CONTROL;
    return flags;
}

struct ButtonMessages {
    unsigned int button;
    uint32_t down, up;
    uintptr_t flag;
};
const ButtonMessages BUTTONS[] = {
    {Button1, MESSAGE_LEFT_DOWN, MESSAGE_LEFT_UP, FLAG_LEFT},
    {Button2, MESSAGE_MIDDLE_DOWN, MESSAGE_MIDDLE_UP, FLAG_MIDDLE},
    {Button3, MESSAGE_RIGHT_DOWN, MESSAGE_RIGHT_UP, FLAG_RIGHT},
};

// A button event as its message (the wheel's notches as wheel messages);
// false for buttons without one.
bool button_message(const XButtonEvent& e, bool down, WindowMessage& m) {
    if (e.button == Button4 || e.button == Button5) {
        if (!down) return false;
        int delta = e.button == Button4 ? WHEEL_NOTCH : -WHEEL_NOTCH;
        m.message = MESSAGE_MOUSE_WHEEL;
        m.wparam = uintptr_t(pack_halves(int(mouse_flags(e.state)), delta));
        m.lparam = pack_halves(e.x_root, e.y_root);
        return true;
    }
    for (const ButtonMessages& b : BUTTONS) {
        if (b.button != e.button) continue;
        set_key_down(key_code_of_x_button(b.button), down);
        m.message = down ? b.down : b.up;
        // The flags say which buttons are down once this event has happened.
        m.wparam = down ? (mouse_flags(e.state) | b.flag) : (mouse_flags(e.state) & ~b.flag);
        m.lparam = pack_halves(e.x, e.y);
        return true;
    }
    return false;
}

bool size_message(const XConfigureEvent& e, WindowMessage& m) {
    auto known = std::find_if(known_sizes.begin(), known_sizes.end(),
                              [&](const KnownSize& k) { return k.window == e.window; });
    if (known == known_sizes.end()) {
        known_sizes.push_back({e.window, e.width, e.height});
    } else if (known->width == e.width && known->height == e.height) {
        return false;
    } else {
        known->width = e.width;
        known->height = e.height;
    }
    m.message = MESSAGE_SIZE;
    m.wparam = 0;
    m.lparam = pack_halves(e.width, e.height);
    return true;
}

bool key_message(Display* d, const XKeyEvent& e, bool down, WindowMessage& m) {
    int code = key_code_of_keysym(XkbKeycodeToKeysym(d, ::KeyCode(e.keycode), 0, 0));
    if (code == 0) return false;
    set_key_down(code, down);
    m.message = down ? MESSAGE_KEY_DOWN : MESSAGE_KEY_UP;
    m.wparam = uintptr_t(code);
    m.lparam = 0;
    return true;
}

// The message of an event; false for events that have none.
bool translate(Display* d, const XEvent& e, WindowMessage& m) {
    m.window = e.xany.window;
    switch (e.type) {
    case ConfigureNotify: return size_message(e.xconfigure, m);
    case DestroyNotify:
        forget_window(known_sizes, e.xdestroywindow.window);
        forget_window(known_styles, e.xdestroywindow.window);
        if (XIC context = context_of(e.xdestroywindow.window)) XDestroyIC(context);
        forget_window(known_contexts, e.xdestroywindow.window);
        return false;
    case MotionNotify:
        m.message = MESSAGE_MOUSE_MOVE;
        m.wparam = mouse_flags(e.xmotion.state);
        m.lparam = pack_halves(e.xmotion.x, e.xmotion.y);
        return true;
    case ButtonPress: return button_message(e.xbutton, true, m);
    case ButtonRelease: return button_message(e.xbutton, false, m);
    case KeyPress: return key_message(d, e.xkey, true, m);
    case KeyRelease: return key_message(d, e.xkey, false, m);
    case ClientMessage:
        if (e.xclient.message_type != wm_protocols || Atom(e.xclient.data.l[0]) != wm_delete_window) return false;
        m.message = MESSAGE_CLOSE;
        m.wparam = 0;
        m.lparam = 0;
        return true;
    default: return false;
    }
}

}  // namespace

void* register_window_class(const char*) {
    Display* d = static_cast<Display*>(display_connection());
    if (!d || d == registered_on) return d;
    wm_protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    wm_delete_window = XInternAtom(d, "WM_DELETE_WINDOW", False);
    motif_wm_hints = XInternAtom(d, "_MOTIF_WM_HINTS", False);
    // A held key repeats as presses alone, never as a release and a press.
    XkbSetDetectableAutoRepeat(d, True, nullptr);
    registered_on = d;
    return d;
}

unsigned long create_x11_window(void* handle, const char* class_name, const char* title, int x, int y, int width,
                                int height, uint32_t style, const PixelFormat& format) {
    Display* d = display_of(handle);
    XVisualInfo* visual = choose_visual(d, format);
    if (!visual) return 0;
    Window root = RootWindow(d, visual->screen);
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(d, root, visual->visual, AllocNone);
    attributes.background_pixmap = None;  // GL paints every pixel
    attributes.border_pixel = 0;
    attributes.event_mask = WINDOW_EVENTS;
    Window w;
    {
        X11ErrorTrap trap(d);
        w = XCreateWindow(d, root, x, y, unsigned(std::max(width, 1)), unsigned(std::max(height, 1)), 0, visual->depth,
                          InputOutput, visual->visual, CWColormap | CWBackPixmap | CWBorderPixel | CWEventMask,
                          &attributes);
        if (trap.failed()) w = 0;
    }
    XFree(visual);
    if (!w) return 0;
    known_sizes.push_back({w, std::max(width, 1), std::max(height, 1)});
    XStoreName(d, w, title);  // WM_NAME is Latin-1, as the framework's texts are
    XClassHint class_hint{const_cast<char*>("glaciball"), const_cast<char*>(class_name)};
    XSetClassHint(d, w, &class_hint);
    XSizeHints position{};
    position.flags = USPosition | USSize;
    position.x = x;
    position.y = y;
    position.width = width;
    position.height = height;
    XSetWMNormalHints(d, w, &position);
    XSetWMProtocols(d, w, &wm_delete_window, 1);
    XDefineCursor(d, w, XCreateFontCursor(d, XC_left_ptr));
    write_window_style(d, w, style);
    return w;
}

void* create_gl_context(void* handle, unsigned long window) {
    Display* d = display_of(handle);
    XVisualInfo* visual = visual_of_window(d, window);
    if (!visual) return nullptr;
    GLXContext context = glXCreateContext(d, visual, nullptr, True);
    XFree(visual);
    return context;
}

void make_gl_current(void* handle, unsigned long window, void* context) {
    glXMakeCurrent(display_of(handle), window, static_cast<GLXContext>(context));
}

void swap_window_buffers(void* handle, unsigned long window) { glXSwapBuffers(display_of(handle), window); }

void show_x11_window(void* handle, unsigned long window) {
    Display* d = display_of(handle);
    XWindowAttributes attributes;
    bool viewable = XGetWindowAttributes(d, window, &attributes) && attributes.map_state == IsViewable;
    XMapRaised(d, window);
    XEvent e;
    for (int waited = 0; !viewable && waited < 1000; waited += 5) {
        if (XCheckTypedWindowEvent(d, window, MapNotify, &e)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Refused while a window manager still holds the window back: then it
    // gives the focus itself.
    X11ErrorTrap trap(d);
    XSetInputFocus(d, window, RevertToParent, CurrentTime);
}

uint32_t read_window_style(void* handle, unsigned long window) {
    Display* d = display_of(handle);
    uint32_t style = STYLE_OVERLAPPED_WINDOW;  // what a window manager gives a window without hints
    if (!d || !window) return style;
    for (const KnownStyle& k : known_styles) {
        if (k.window == window) return k.style;
    }
    X11ErrorTrap trap(d);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, window, motif_wm_hints, 0, MOTIF_HINT_FIELDS, False, motif_wm_hints, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32 && count >= 3) {
        const long* fields = reinterpret_cast<const long*>(data);
        if (fields[0] & MOTIF_HINTS_DECORATIONS) style = uint32_t(fields[2]) & STYLE_OVERLAPPED_WINDOW;
    }
    if (data) XFree(data);
    return style;
}

void write_window_style(void* handle, unsigned long window, uint32_t style) {
    Display* d = display_of(handle);
    if (!d || !window) return;
    forget_window(known_styles, window);
    known_styles.push_back({window, style});
    X11ErrorTrap trap(d);
    // Without a caption, border or sizing frame there is nothing to frame.
    long decorations = (style & FRAME_PARTS) ? long(style) : 0;
    long fields[MOTIF_HINT_FIELDS] = {MOTIF_HINTS_DECORATIONS, 0, decorations, 0, 0};
    XChangeProperty(d, window, motif_wm_hints, motif_wm_hints, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(fields), MOTIF_HINT_FIELDS);
}

bool move_x11_window(void* handle, unsigned long window, int x, int y, int width, int height) {
    Display* d = display_of(handle);
    if (!d || !window) return false;
    X11ErrorTrap trap(d);
    int made_width = std::max(width, 1), made_height = std::max(height, 1);
    XMoveResizeWindow(d, window, x, y, unsigned(made_width), unsigned(made_height));
    if (trap.failed()) return false;
    // The caller has the size it asked for; the server's answer to this
    // very request is no news (a size of 0 made 1 stays 0 for the caller).
    // A size the server or a window manager makes of it instead still is.
    forget_window(known_sizes, window);
    known_sizes.push_back({window, made_width, made_height});
    return true;
}

intptr_t pack_halves(int low, int high) { return intptr_t(uint32_t(uint16_t(low)) | uint32_t(uint16_t(high)) << 16); }
int low_half_signed(intptr_t value) { return int16_t(uint16_t(value & 0xFFFF)); }
int high_half_signed(intptr_t value) { return int16_t(uint16_t((value >> 16) & 0xFFFF)); }
unsigned low_half(intptr_t value) { return unsigned(value & 0xFFFF); }
unsigned high_half(intptr_t value) { return unsigned((value >> 16) & 0xFFFF); }

bool next_window_message(void* handle, WindowMessage& message) {
    Display* d = display_of(handle);
    if (!d) return false;
    while (XPending(d) > 0) {
        XEvent e;
        XNextEvent(d, &e);
        // The input method takes the presses of a dead key or Compose
        // sequence for itself (the last one rewritten to key code 0) and
        // sends what they make as a press of its own (key code 0, no key of
        // the snapshot); the snapshot sees every press as it came.
        XEvent as_sent = e;
        XIC context = e.type == KeyPress ? context_for_keys(d, e.xkey.window) : nullptr;
        bool taken = XFilterEvent(&e, None);
        if (!taken && e.type == KeyPress) type_key_characters(context, e.xkey);
        if (translate(d, as_sent, message)) return true;
    }
    return false;
}

intptr_t default_window_proc(unsigned long, uint32_t, uintptr_t, intptr_t) { return 0; }
