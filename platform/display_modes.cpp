// display_modes.cpp: screen modes through XRandR, and the start-up mode put
// back when the process ends.
#include "platform/platform.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdlib>

namespace {

// The mode before the first change, on the connection that changed it.
Display* changed_on = nullptr;
SizeID start_size;
Rotation start_rotation;
short start_rate;

// The screen's depth, or its bits per pixel at that depth (32 for 24).
bool screen_has_colour_bits(Display* d, int bits) {
    int depth = DefaultDepth(d, DefaultScreen(d));
    if (bits == depth) return true;
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(d, &count);
    bool found = false;
    for (int i = 0; i < count; ++i) {
        if (formats[i].depth == depth && formats[i].bits_per_pixel == bits) found = true;
    }
    if (formats) XFree(formats);
    return found;
}

}  // namespace

bool change_display_mode(void* connection, int width, int height, int colour_bits) {
    Display* d = static_cast<Display*>(connection);
    int event_base, error_base;
    if (!d || !XRRQueryExtension(d, &event_base, &error_base)) return false;
    if (colour_bits != 0 && !screen_has_colour_bits(d, colour_bits)) return false;
    Window root = DefaultRootWindow(d);
    XRRScreenConfiguration* config = XRRGetScreenInfo(d, root);
    if (!config) return false;
    int count = 0;
    XRRScreenSize* sizes = XRRConfigSizes(config, &count);
    int wanted = -1;
    for (int i = 0; i < count; ++i) {
        if (sizes[i].width == width && sizes[i].height == height) wanted = i;
    }
    bool changed = false;
    if (wanted >= 0) {
        Rotation rotation;
        SizeID current = XRRConfigCurrentConfiguration(config, &rotation);
        if (!changed_on) {
            changed_on = d;
            start_size = current;
            start_rotation = rotation;
            start_rate = XRRConfigCurrentRate(config);
            std::atexit(restore_display_mode);
        }
        changed = XRRSetScreenConfig(d, config, root, SizeID(wanted), rotation, CurrentTime) == RRSetConfigSuccess;
    }
    XRRFreeScreenConfigInfo(config);
    return changed;
}

void restore_display_mode() {
    if (!changed_on) return;
    Window root = DefaultRootWindow(changed_on);
    XRRScreenConfiguration* config = XRRGetScreenInfo(changed_on, root);
    if (!config) return;
    Rotation rotation;
    if (XRRConfigCurrentConfiguration(config, &rotation) != start_size || rotation != start_rotation)
        XRRSetScreenConfigAndRate(changed_on, config, root, start_size, start_rotation, start_rate, CurrentTime);
    XRRFreeScreenConfigInfo(config);
    XSync(changed_on, False);
}
