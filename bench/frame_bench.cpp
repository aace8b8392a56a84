// The per-frame input and clock updates, and proof that they allocate nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "frame/input.h"
#include "frame/system_state.h"

namespace {
std::atomic<long> allocations{0};
}

// A counting global allocator; GCC cannot tell that these pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

static void BM_FrameInputUpdate(benchmark::State& state) {
    long before = allocations.load();
    for (auto _ : state) {
        system_state.update_frame_clock();
        system_state.update_keyboard();
        mouse.update_mouse();
        benchmark::DoNotOptimize(key_counters[0]);
    }
    state.counters["allocations"] = double(allocations.load() - before);
}
BENCHMARK(BM_FrameInputUpdate);

BENCHMARK_MAIN();
