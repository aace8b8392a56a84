// display_connection.cpp: the process's one connection to the X display.
// Start-up opens it to read the desktop size and keeps it; every later open
// of the default display (GLUT's among them) gets that same connection,
// because this file's XOpenDisplay takes the place of the X library's in
// the program. A display that refuses for a moment is tried again.
#include "platform/display_connection.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <errno.h>  // program_invocation_short_name
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

const long RETRY_BUDGET_MS = 2000;  // a display still refusing after this is given up
const long LONGEST_PAUSE_MS = 250;

using OpenDisplay = Display* (*)(const char*);
using CloseDisplay = int (*)(Display*);

// The X library's own functions, behind the ones below.
OpenDisplay library_open() {
    static OpenDisplay open = reinterpret_cast<OpenDisplay>(dlsym(RTLD_NEXT, "XOpenDisplay"));
    return open;
}

CloseDisplay library_close() {
    static CloseDisplay close = reinterpret_cast<CloseDisplay>(dlsym(RTLD_NEXT, "XCloseDisplay"));
    return close;
}

// The shared connection, the process that opened it and the DISPLAY it was
// opened for: a forked child must not talk over its parent's socket, and a
// program that points DISPLAY elsewhere means the new display, so either
// gets a connection of its own (the old one is left to whoever holds it).
Display* shared = nullptr;
pid_t shared_owner = 0;
// A function's static: static initialisation elsewhere asks for the connection.
std::string& shared_name() {
    static std::string name;
    return name;
}
bool shared_refused = false;  // this process tried and the display never answered

long now_ms() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return long(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A busy server refuses connections (its client slots full) or is not yet
// accepting; both pass, so the open is tried again with growing pauses.
Display* open_with_retry(const char* name) {
    OpenDisplay open = library_open();
    if (open == nullptr) return nullptr;
    long start = now_ms();
    long pause = 10;
    for (;;) {
        if (Display* display = open(name)) return display;
        long spent = now_ms() - start;
        if (spent >= RETRY_BUDGET_MS) return nullptr;
        if (pause > RETRY_BUDGET_MS - spent) pause = RETRY_BUDGET_MS - spent;
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        pause = pause * 2 < LONGEST_PAUSE_MS ? pause * 2 : LONGEST_PAUSE_MS;
    }
}

Display* shared_connection() {
    const char* named = std::getenv("DISPLAY");
    std::string name = named != nullptr ? named : "";
    if (shared_owner != getpid() || shared_name() != name) {
        shared = nullptr;
        shared_refused = false;
        shared_owner = getpid();
        shared_name() = name;
    }
    if (shared == nullptr && !shared_refused && display_named()) {
        shared = open_with_retry(nullptr);
        shared_refused = shared == nullptr;
    }
    return shared;
}

}  // namespace

bool display_named() {
    const char* name = std::getenv("DISPLAY");
    return name != nullptr && *name != '\0';
}

bool display_reachable() { return shared_connection() != nullptr; }

void* display_connection() { return shared_connection(); }

void* separate_display_connection(const std::string& name) { return open_with_retry(name.c_str()); }

std::string no_display_message() {
    std::string text = std::string(program_invocation_short_name) + ": this program needs a graphical display, and ";
    if (!display_named()) return text + "DISPLAY is not set.";
    return text + "DISPLAY=" + std::getenv("DISPLAY") + " cannot be opened.";
}

// The default display (no name, an empty one, or DISPLAY's own, which GLUT
// passes) is the shared connection; another display named by the caller
// gets a connection of its own, retried alike.
extern "C" Display* XOpenDisplay(const char* name) {
    const char* named = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0' || (named != nullptr && std::strcmp(name, named) == 0))
        return shared_connection();
    return open_with_retry(name);
}

// The shared connection stays open until the process ends, whoever else
// had it; only what they asked is sent.
extern "C" int XCloseDisplay(Display* display) {
    if (display != nullptr && display == shared && shared_owner == getpid()) return XSync(display, False);
    CloseDisplay close = library_close();
    return close != nullptr ? close(display) : 0;
}
