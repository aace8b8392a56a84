// gl_context_switch.cpp: the remembered GLX context made current again.
#include "bench/gl_context_switch.h"

#include <GL/glx.h>

namespace {

// Keeps the current GLX display, drawable and context in shared variables, for a later call to
// bind together again.
Display* display = nullptr;
GLXDrawable drawable = 0;
GLXContext context = nullptr;

}  // namespace

void remember_current_context() {
    display = glXGetCurrentDisplay();
    drawable = glXGetCurrentDrawable();
    context = glXGetCurrentContext();
}

void make_remembered_context_current() {
    // Null before anything is remembered, or if no context was current then: the binding stays as
    // it is.
    if (context != nullptr) glXMakeCurrent(display, drawable, context);
}
