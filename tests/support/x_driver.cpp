// x_driver.cpp: the test's Xvfb server and the connection that drives the
// native window from outside.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xrandr.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "frame/window.h"
#include "tests/support/native_fixture.h"
#include "tests/support/program_run.h"

namespace {

// The test's server, started by the test process; a child that a death
// test starts anew works on its parent's server, named in the environment.
const char* const SERVER_VARIABLE = "GLACIBALL_NATIVE_TEST_DISPLAY";

// The constructor either takes over the display named in the environment or starts a server and
// publishes its name there, so that child processes find it. If no server came up, display stays
// empty and user null.
struct Server {
    std::unique_ptr<ProgramRun> run;  // in the process that started it
    std::string display;
    Display* user = nullptr;
    Server() {
        if (const char* inherited = getenv(SERVER_VARIABLE)) {
            display = inherited;
        } else {
            run.reset(new ProgramRun);
            display = run->display;
            if (display.empty()) return;
            setenv(SERVER_VARIABLE, display.c_str(), 1);
        }
        // Set in both cases, so that a window opened later by this process, or by a program it
        // starts, goes to the test's server.
        setenv("DISPLAY", display.c_str(), 1);
        // "unix:N" is DISPLAY's server over a connection of its own, as a
        // window manager or another program has.
        user = XOpenDisplay(("unix" + display).c_str());
    }
};

Server& server() {
    // Built on the first call and kept until the process exits, so the server starts only once a
    // test asks for it.
    static Server s;
    return s;
}

Display* user() { return server().user; }

}  // namespace

ProgramRun& native_server() {
    if (!server().run) std::abort();  // only the process that started the server drives programs on it
    return *server().run;
}
const std::string& native_display_name() { return server().display; }

// Brings the window up to date with what the test did from outside. The first XSync has the server
// finish the user connection's requests, the second collects the events these caused, and the pump
// handles them. In the other order, events could still be on their way when the pump runs.
int settle() {
    XSync(user(), False);
    // Events caused before the server answers this are already queued there.
    XSync(static_cast<Display*>(native_window.instance), False);
    return native_window.pump_messages();
}

bool settle_until(bool (*done)(), int timeout_ms) {
    // The condition is tested before the first pause, so a timeout of 0 still gives one check.
    // Only the pauses count as waiting: a timeout of 25 allows checks at 0, 10, 20 and 30.
    for (int waited = 0;; waited += 10) {
        settle();
        if (done()) return true;
        if (waited >= timeout_ms) return false;
        pause_ms(10);
    }
}

void pointer_to(int screen_x, int screen_y) {
    // XTest input passes through the server like that of a real device. The flush only sends it;
    // settle waits until it has been processed.
    XTestFakeMotionEvent(user(), 0, screen_x, screen_y, CurrentTime);
    XFlush(user());
}
void press_button(unsigned x_button, bool down) {
    XTestFakeButtonEvent(user(), x_button, down, CurrentTime);
    XFlush(user());
}
void press_key(unsigned long keysym, bool down) {
    // XTest takes key codes, so the keysym is looked up in the server's keyboard mapping first.
    XTestFakeKeyEvent(user(), XKeysymToKeycode(user(), keysym), down, CurrentTime);
    XFlush(user());
}
void resize_from_outside(unsigned long window, int width, int height) {
    // The request may stay in Xlib's buffer until something flushes this connection, such as the
    // XSync in settle.
    XResizeWindow(user(), window, unsigned(width), unsigned(height));
}
void move_from_outside(unsigned long window, int x, int y) { XMoveWindow(user(), window, x, y); }
void destroy_from_outside(unsigned long window) {
    XDestroyWindow(user(), window);
    XSync(user(), False);
}

// Closes the whole connection of the client that made the window, whereas destroy_from_outside
// takes away the window and leaves its client connected.
void kill_client(unsigned long window) {
    XKillClient(user(), window);
    XSync(user(), False);
}

void send_close(unsigned long window) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(user(), "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(user(), "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the message to the client that created the
    // window, whatever events it selected. The message only asks for closing, as a window manager
    // does; the program decides.
    XSendEvent(user(), window, False, NoEventMask, &e);
    XSync(user(), False);
}

std::string run_xdotool(const std::string& args) { return native_server().xdotool(args); }

WindowGeometry window_geometry(unsigned long window) {
    WindowGeometry g;
    XWindowAttributes a;
    // x and y are relative to the parent window, so they are screen positions only for a direct
    // child of the root.
    if (XGetWindowAttributes(user(), window, &a)) g = {a.x, a.y, a.width, a.height};
    return g;
}

long window_decorations(unsigned long window) {
    Atom hints = XInternAtom(user(), "_MOTIF_WM_HINTS", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long decorations = -1;
    if (XGetWindowProperty(user(), window, hints, 0, 5, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success &&
        data && count >= 3)
        decorations = reinterpret_cast<long*>(data)[2];
    if (data) XFree(data);
    return decorations;
}

ShownPixel shown_pixel(unsigned long window, int x, int y) {
    ShownPixel p;
    XImage* image = XGetImage(user(), window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return p;
    unsigned long v = XGetPixel(image, 0, 0);
    // The shifts suit a screen with 8 bits a channel and red on top: 0x204060 gives 32, 64, 96.
    p = {int((v & image->red_mask) >> 16), int((v & image->green_mask) >> 8), int(v & image->blue_mask)};
    XDestroyImage(image);
    return p;
}

void add_screen_mode(int width, int height) {
    Window root = DefaultRootWindow(user());
    XRRScreenResources* resources = XRRGetScreenResources(user(), root);
    if (!resources) return;
    bool present = false;
    for (int i = 0; i < resources->nmode; ++i)
        present |= int(resources->modes[i].width) == width && int(resources->modes[i].height) == height;
    // Adding a mode only offers it on the first output; the screen keeps its current one. A size
    // already listed is not added twice.
    if (!present && resources->noutput > 0) {
        std::string name = std::to_string(width) + "x" + std::to_string(height);
        XRRModeInfo mode{};
        mode.width = unsigned(width);
        mode.height = unsigned(height);
        mode.hTotal = unsigned(width) + 160;
        mode.vTotal = unsigned(height) + 30;
        // Pixels per second for 60 frames, borders included: 800 x 600 has totals of 960 and 630,
        // hence 36288000.
        mode.dotClock = 60ul * mode.hTotal * mode.vTotal;
        mode.name = &name[0];
        mode.nameLength = unsigned(name.size());
        XRRAddOutputMode(user(), resources->outputs[0], XRRCreateMode(user(), root, &mode));
        XSync(user(), False);
    }
    XRRFreeScreenResources(resources);
}

void screen_size(int& width, int& height) {
    XWindowAttributes a;
    // The root window's attributes come from the server, so they follow a mode change made after
    // this connection opened.
    XGetWindowAttributes(user(), DefaultRootWindow(user()), &a);
    width = a.width;
    height = a.height;
}
