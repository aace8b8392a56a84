// gl_functions.cpp: entry points of GL extensions, looked up by name.
#include "platform/gl_functions.h"

#include <GL/glx.h>

void* gl_function(const char* name) {
    return reinterpret_cast<void*>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}
