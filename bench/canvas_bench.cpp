// What the fixed canvas adds to a frame: the same frame (a full-window
// picture, as the title backdrop is) drawn straight into a 1600 x 900 GLUT
// window and through a 1024 x 768 canvas shown scaled, side by side in one
// run, with the framebuffer and with the back-buffer copy. Each frame ends
// with glFinish so that the driver's work is counted. Needs an X display
// of at least 1600 x 900 (xvfb-run -s "-screen 0 1920x1080x24").
#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "frame/canvas.h"
#include "frame/window.h"

namespace {

GLuint backdrop = 0;
int reshaped_width = 0;

void record_reshape(int w, int h) {
    on_reshape(w, h);
    reshaped_width = w;
}

// The 1600 x 900 window and a 512 x 384 picture drawn twice its size.
bool open_window() {
    static bool opened = false;
    if (opened) return true;
    if (!glutGet(GLUT_INIT_STATE)) window_size.open_window(1024, 768, "Canvas benchmark");
    glutReshapeFunc(record_reshape);
    glutReshapeWindow(1600, 900);
    for (int i = 0; i < 200 && reshaped_width != 1600; ++i) glutMainLoopEvent();
    std::vector<unsigned char> pixels(512 * 384 * 3);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(i * 7);
    glGenTextures(1, &backdrop);
    glBindTexture(GL_TEXTURE_2D, backdrop);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 512, 384, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    opened = reshaped_width == 1600;
    return opened;
}

void draw_backdrop() {
    glBindTexture(GL_TEXTURE_2D, backdrop);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(0, 0);
    glTexCoord2f(1, 1);
    glVertex2f(1024, 0);
    glTexCoord2f(1, 0);
    glVertex2f(1024, 768);
    glTexCoord2f(0, 0);
    glVertex2f(0, 768);
    glEnd();
}

double timed_frame_us() {
    auto start = std::chrono::steady_clock::now();
    run_frame();
    glFinish();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Argument 0: the framebuffer; 1: the back-buffer copy. Each iteration is
// one frame without the canvas and one with it.
void BM_FrameWithAndWithoutCanvas(benchmark::State& state) {
    if (!open_window()) {
        state.SkipWithError("no display, or one smaller than 1600 x 900");
        return;
    }
    frame_hooks = {nullptr, draw_backdrop};
    canvas.prefer_copy = state.range(0) == 1;
    double plain_us = 0, canvas_us = 0;
    for (auto _ : state) {
        window_size.use_canvas(0, 0);  // the viewport back to the window
        plain_us += timed_frame_us();
        window_size.use_canvas(1024, 768);
        canvas_us += timed_frame_us();
    }
    double frames = double(state.iterations());
    state.counters["plain_us"] = plain_us / frames;
    state.counters["canvas_us"] = canvas_us / frames;
    state.counters["presentation_us"] = (canvas_us - plain_us) / frames;
    state.counters["ratio"] = canvas_us / plain_us;
    state.SetLabel(canvas.method == CanvasMethod::FRAMEBUFFER ? "framebuffer" : "back-buffer copy");
    // The next run makes its own picture, the way its argument asks.
    window_size.use_canvas(0, 0);
    canvas.method = CanvasMethod::UNCHOSEN;
    canvas.texture = canvas.framebuffer = canvas.depth_buffer = 0;
    frame_hooks = {nullptr, nullptr};
}
BENCHMARK(BM_FrameWithAndWithoutCanvas)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
