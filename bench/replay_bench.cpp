// The goal replay's costs. Recording one match frame into the ring alone
// (and the allocations it makes, none); then, side by side in one run in the
// game's 1024 x 768 window with its pictures, the drawn match frame with the
// recording against the same frame without it, and a replay frame (half
// speed, positions in between) against the plain match frame; each frame
// ends with glFinish. Needs a display (run under xvfb-run).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "bench/game_window.h"
#include "bench/match_scene.h"
#include "bench/paired_rounds.h"
#include "frame/system_state.h"
#include "match/match_frame.h"
#include "match/replay_show.h"

namespace {

const int FRAMES = 300;  // a round
const int ROUNDS = 15;

// The recording of a frame of play (a few seconds into a match), the ring full.
void BM_RecordReplayFrame(benchmark::State& state) {
    new_match();
    int frames = 0;
    for (int i = 0; i < 2 * REPLAY_RING_FRAMES; ++i) {
        run_match_logic();
        after_frame(frames);
        record_replay_frame();
    }
    long allocations = allocation_count();
    for (auto _ : state) {
        record_replay_frame();
        benchmark::ClobberMemory();
    }
    state.counters["allocations_per_frame"] = double(allocation_count() - allocations) / double(state.iterations());
    state.counters["ring_bytes"] = double(sizeof replay_ring);
}
BENCHMARK(BM_RecordReplayFrame);

// Range 0: 1 with the recording after each frame.
void BM_MatchFrame(benchmark::State& state) {
    if (!open_game_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    bool recording = state.range(0) == 1;
    new_match();
    int frames = 0;
    RoundTimer timer = start_round();
    for (auto _ : state) {
        run_match_frame();
        if (recording) record_replay_frame();
        glFinish();
        after_frame(frames);
    }
    end_round(timer, recording ? "recording/frame" : "plain/frame", state);
}
BENCHMARK(BM_MatchFrame)->Arg(0)->Arg(1)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

// A replay of 4 s of play, shown over and over.
void BM_ReplayFrame(benchmark::State& state) {
    if (!open_game_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    new_match();
    clear_replay_ring();
    int frames = 0;
    for (int i = 0; i < 200; ++i) {
        run_match_logic();
        after_frame(frames);
        record_replay_frame();
    }
    keep_goal_clip(4);
    start_replay(true);
    system_state.dt = 0.016f;
    RoundTimer timer = start_round();
    for (auto _ : state) {
        run_replay_frame();
        glFinish();
    }
    end_round(timer, "replay/frame", state);
    replay_show.active = false;
}
BENCHMARK(BM_ReplayFrame)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

void print_tables() {
    print_comparisons({{"Match frame with the recording against without", "recording", "plain"},
                       {"Replay frame against a match frame", "replay", "plain"}},
                      {{"drawn, 1024 x 768", "frame"}});
}

}  // namespace

int main(int argc, char** argv) { return run_paired_benchmarks(argc, argv, ROUNDS, print_tables); }
