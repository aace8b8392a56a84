// gl_window.cpp: the shared GL fixture of the test suites.
#include "tests/support/gl_window.h"

#include <GL/freeglut.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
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

std::vector<Rgba> read_pixels(int x, int y, int w, int h) {
    std::vector<Rgba> pixels(size_t(w) * size_t(h));
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glPopClientAttrib();
    return pixels;
}

PixelDifference compare_pixels(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
    PixelDifference d;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        int most = std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b),
                             std::abs(a[i].a - b[i].a)});
        if (most == 0) continue;
        if (d.pixels++ == 0) d.first = int(i);
        d.largest = std::max(d.largest, most);
    }
    return d;
}
