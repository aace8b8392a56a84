// native_fixture.h: the native window on an Xvfb server of the test's own
// (1280 x 1024, no window manager), driven through a second connection as a
// user and a window manager do. No X header here: key symbols are the XK_
// values of <X11/keysym.h>.
#pragma once
#include <string>

const int SCREEN_WIDTH = 1280, SCREEN_HEIGHT = 1024;

struct ProgramRun;
// The test's own server; DISPLAY names it from the first call on.
ProgramRun& native_server();
const std::string& native_display_name();  // ":N", or "" when no server started

// A fresh native window (the previous one destroyed), the keyboard and the
// mouse state cleared; the window is viewable and has the keyboard focus.
void open_native_window(int width, int height, bool fullscreen);
// Waits until the server has handled the driving requests and the events
// they caused have reached the window's connection, then pumps; the number
// of messages dispatched.
int settle();
// Pumps until done() holds, for up to timeout_ms; whether it came. For
// events that a program of its own (xdotool) causes, which settle cannot
// wait for.
bool settle_until(bool (*done)(), int timeout_ms = 10000);

// Driving, through XTEST and plain requests of the second connection.
void pointer_to(int screen_x, int screen_y);
void press_button(unsigned x_button, bool down);
void press_key(unsigned long keysym, bool down);
void resize_from_outside(unsigned long window, int width, int height);
void move_from_outside(unsigned long window, int x, int y);
void destroy_from_outside(unsigned long window);
// As a window manager's close button: WM_DELETE_WINDOW in a client message.
void send_close(unsigned long window);
std::string run_xdotool(const std::string& args);  // on the test's server; its output

// Gives the server's output a display mode of that size (once), as a
// monitor offering it would.
void add_screen_mode(int width, int height);
void screen_size(int& width, int& height);  // the root window's size now
// Has the server end the connection of the client that made the window.
void kill_client(unsigned long window);

// What the second connection sees of a window.
struct WindowGeometry {
    int x = -1, y = -1, width = 0, height = 0;
};
WindowGeometry window_geometry(unsigned long window);
long window_decorations(unsigned long window);  // of its _MOTIF_WM_HINTS; -1 when absent
// A pixel of the window as the server shows it, from its top-left corner.
struct ShownPixel {
    int r = -1, g = -1, b = -1;
};
ShownPixel shown_pixel(unsigned long window, int x, int y);
