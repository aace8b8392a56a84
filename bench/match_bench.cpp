// The cost of one match frame, with and without drawing, with one player and
// with two (the second running the right team's man nearest the ball, no key
// held), and the frame rate of the real match screen. The drawn cases need a
// display (run under xvfb-run).
#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include "bench/game_window.h"
#include "bench/match_scene.h"
#include "frame/input.h"
#include "frame/system_state.h"
#include "frame/window.h"
#include "match/drop_ball.h"
#include "match/keys_plate.h"
#include "match/match_frame.h"
#include "match/match_state.h"
#include "match/phases.h"
#include "match/second_player.h"

namespace {

// The benchmark's argument: 1 player, or 2 (the second on the keys, joined long ago).
void set_players(const benchmark::State& state) {
    reset_second_player();
    if (state.range(0) == 2) second_player = SecondPlayer{true, -1, 5, -1e9f, -1, -1};
}

void BM_MatchFrameLogic(benchmark::State& state) {
    new_match();
    set_players(state);
    int frames = 0;
    for (auto _ : state) {
        run_match_logic();
        after_frame(frames);
        benchmark::DoNotOptimize(ball);
    }
    reset_second_player();
}
BENCHMARK(BM_MatchFrameLogic)->ArgName("players")->Arg(1)->Arg(2);

void BM_MatchFrameDrawn(benchmark::State& state) {
    if (!open_game_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    new_match();
    set_players(state);
    int frames = 0;
    for (auto _ : state) {
        run_match_frame();
        glFinish();  // the drawing itself, not only its submission
        after_frame(frames);
    }
    reset_second_player();
}
BENCHMARK(BM_MatchFrameDrawn)->ArgName("players")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The drop ball's watch alone, as each match frame runs it, on a ball in play
// (it keeps moving, so it is never dropped): its share of BM_MatchFrameLogic.
void BM_DropBallWatch(benchmark::State& state) {
    new_match();
    int frame = 0;
    for (auto _ : state) {
        ball.x = float(100 + (frame * 7) % 800);
        ball.y = 384;
        watch_for_drop_ball();
        ++frame;
        benchmark::DoNotOptimize(drop_ball_watch);
    }
}
BENCHMARK(BM_DropBallWatch);

// The title screen's frame drawn, keys plate included, and the plate alone:
// the plate's share of the title frame.
void BM_TitleFrameDrawn(benchmark::State& state) {
    if (!open_game_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    game_phase = 0;
    for (auto _ : state) {
        draw_title_screen();
        glFinish();
    }
}
BENCHMARK(BM_TitleFrameDrawn)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_KeysPlateDrawn(benchmark::State& state) {
    if (!open_game_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    for (auto _ : state) {
        draw_keys_plate();
        glFinish();
    }
}
BENCHMARK(BM_KeysPlateDrawn)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Whole frames of the program (clock, input, clear, match, buffer swap) as
// its display callback runs them; the rate counter is the frames per second.
void BM_MatchScreenFrames(benchmark::State& state) {
    if (!open_game_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    frame_hooks.draw = run_game_phase;
    new_match();
    for (auto _ : state) {
        on_display();
    }
    frame_hooks.draw = nullptr;
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MatchScreenFrames)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
