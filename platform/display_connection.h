/// @file
/// display_connection.h: the process's one connection to the X display.
/// (platform: platform/display_connection.cpp) One of the services platform/platform.h lists.
#pragma once
#include <string>

/// One connection to the X display serves the whole process: the first need
/// (the start-up's desktop size) opens it, and every later open of the
/// default display, GLUT's included, gets the same one. A display that
/// refuses for a moment (busy, not yet accepting) is tried again for up to
/// about 2 s, once per process; without DISPLAY nothing is tried.
/// The framework's XOpenDisplay and XCloseDisplay take the place of Xlib's
/// in the whole program: a program's own XOpenDisplay of the default display
/// gets this shared connection (its events come into the queue GLUT reads,
/// and its XCloseDisplay only flushes); separate_display_connection gives a
/// connection of its own. XNextEvent is the framework's too (glut_typing.cpp):
/// it shows GLUT's key presses to the input method, events kept as they are.
bool display_named();        ///< DISPLAY is set and not empty
bool display_reachable();    ///< the connection is open, opening it if need be
void* display_connection();  ///< the X Display of the connection; nullptr without one
/// A connection of its own to the named display, apart from the shared one
/// (for work on another thread, or after the shared one broke); nullptr when
/// the display does not answer. XCloseDisplay closes it.
void* separate_display_connection(const std::string& name);
/// "\<program>: this program needs a graphical display, and DISPLAY is not
/// set." (or "... and DISPLAY=\<name> cannot be opened."), without newline.
std::string no_display_message();
