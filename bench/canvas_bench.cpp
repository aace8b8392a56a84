// What the fixed canvas costs the game's frame: the game's match frame
// (run_frame with its match drawn, as its display callback runs it) on the
// 1024 x 768 canvas through the viewport path and through the off-screen
// picture, and without the canvas, against the hand-written match scene
// (bench/plain_scene.cpp) letterboxed with glViewport and an orthographic
// projection alone; in the game's own 1024 x 768 window, in a 1600 x 900
// window and full screen on a 1920 x 1200 display, all in one window: the
// ways take turns frame by frame within each round, the places' rounds
// interleaved at random. Each frame is swapped, finished (glFinish) and held
// to the 16 ms floor; the CPU time is the whole process's, the software
// rasteriser's threads counted (Mesa's llvmpipe is asked to draw on the
// main thread, LP_NUM_THREADS=0, unless the environment says otherwise:
// its worker threads' waiting would count as well). Needs a 1920 x 1200 display:
//   xvfb-run -a -s "-screen 0 1920x1200x24" build/bench/canvas_bench
#include <GL/freeglut.h>
#include <unistd.h>

#include <algorithm>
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

const int FRAMES = 20;  // a round: this many frames of each way, about 1.3 s at the floor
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

// One way of drawing the frame: the game on either canvas path or without
// the canvas, or the hand-written scene.
enum class Way { VIEWPORT, PICTURE, PLAIN, HAND };
// The ways in the order they take turns; the game without the canvas last,
// as it runs only in its own window.
struct NamedWay {
    Way way;
    const char* name;
};
const NamedWay IN_TURN[] = {
    {Way::VIEWPORT, "viewport"}, {Way::HAND, "hand"}, {Way::PICTURE, "picture"}, {Way::PLAIN, "plain"}};

// One frame of the way, swapped and finished: its CPU and wall seconds,
// then the rest of the floor. Each way starts from the state the window
// had before its first frame.
void timed_frame(Way way, const Place& place, double& cpu, double& wall) {
    if (way == Way::PLAIN)
        window_size.use_canvas(0, 0);
    else if (way != Way::HAND)
        window_size.use_canvas(1024, 768, way == Way::VIEWPORT ? CanvasPath::VIEWPORT : CanvasPath::PICTURE);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    if (way == Way::HAND) {
        place_plain_scene(place.width, place.height);
    } else {
        record_reshape(place.width, place.height);
        frame_hooks = {nullptr, run_game_phase};
    }
    timed_floor_frame(
        [way] {
            if (way == Way::HAND)
                draw_plain_scene();
            else
                game_frame();
            glutSwapBuffers();
            glFinish();
        },
        cpu, wall, FLOOR);
    frame_hooks = {nullptr, nullptr};
    glPopAttrib();
}

// Range 0: the place. Each iteration is one frame of every way in turn
// (the game without the canvas only in its own window), so that the ways
// share the machine's load frame by frame.
void BM_FramesInTurn(benchmark::State& state) {
    const Place& place = PLACES[state.range(0)];
    if (!open_window() || !move_to(place)) {
        state.SkipWithError("no display of 1920 x 1200, or no source folder");
        return;
    }
    system_state.dt = 0.02f;
    const size_t ways = state.range(0) == 0 ? 4 : 3;
    double cpu[4] = {}, wall[4] = {};
    for (auto _ : state)
        for (size_t w = 0; w < ways; ++w) timed_frame(IN_TURN[w].way, place, cpu[w], wall[w]);
    double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    for (size_t w = 0; w < ways; ++w)
        record_round(std::string(IN_TURN[w].name) + "/" + place.name, cpu[w] * 1e6 / frames, wall[w] * 1e6 / frames);
    window_size.use_canvas(0, 0);
}

BENCHMARK(BM_FramesInTurn)->DenseRange(0, 2)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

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
