// The per-frame input and clock updates, and proof that they allocate nothing.
#include <benchmark/benchmark.h>

#include "bench/allocation_count.h"
#include "frame/input.h"
#include "frame/system_state.h"

static void BM_FrameInputUpdate(benchmark::State& state) {
    long before = allocation_count();
    for (auto _ : state) {
        system_state.update_frame_clock();
        system_state.update_keyboard();
        mouse.update_mouse();
        benchmark::DoNotOptimize(key_counters[0]);
    }
    state.counters["allocations"] = double(allocation_count() - before);
}
BENCHMARK(BM_FrameInputUpdate);

BENCHMARK_MAIN();
