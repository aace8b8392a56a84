// message_box.cpp: a small modal X dialog with a text and an OK button.
#include "platform/message_box.h"
#include "platform/detail/x11_error_trap.h"
#include "platform/display_connection.h"
#include "platform/terminal_text.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Pixel sizes shared by lay_out, draw and on_button. Three margins are counted across (left of the
// sign, between sign and text, right of the text) and three down (above the content, above the
// button, below it).
const int MARGIN = 16;
const int ICON_SIZE = 32;
const int BUTTON_WIDTH = 75, BUTTON_HEIGHT = 23;
const int MIN_WIDTH = 200;

// Filled in stages: show_message_box sets display, lines and font and releases the font, while
// run_box sets the colours, size, window and GC and releases the last two.
struct Box {
    Display* display;
    Window window;
    GC gc;
    XFontStruct* font;
    std::vector<std::string> lines;
    int width, height;
    int button_x, button_y;
    unsigned long background, button_face, black, yellow;
};

// The name is parsed to RGB, then allocated in the default colormap to get a pixel value; if
// either step fails the fallback is used.
unsigned long colour(Display* d, const char* name, unsigned long fallback) {
    XColor c;
    Colormap map = DefaultColormap(d, DefaultScreen(d));
    if (XParseColor(d, map, name, &c) && XAllocColor(d, map, &c)) return c.pixel;
    return fallback;
}

// There is always at least one line: an empty text gives one empty line, and "a\n" gives "a" and
// an empty one.
std::vector<std::string> split_lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

int line_height(const Box& b) { return b.font->ascent + b.font->descent; }

// Two lines, 300 wide at most and 13 high each, give a width of 48 + 32 + 300 = 380, a height of
// 48 + max(32, 26) + 23 = 103, and a button at 152, 64.
void lay_out(Box& b) {
    int text_width = 0;
    for (const std::string& line : b.lines)
        text_width = std::max(text_width, XTextWidth(b.font, line.data(), int(line.size())));
    int text_height = int(b.lines.size()) * line_height(b);
    b.width = std::max(MIN_WIDTH, MARGIN * 3 + ICON_SIZE + text_width);
    b.height = MARGIN * 3 + std::max(ICON_SIZE, text_height) + BUTTON_HEIGHT;
    b.button_x = (b.width - BUTTON_WIDTH) / 2;
    b.button_y = b.height - MARGIN - BUTTON_HEIGHT;
}

void draw_centred(const Box& b, const char* text, int x, int y, int width, int height) {
    int length = int(std::char_traits<char>::length(text));
    int text_x = x + (width - XTextWidth(b.font, text, length)) / 2;
    // XDrawString wants the baseline, not the top. With ascent 11, descent 2 and height 23 it lies
    // (23 + 11 - 2) / 2 = 16 below y, so the text spans 5 to 18.
    int text_y = y + (height + b.font->ascent - b.font->descent) / 2;
    XDrawString(b.display, b.window, b.gc, text_x, text_y, text, length);
}

void draw(const Box& b) {
    Display* d = b.display;
    XSetForeground(d, b.gc, b.background);
    XFillRectangle(d, b.window, b.gc, 0, 0, unsigned(b.width), unsigned(b.height));
    // The warning sign: a yellow triangle with an exclamation mark.
    XPoint triangle[3] = {{short(MARGIN + ICON_SIZE / 2), short(MARGIN)},
                          {short(MARGIN + ICON_SIZE), short(MARGIN + ICON_SIZE)},
                          {short(MARGIN), short(MARGIN + ICON_SIZE)}};
    XSetForeground(d, b.gc, b.yellow);
    XFillPolygon(d, b.window, b.gc, triangle, 3, Convex, CoordModeOrigin);
    XSetForeground(d, b.gc, b.black);
    XDrawLines(d, b.window, b.gc, triangle, 3, CoordModeOrigin);
    // Three points make only two sides with XDrawLines; this line closes the triangle.
    XDrawLine(d, b.window, b.gc, triangle[2].x, triangle[2].y, triangle[0].x, triangle[0].y);
    // Centred in the lower three quarters of the sign, where the triangle is wide enough for the
    // mark.
    draw_centred(b, "!", MARGIN, MARGIN + ICON_SIZE / 4, ICON_SIZE, ICON_SIZE * 3 / 4);
    int y = MARGIN + b.font->ascent;
    for (const std::string& line : b.lines) {
        XDrawString(d, b.window, b.gc, MARGIN * 2 + ICON_SIZE, y, line.data(), int(line.size()));
        y += line_height(b);
    }
    XSetForeground(d, b.gc, b.button_face);
    XFillRectangle(d, b.window, b.gc, b.button_x, b.button_y, BUTTON_WIDTH, BUTTON_HEIGHT);
    XSetForeground(d, b.gc, b.black);
    // XDrawRectangle reaches one pixel past the given width and height, so one less keeps the
    // outline on the filled face.
    XDrawRectangle(d, b.window, b.gc, b.button_x, b.button_y, BUTTON_WIDTH - 1, BUTTON_HEIGHT - 1);
    draw_centred(b, "OK", b.button_x, b.button_y, BUTTON_WIDTH, BUTTON_HEIGHT);
}

