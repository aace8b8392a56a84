// What the keys plate costs the title screen's frame: the game's title frame
// (run_frame with the title drawn, as its display callback runs it) with the
// plate written through the large font's glyph atlas, as it is from the
// second title frame on, and through the display lists, as the first title
// frame writes it, and without the plate, as the title was before it had one;
// against the hand-written title screen
// (bench/plain_title_scene.cpp) with its plate and without one. In the game's
// 1024 x 768 window, the ways taking turns frame by frame within each round;
// each frame is swapped, finished (glFinish) and held to the 16 ms floor. The
// CPU time is the whole process's, with Mesa's llvmpipe asked to draw on the
// main thread (LP_NUM_THREADS=0) unless the environment says otherwise.
// Needs a display (run under xvfb-run).
#include <GL/freeglut.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "bench/game_window.h"
#include "bench/paired_rounds.h"
#include "bench/plain_title_scene.h"
#include "frame/system_state.h"
#include "frame/window.h"
#include "match/keys_plate.h"
#include "match/phases.h"

namespace {

const int FRAMES = 20;  // a round: this many frames of each way, about 1.3 s at the floor
const int ROUNDS = 15;
const auto FLOOR = std::chrono::microseconds(16000);

// The game's title screen without the keys plate.
void draw_title_without_plate() {
    draw_title_texts();
    draw_title_menu();
    handle_menu_keys();
}

enum class Way { ATLAS, LISTS, NO_PLATE, HAND, BARE };
struct NamedWay {
    Way way;
    const char* name;
};
const NamedWay IN_TURN[] = {
    {Way::ATLAS, "atlas"}, {Way::HAND, "hand"}, {Way::LISTS, "lists"}, {Way::BARE, "bare"}, {Way::NO_PLATE, "none"}};
const int WAYS = sizeof IN_TURN / sizeof IN_TURN[0];

bool open_window() {
    static bool opened = false;
    if (opened) return true;
    if (!open_game_window()) return false;
    load_plain_title();
    game_phase = 0;
    opened = true;
    return true;
}

// One frame of the way, swapped and finished: its CPU and wall seconds, then the rest of the floor.
void timed_frame(Way way, double& cpu, double& wall) {
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // The plate's first drawing is the one through the display lists.
    if (way == Way::LISTS) keys_plate_drawn = false;
    if (way == Way::ATLAS || way == Way::LISTS) frame_hooks = {nullptr, run_game_phase};
    if (way == Way::NO_PLATE) frame_hooks = {nullptr, draw_title_without_plate};
    timed_floor_frame(
        [way] {
            if (way == Way::HAND)
                draw_plain_title();
            else if (way == Way::BARE)
                draw_plain_title_without_plate();
            else
                run_frame();
            glutSwapBuffers();
            glFinish();
        },
        cpu, wall, FLOOR);
    frame_hooks = {nullptr, nullptr};
    glPopAttrib();
}

// Each iteration is one frame of every way in turn, so that the ways share
// the machine's load frame by frame.
void BM_TitleFramesInTurn(benchmark::State& state) {
    if (!open_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    system_state.dt = 0.02f;
    double unused_cpu = 0, unused_wall = 0;
    keys_plate_drawn = true;  // the atlas is built before the first round
    timed_frame(Way::ATLAS, unused_cpu, unused_wall);
    double cpu[WAYS] = {}, wall[WAYS] = {};
    for (auto _ : state)
        for (int w = 0; w < WAYS; ++w) timed_frame(IN_TURN[w].way, cpu[w], wall[w]);
    double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    for (int w = 0; w < WAYS; ++w)
        record_round(std::string(IN_TURN[w].name) + "/1024x768", cpu[w] * 1e6 / frames, wall[w] * 1e6 / frames);
}

BENCHMARK(BM_TitleFramesInTurn)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

void print_tables() {
    print_comparisons(
        {{"The game's title frame, plate through the glyph atlas, against the hand-written title", "atlas", "hand"},
         {"The same against the game's title without the keys plate", "atlas", "none"},
         {"The game's title without the plate against the hand-written one", "none", "bare"},
         {"The plate through the glyph atlas against through the display lists", "atlas", "lists"},
         {"The hand-written title with its plate against without it", "hand", "bare"}},
        {{"1024 x 768 window", "1024x768"}});
}

}  // namespace

int main(int argc, char** argv) {
    setenv("LP_NUM_THREADS", "0", 0);
    return run_paired_benchmarks(argc, argv, ROUNDS, print_tables);
}
