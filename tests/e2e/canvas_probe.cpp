// canvas_probe.cpp: a framework program for the canvas tests. Arguments:
// "glut" or "native" (which window), and "canvas" to opt into a 1024 x 768
// canvas drawn through its off-screen picture, or "viewport" into one scaled
// by the viewport. It draws its 1024 x 768 area green with a red 100 x 100 square in
// the lower-left corner and a white "X" at (500, 400); F11 switches full
// screen, a left click writes "click x y" (the mouse fields) to standard
// error, Escape quits. Run it from the folder that holds Images/.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/input.h"
#include "frame/window.h"
#include "media/font.h"

namespace {

bool native = false;
bool full_screen = false;

void upkeep() {
    if (key_counters[keys::ESCAPE] == 1) std::exit(0);
    if (key_counters[keys::F11] == 1) {
        full_screen = !full_screen;
        if (native)
            native_window.set_fullscreen(full_screen, 0, 0);
        else
            window_size.set_full_screen(full_screen);
    }
    if (mouse.left_count == 1) {
        std::fprintf(stderr, "click %d %d\n", mouse.x, mouse.y);
        std::fflush(stderr);
    }
}

void draw() {
    if (native) {  // the native window leaves the projection to the program
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluOrtho2D(0, 1024, 0, 768);
        glMatrixMode(GL_MODELVIEW);
    }
    glDisable(GL_TEXTURE_2D);
    glColor3f(0, 1, 0);
    glRecti(0, 0, 1024, 768);
    glColor3f(1, 0, 0);
    glRecti(0, 0, 100, 100);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    draw_text(small_font, 500, 400, "X", 1.0f);
}

}  // namespace

int main(int argc, char** argv) {
    bool use_canvas = false;
    CanvasPath path = CanvasPath::PICTURE;
    for (int i = 1; i < argc; ++i) {
        native = native || std::strcmp(argv[i], "native") == 0;
        use_canvas = use_canvas || std::strcmp(argv[i], "canvas") == 0 || std::strcmp(argv[i], "viewport") == 0;
        if (std::strcmp(argv[i], "viewport") == 0) path = CanvasPath::VIEWPORT;
    }
    if (native) {
        native_window.create_native_window("Canvas probe", 1024, 768, 32, false);
        if (!native_window.window) return 1;
        native_window.set_up_gl();
        glDisable(GL_DEPTH_TEST);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    } else {
        window_size.open_window(1024, 768, "Canvas probe");
    }
    if (use_canvas) window_size.use_canvas(1024, 768, path);
    create_font(small_font, "Images/KG.ttf", 40);
    frame_hooks = {upkeep, draw};
    if (native) native_window.run(run_frame);
    window_size.run_main_loop();
    return 1;
}
