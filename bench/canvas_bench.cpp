// What the fixed canvas costs the game's frame: the game's match frame
// (run_frame with its match drawn, as its display callback runs it) on the
// 1024 x 768 canvas through the viewport path and through the off-screen
// picture, and without the canvas, against the hand-written match scene
// (bench/plain_scene.cpp) letterboxed with glViewport and an orthographic
// projection alone; in the game's own 1024 x 768 window, in a 1600 x 900
// window and full screen on a 1920 x 1200 display, all in one window, rounds
// interleaved at random. Each frame is swapped, finished (glFinish) and held
// to the 16 ms floor; the CPU time is the whole process's, the software
// rasteriser's threads counted (Mesa's llvmpipe is asked to draw on the
// main thread, LP_NUM_THREADS=0, unless the environment says otherwise:
// its worker threads' waiting would count as well). Needs a 1920 x 1200 display:
//   xvfb-run -a -s "-screen 0 1920x1200x24" build/bench/canvas_bench
#include <GL/freeglut.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench/paired_rounds.h"
#include "bench/plain_scene.h"
#include "frame/canvas.h"
#include "frame/system_state.h"
#include "frame/window.h"
#include "game/start_up.h"
#include "match/match_state.h"
#include "match/phases.h"

namespace {

const int FRAMES = 40;  // a round, about two thirds of a second at the floor
const int ROUNDS = 15;
const auto FLOOR = std::chrono::microseconds(16000);

// Where the window is: its size, and whether it is full screen.
struct Place {
    const char* name;
    int width, height;
    bool full_screen;
};
const Place PLACES[] = {
    {"1024x768", 1024, 768, false}, {"1600x900", 1600, 900, false}, {"1920x1200", 1920, 1200, true}};

int reshaped_width = 0, reshaped_height = 0;

void record_reshape(int w, int h) {
    on_reshape(w, h);
    reshaped_width = w;
    reshaped_height = h;
}

// The game's window with its pictures and fonts, and the hand-written
// scene's own, opened once; the frames are run here, not by GLUT.
bool open_window() {
    static bool opened = false, failed = false;
    if (opened || failed) return opened;
    failed = chdir(GLACIBALL_SOURCE_DIR) != 0;
    if (failed) return false;
    window_size.open_window(1024, 768, "Programme vierge");
    glutReshapeFunc(record_reshape);
    glutDisplayFunc([] {});
    load_game_assets();
    load_plain_scene();
    start_match();
    game_phase = 1;
    opened = true;
    return true;
}

// The window in its place; false when it never got there.
bool move_to(const Place& p) {
    if (reshaped_width == p.width && reshaped_height == p.height && window_size.full_screen() == p.full_screen)
        return true;
    window_size.set_full_screen(p.full_screen);
    // Leaving full screen puts back the window's former size, which may come
    // after the size asked for: asked again until it holds.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int i = 0;
         (reshaped_width != p.width || reshaped_height != p.height) && std::chrono::steady_clock::now() < give_up;
         ++i) {
        if (!p.full_screen && i % 100 == 0) glutReshapeWindow(p.width, p.height);
        glutMainLoopEvent();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (reshaped_width == p.width && reshaped_height == p.height) return true;
    std::fprintf(stderr, "the window is %d x %d, not %d x %d\n", reshaped_width, reshaped_height, p.width, p.height);
    return false;
}

// The game's frame: goals are put back on the centre spot as the phase dispatch would.
void game_frame() {
    run_frame();
    if (game_phase == 3 || game_phase == 4) handle_goal();
    game_phase = 1;
}

// Range 0: the place. Ways: "viewport", "picture" (the game on either
// canvas path), "plain" (the game without the canvas), "hand".
void run_round(benchmark::State& state, const std::string& way) {
    const Place& place = PLACES[state.range(0)];
    if (!open_window() || !move_to(place)) {
        state.SkipWithError("no display of 1920 x 1200, or no source folder");
        return;
    }
    if (way == "plain")
        window_size.use_canvas(0, 0);
    else
        window_size.use_canvas(1024, 768, way == "viewport" ? CanvasPath::VIEWPORT : CanvasPath::PICTURE);
    // Each way starts from the state the window had before its first frame.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    bool hand = way == "hand";
    if (hand) {
        place_plain_scene(place.width, place.height);
    } else {
        record_reshape(place.width, place.height);
        frame_hooks = {nullptr, run_game_phase};
    }
    system_state.dt = 0.02f;
    RoundTimer timer = start_round(true);
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (hand)
            draw_plain_scene();
        else
            game_frame();
        glutSwapBuffers();
        glFinish();
        std::this_thread::sleep_until(start + FLOOR);
    }
    end_round(timer, way + "/" + place.name, state);
    frame_hooks = {nullptr, nullptr};
    glPopAttrib();
}

void BM_GameOnTheViewportPath(benchmark::State& state) { run_round(state, "viewport"); }
void BM_GameOnThePicturePath(benchmark::State& state) { run_round(state, "picture"); }
void BM_GameWithoutTheCanvas(benchmark::State& state) { run_round(state, "plain"); }
void BM_HandWrittenScene(benchmark::State& state) { run_round(state, "hand"); }

BENCHMARK(BM_GameOnTheViewportPath)->DenseRange(0, 2)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameOnThePicturePath)->DenseRange(0, 2)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameWithoutTheCanvas)->Arg(0)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandWrittenScene)->DenseRange(0, 2)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

void print_tables() {
    std::vector<CaseKey> cases;
    for (const Place& p : PLACES)
        cases.push_back({std::string(p.name) + (p.full_screen ? " full screen" : " window"), p.name});
    print_comparisons({{"The game on the canvas's viewport path against the hand-written scene", "viewport", "hand"},
                       {"The game on the canvas's viewport path against the game without it", "viewport", "plain"},
                       {"The game through the canvas's picture against the hand-written scene", "picture", "hand"},
                       {"The game without the canvas against the hand-written scene", "plain", "hand"}},
                      cases);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "0", 0);
    return run_paired_benchmarks(argc, argv, ROUNDS, print_tables);
}
