// window.cpp: GLUT window set-up, reshape, and the frame loop.
#include "frame/window.h"

#include <GL/freeglut.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "frame/canvas.h"
#include "frame/gamepads.h"
#include "frame/input.h"
#include "frame/system_state.h"
#include "frame/utils.h"
#include "platform/display_connection.h"
#include "platform/keyboard_snapshot.h"
#include "platform/terminal_text.h"

WindowSize window_size;
NativeWindow native_window;
FrameHooks frame_hooks;

namespace {

// Game steps are truncated to whole pixels, so much shorter frames (hundreds a
// second without a synchronised swap) would leave slow movements at zero.
const double MIN_FRAME_MS = 16;

bool glut_window_open = false;

}  // namespace

void WindowSize::open_window(int w, int h, const std::string& title) {
    // GLUT gets the connection that start-up opened (or its retried open);
    // without one it would end with a message of its own.
    if (!display_reachable()) {
        write_error_line(no_display_message());
        std::exit(1);
    }
    int argc = 1;
    char name[] = "myprogram";
    char* argv[] = {name, nullptr};
    end_uncaught_exceptions_as_fatal();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(w, h);
    glutCreateWindow(title.c_str());
    width = w;
    height = h;
    native_window.surface_width = float(w);
    native_window.surface_height = float(h);
    canvas.set_window_size(w, h);
    glut_window_open = true;
    glutMouseFunc(on_mouse_button);
    glutMotionFunc(on_mouse_motion);
    glutPassiveMotionFunc(on_mouse_motion);
    glutReshapeFunc(on_reshape);
    glutDisplayFunc(on_display);
    attach_keyboard_to_window();
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
}

void WindowSize::run_main_loop() { glutMainLoop(); }

void WindowSize::set_full_screen(bool on) {
    if (!glut_window_open || on == full_screen()) return;
    if (on)
        glutFullScreen();
    else
        glutLeaveFullScreen();
}

bool WindowSize::full_screen() const { return glut_window_open && glutGet(GLUT_FULL_SCREEN) != 0; }

void WindowSize::use_canvas(int w, int h, CanvasPath path) {
    canvas.width = w;
    canvas.height = h;
    canvas.choose_path(path);
    // With a window open, its present size; later sizes come as it changes.
    if (glut_window_open)
        canvas.fit_viewport(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
    else if (native_window.window)
        canvas.fit_viewport(int(native_window.surface_width), int(native_window.surface_height));
}

void on_reshape(int w, int h) {
    canvas.fit_viewport(w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The stored logical size, not the new one: a resized window stretches the picture.
    gluOrtho2D(0, window_size.width, 0, window_size.height);
}

void run_frame() {
    system_state.update_frame_clock();
    system_state.update_keyboard();
    mouse.update_mouse();
    update_gamepads();
    if (frame_hooks.upkeep) frame_hooks.upkeep();
    canvas.begin_frame();
    canvas.clear_frame();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (frame_hooks.draw) frame_hooks.draw();
    canvas.present();
}

void hold_min_frame() {
    double spent = system_state.elapsed_ms() - double(now_ms);
    if (spent < MIN_FRAME_MS)
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(MIN_FRAME_MS - spent));
}

void on_display() {
    run_frame();
    glutSwapBuffers();
    hold_min_frame();
    glutPostRedisplay();
}
