// window_identity.cpp: the X properties that tie a GLUT window to its desktop entry.
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/window_identity.h"

bool set_window_identity(const char* name, const std::vector<WindowIcon>& icons) {
    Display* display = glXGetCurrentDisplay();
    Window window = glXGetCurrentDrawable();
    if (display == nullptr || window == 0) return false;

    std::string instance = name, class_name = name;
    XClassHint hint;
    hint.res_name = instance.data();
    hint.res_class = class_name.data();
    XSetClassHint(display, window, &hint);

    // _NET_WM_PID names a process only together with the machine it runs on.
    char host[HOST_NAME_MAX + 1] = {};
    if (gethostname(host, sizeof host - 1) == 0) {
        char* hosts[] = {host};
        XTextProperty machine;
        if (XStringListToTextProperty(hosts, 1, &machine) != 0) {
            XSetWMClientMachine(display, window, &machine);
            XFree(machine.value);
        }
    }
    // 32-bit properties travel as longs in Xlib, whatever the width of long.
    long pid = long(getpid());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&pid), 1);

    std::vector<long> data;
    for (const WindowIcon& icon : icons) {
        if (icon.width <= 0 || icon.height <= 0 || icon.argb.size() != size_t(icon.width) * size_t(icon.height))
            continue;
        data.push_back(icon.width);
        data.push_back(icon.height);
        for (uint32_t pixel : icon.argb) data.push_back(long(pixel));
    }
    if (!data.empty()) {
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(data.data()), int(data.size()));
    }
    XFlush(display);
    return true;
}
