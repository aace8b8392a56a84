// gl_window.cpp: the shared GL fixture of the test suites.
#include "tests/support/gl_window.h"

#include <GL/freeglut.h>

#include "frame/window.h"

void open_test_window() {
    static bool open = false;
    if (!open) {
        window_size.open_window(1024, 768, "Glaciball test");
        on_reshape(1024, 768);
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
