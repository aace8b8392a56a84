// display_modes.cpp: screen modes through XRandR, and the start-up mode put
// back when the process ends: through exit, on TERM, INT, HUP and QUIT, and
// when the X connection breaks. KILL (which nothing can catch) and the
// signals of a crash leave the changed mode behind.
#include "platform/display_modes.h"
#include "platform/display_connection.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

// The mode before the first change, on the connection that changed it.
Display* changed_on = nullptr;
std::string changed_display_name;  // for a connection of our own when that one is unusable
SizeID start_size;
Rotation start_rotation;
short start_rate;

// The signals after which the mode comes back; each then ends the program
// the way it would have without us.
const int ENDING_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// The signal handler only writes the signal's number here; the watcher
// thread reads it, restores the mode and ends the process.
int signal_pipe[2] = {-1, -1};

XIOErrorHandler previous_io_error_handler = nullptr;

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

// Puts the start-up mode back through the connection d.
void restore_on(Display* d) {
    Window root = DefaultRootWindow(d);
    XRRScreenConfiguration* config = XRRGetScreenInfo(d, root);
    if (!config) return;
    Rotation rotation;
    if (XRRConfigCurrentConfiguration(config, &rotation) != start_size || rotation != start_rotation)
        XRRSetScreenConfigAndRate(d, config, root, start_size, start_rotation, start_rate, CurrentTime);
    XRRFreeScreenConfigInfo(config);
    XSync(d, False);
}

// Puts the start-up mode back through a connection of our own, for when the
// program's connection is broken or in use on another thread; afterwards
// nothing is left to restore at exit.
void restore_through_own_connection() {
    if (!changed_on) return;
    changed_on = nullptr;
    if (Display* d = static_cast<Display*>(separate_display_connection(changed_display_name))) {
        restore_on(d);
        XCloseDisplay(d);
    }
}

void write_signal_number(int sig) {
    int saved_errno = errno;
    unsigned char number = static_cast<unsigned char>(sig);
    ssize_t written = write(signal_pipe[1], &number, 1);
    (void)written;  // nothing more can be done inside a handler
    errno = saved_errno;
}

// Waits for a signal number, restores the mode, then lets the signal end the
// process as its default action does (status and core dump alike).
void* watch_signals(void*) {
    unsigned char number = 0;
    while (read(signal_pipe[0], &number, 1) != 1) {
        if (errno != EINTR) return nullptr;
    }
    int sig = number;
    restore_through_own_connection();
    signal(sig, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(sig);
    _exit(128 + sig);  // not reached: the default action ends the process
}

// The connection broke (the server ended it, say): the mode comes back
// through a new one, then Xlib's handler reports it and ends the program.
int restore_on_broken_connection(Display* d) {
    restore_through_own_connection();
    if (previous_io_error_handler) return previous_io_error_handler(d);
    std::exit(1);
}

// Installed with the first change. Signals the program already handles or
// ignores keep their disposition.
void restore_on_signals_and_broken_connection() {
    previous_io_error_handler = XSetIOErrorHandler(restore_on_broken_connection);
    if (pipe2(signal_pipe, O_CLOEXEC) != 0) return;  // not handed on to programs started later
    pthread_t watcher;
    if (pthread_create(&watcher, nullptr, watch_signals, nullptr) != 0) return;
    pthread_detach(watcher);
    for (int sig : ENDING_SIGNALS) {
        struct sigaction old {};
        if (sigaction(sig, nullptr, &old) != 0 || old.sa_handler != SIG_DFL) continue;
        struct sigaction action {};
        action.sa_handler = write_signal_number;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(sig, &action, nullptr);
    }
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
            static bool handlers_installed = false;
            changed_on = d;
            changed_display_name = DisplayString(d);
            start_size = current;
            start_rotation = rotation;
            start_rate = XRRConfigCurrentRate(config);
            if (!handlers_installed) {
                handlers_installed = true;
                std::atexit(restore_display_mode);
                restore_on_signals_and_broken_connection();
            }
        }
        changed = XRRSetScreenConfig(d, config, root, SizeID(wanted), rotation, CurrentTime) == RRSetConfigSuccess;
    }
    XRRFreeScreenConfigInfo(config);
    return changed;
}

void restore_display_mode() {
    if (changed_on) restore_on(changed_on);
}
