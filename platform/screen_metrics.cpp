// screen_metrics.cpp: the desktop size, asked of the X server.
#include "platform/platform.h"

#include <X11/Xlib.h>

void read_desktop_size(int& width, int& height) {
    width = 0;
    height = 0;
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return;
    Screen* screen = DefaultScreenOfDisplay(display);
    width = WidthOfScreen(screen);
    height = HeightOfScreen(screen);
    XCloseDisplay(display);
}
