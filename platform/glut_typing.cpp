// glut_typing.cpp: the characters typed in GLUT's window through the X input
// method, as in the native window, so that dead keys and Compose make their
// characters there too. GLUT reads its events with XNextEvent and has no
// input method of its own: this file's XNextEvent takes the place of the X
// library's in the program (as display_connection.cpp does for XOpenDisplay)
// and shows each key press of GLUT's window to the input method before GLUT
// sees it; GLUT still gets every event as the server sent it.
#include <GL/glx.h>
#include <dlfcn.h>

#include "platform/detail/input_method.h"

namespace {

using NextEvent = int (*)(Display*, XEvent*);

NextEvent library_next_event() {
    static NextEvent next = reinterpret_cast<NextEvent>(dlsym(RTLD_NEXT, "XNextEvent"));
    return next;
}

// GLUT's window and its input context, made at the window's first key press
// (a program that never types pays nothing for the input method).
Display* glut_display = nullptr;
Window glut_window = 0;
XIC glut_context = nullptr;
bool context_tried = false;

}  // namespace

void attach_typing_to_glut_window() {
    glut_display = glXGetCurrentDisplay();
    glut_window = glXGetCurrentDrawable();
    glut_context = nullptr;
    context_tried = false;
}

bool glut_typing_through_input_method() { return glut_context != nullptr; }

extern "C" int XNextEvent(Display* display, XEvent* event) {
    NextEvent next = library_next_event();
    if (next == nullptr) return 0;
    int result = next(display, event);
    if (glut_display == nullptr || display != glut_display || event->type != KeyPress ||
        event->xkey.window != glut_window)
        return result;
    if (!context_tried) {
        context_tried = true;
        glut_context = make_input_context(glut_display, glut_window);
    }
    if (glut_context == nullptr) return result;
    // The input method takes a dead key's or Compose sequence's presses (the
    // last one rewritten) and sends what they make as a press of its own.
    XEvent as_sent = *event;
    if (!XFilterEvent(event, None)) type_key_characters(glut_context, event->xkey);
    *event = as_sent;
    return result;
}