bool on_button(const Box& b, int x, int y) {
    return x >= b.button_x && x < b.button_x + BUTTON_WIDTH && y >= b.button_y && y < b.button_y + BUTTON_HEIGHT;
}

// The box shares the display connection: it takes its own events only.
Bool is_box_event(Display*, XEvent* e, XPointer box) { return e->xany.window == *reinterpret_cast<Window*>(box); }

// Shows the box until the user closes it.
void run_box(Box& b, const std::string& caption) {
    Display* d = b.display;
    int screen = DefaultScreen(d);
    b.background = colour(d, "#F0F0F0", WhitePixel(d, screen));
    b.button_face = colour(d, "#E1E1E1", WhitePixel(d, screen));
    b.yellow = colour(d, "#FFD700", WhitePixel(d, screen));
    b.black = BlackPixel(d, screen);
    // Must come before the window is created, which takes its size and centred position from the
    // result.
    lay_out(b);
    int x = (DisplayWidth(d, screen) - b.width) / 2, y = (DisplayHeight(d, screen) - b.height) / 2;
    b.window = XCreateSimpleWindow(d, RootWindow(d, screen), x, y, unsigned(b.width), unsigned(b.height), 0, b.black,
                                   b.background);
    XSelectInput(d, b.window, ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask);
    XStoreName(d, b.window, caption.c_str());
    XSizeHints size{};
    size.flags = PPosition | PMinSize | PMaxSize;
    size.x = x;
    size.y = y;
    // Equal minimum and maximum sizes ask the window manager for a fixed size, as the layout is
    // computed only once.
    size.min_width = size.max_width = b.width;
    size.min_height = size.max_height = b.height;
    XSetWMNormalHints(d, b.window, &size);
    Atom wm_protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    Atom wm_delete_window = XInternAtom(d, "WM_DELETE_WINDOW", False);
    // With this protocol the close button arrives as a ClientMessage, instead of the window
    // manager cutting the shared connection.
    XSetWMProtocols(d, b.window, &wm_delete_window, 1);
    Atom window_type = XInternAtom(d, "_NET_WM_WINDOW_TYPE", False);
    Atom dialog = XInternAtom(d, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(d, b.window, window_type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&dialog),
                    1);
    b.gc = XCreateGC(d, b.window, 0, nullptr);
    // A zero fid marks the fallback font of show_message_box, which has no font id to set.
    if (b.font->fid) XSetFont(d, b.gc, b.font->fid);
    XMapRaised(d, b.window);
    bool destroyed = false;  // by another client
    for (bool open = true; open;) {
        XEvent e;
        // Blocks until an event of the box comes, leaving the others queued in their order.
        XIfEvent(d, &e, is_box_event, reinterpret_cast<XPointer>(&b.window));
        switch (e.type) {
        case MapNotify: {
            X11ErrorTrap trap(d);  // a window manager may hold the focus back
            XSetInputFocus(d, b.window, RevertToPointerRoot, CurrentTime);
            break;
        }
        case Expose:
            // count tells how many Expose events still follow, so a series of them causes one full
            // redraw.
            if (e.xexpose.count == 0) draw(b);
            break;
        case KeyPress: {
            KeySym key = XLookupKeysym(&e.xkey, 0);
            if (key == XK_Return || key == XK_KP_Enter || key == XK_Escape || key == XK_space) open = false;
            break;
        }
        case ButtonRelease:
            if (e.xbutton.button == Button1 && on_button(b, e.xbutton.x, e.xbutton.y)) open = false;
            break;
        case ClientMessage:
            if (e.xclient.message_type == wm_protocols && Atom(e.xclient.data.l[0]) == wm_delete_window) open = false;
            break;
        case DestroyNotify:
            open = false;
            // The window id is no longer valid, so it must not be destroyed again below.
            destroyed = true;
            break;
        default: break;
        }
    }
    XFreeGC(d, b.gc);
    if (!destroyed) XDestroyWindow(d, b.window);
    // Brings in the events the server still had for the box, so that the loop below can drop them
    // from the shared queue.
    XSync(d, False);
    XEvent left;
    while (XCheckIfEvent(d, &left, is_box_event, reinterpret_cast<XPointer>(&b.window))) {
    }
}

}  // namespace

void show_message_box(const std::string& text, const std::string& caption) {
    write_error_line(caption + ": " + text);
    Display* d = static_cast<Display*>(display_connection());
    if (!d) return;
    Box b{};
    b.display = d;
    b.lines = split_lines(text);
    b.font = XLoadQueryFont(d, "fixed");
    if (b.font) {
        run_box(b, caption);
        XFreeFont(d, b.font);
    } else if ((b.font = XQueryFont(d, XGContextFromGC(DefaultGC(d, DefaultScreen(d)))))) {
        b.font->fid = 0;  // the server's default font, which a new GC has already
        run_box(b, caption);
        // Frees only the description, since XQueryFont loaded no font to unload.
        XFreeFontInfo(nullptr, b.font, 1);
    }
    XSync(d, False);
}
