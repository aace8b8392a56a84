// native_window_example.cpp: a window of the framework's own, without GLUT,
// running the same frame_hooks as a GLUT program. It draws the test
// triangle and the ball under the pointer; F11 switches full screen, F10 the
// border, Escape or the window's close button quits. Run it from the folder
// that holds Images/.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>

#include "frame/input.h"
#include "frame/window.h"
#include "media/image.h"
#include "media/sprite.h"

namespace {

Image ball;
bool full_screen = false;
bool bordered = true;

void upkeep() {
    if (key_counters[keys::ESCAPE] == 1) std::exit(0);
    if (key_counters[keys::F11] == 1) {
        full_screen = !full_screen;
        native_window.set_fullscreen(full_screen, 0, 0);  // the desktop size, then back
    }
    if (key_counters[keys::F10] == 1) {
        bordered = !bordered;
        native_window.set_border(bordered);
    }
}

void draw() {
    // The projection of the window's present size, a cleared screen and the triangle.
    native_window.set_up_gl();
    // The sprite in the framework's usual coordinates, y upwards, where the mouse counts.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, native_window.surface_width, 0, native_window.surface_height);
    glMatrixMode(GL_MODELVIEW);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    draw_image(ball, float(mouse.x), float(mouse.y), 1, 1, 0);
    glDisable(GL_TEXTURE_2D);
}

}  // namespace

int main() {
    native_window.create_native_window("Native window", 800, 600, 32, false);
    if (!native_window.window) return 1;  // the message box has said why
    native_window.set_up_gl();
    load_image(ball, "Images/Ballon.bmp", true);
    frame_hooks = {upkeep, draw};
    native_window.run(run_frame);
}
