// screen_metrics.cpp: the desktop size, asked of the process's display connection.
#include "platform/platform.h"

#include <X11/Xlib.h>

void read_desktop_size(int& width, int& height) {
    width = 0;
    height = 0;
    Display* display = static_cast<Display*>(display_connection());
    if (display == nullptr) return;
    Screen* screen = DefaultScreenOfDisplay(display);
    width = WidthOfScreen(screen);
    height = HeightOfScreen(screen);
}
