// gl_window.cpp: the shared GL fixture of the test suites.
#include "tests/support/gl_window.h"

#include <GL/freeglut.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>

#include "frame/window.h"

namespace {

// Mesa unloads its driver at exit, before the leak check, so the driver's own
// leftovers would be reported from an unknown module that no suppression can
// name. Pinning the loaded drivers keeps their names in the reports.
int pin_driver(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

}  // namespace

void open_test_window() {
    static bool open = false;
    if (!open) {
        window_size.open_window(1024, 768, "Glaciball test");
        on_reshape(1024, 768);
        dl_iterate_phdr(pin_driver, nullptr);
        open = true;
    }
    clear_test_window();
}

void clear_test_window() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    glDisable(GL_BLEND);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

Rgba read_pixel(int x, int y) {
    Rgba p{};
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &p);
    return p;
}
