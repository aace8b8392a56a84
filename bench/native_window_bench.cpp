// The native window's message pump when no event is pending, the cost it
// adds to every frame of the run loop. Needs an X display (xvfb-run).
#include <benchmark/benchmark.h>

#include "frame/window.h"

namespace {

bool open_window() {
    static bool opened = false;
    if (!opened) {
        native_window.create_native_window("Pump benchmark", 320, 240, 32, false);
        native_window.pump_messages();  // the events of the creation
        opened = native_window.window != 0;
    }
    return opened;
}

void BM_PumpWithNoPendingEvent(benchmark::State& state) {
    if (!open_window()) {
        state.SkipWithError("no display");
        return;
    }
    int dispatched = 0;
    for (auto _ : state) dispatched += native_window.pump_messages();
    state.counters["dispatched"] = dispatched;
}
BENCHMARK(BM_PumpWithNoPendingEvent);

}  // namespace

BENCHMARK_MAIN();
