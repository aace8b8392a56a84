// x11_error_trap.h: X request errors caught instead of ending the process
// (Xlib's default), for the platform files that talk to the X server:
// X11ErrorTrap trap(display); then the requests; trap.failed() says whether any failed.
#pragma once
#include <X11/Xlib.h>

// Catches the errors of the requests made while it lives; failed() waits
// for the server's answer to all of them.
struct X11ErrorTrap {
    Display* display;
    int (*previous)(Display*, XErrorEvent*);
    static int& errors() {
        static int count = 0;
        return count;
    }
    static int count_error(Display*, XErrorEvent*) {
        ++errors();
        return 0;
    }
    explicit X11ErrorTrap(Display* d) : display(d) {
        XSync(display, False);
        errors() = 0;
        previous = XSetErrorHandler(count_error);
    }
    bool failed() {
        XSync(display, False);
        return errors() != 0;
    }
    ~X11ErrorTrap() {
        XSync(display, False);
        XSetErrorHandler(previous);
    }
};
