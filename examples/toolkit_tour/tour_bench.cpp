// tour_bench.cpp: toolkit_tour --bench: for each scene, the frames per second
// without the shortest-frame floor (frames drawn back to back, each finished
// by the GL before the next) and the CPU time of one frame at the floor, as
// the tour normally runs. No input arrives: each scene shows its start view.
#include <GL/freeglut.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "examples/toolkit_tour/tour.h"
#include "frame/window.h"

namespace {

using Clock = std::chrono::steady_clock;

const int FREE_FRAMES = 300;
const double FLOOR_SECONDS = 2.0;

void one_frame(bool native) {
    if (native)
        native_window.pump_messages();
    else
        glutMainLoopEvent();
    run_frame();
    if (native)
        native_window.swap_buffers();
    else
        glutSwapBuffers();
    glFinish();
}

// GLUT's event pump would run the tour's own display callback, floor and all.
void no_display() {}

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

}  // namespace

int run_tour_bench(bool native) {
    if (!native) glutDisplayFunc(no_display);
    std::printf("%-16s %14s %22s\n", "scene", "frames/s free", "CPU ms/frame at floor");
    for (int i = 0; i < TOUR_SCENE_COUNT; ++i) {
        show_scene(i);
        for (int k = 0; k < 30; ++k) one_frame(native);  // textures uploaded, caches warm

        Clock::time_point start = Clock::now();
        for (int k = 0; k < FREE_FRAMES; ++k) one_frame(native);
        double free_fps = FREE_FRAMES / seconds_since(start);

        start = Clock::now();
        std::clock_t cpu = std::clock();
        int frames = 0;
        while (seconds_since(start) < FLOOR_SECONDS) {
            one_frame(native);
            hold_min_frame();
            ++frames;
        }
        double cpu_ms = 1000.0 * double(std::clock() - cpu) / CLOCKS_PER_SEC / frames;
        std::printf("%-16s %14.0f %22.2f\n", tour_scenes[i].name, free_fps, cpu_ms);
    }
    return 0;
}
