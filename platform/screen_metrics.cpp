// screen_metrics.cpp: the desktop size, asked of the process's display connection.
#include "platform/screen_metrics.h"
#include "platform/display_connection.h"

#include <X11/Xlib.h>

void read_desktop_size(int& width, int& height) {
    width = 0;
    height = 0;
    Display* display = static_cast<Display*>(display_connection());
    if (display == nullptr) return;
    // The root window's size as the server has it now: the screen record that
    // the connection keeps from its opening would miss a display-mode change.
    Window root;
    int x, y;
    unsigned w, h, border, depth;
    if (XGetGeometry(display, DefaultRootWindow(display), &root, &x, &y, &w, &h, &border, &depth) == 0) return;
    width = int(w);
    height = int(h);
}
