// counter_clock.cpp: the monotonic tick counter behind the frame clock.
#include "platform/counter_clock.h"

#include <time.h>

namespace {

// Microsecond ticks: fine enough for whole milliseconds, and the frame clock's
// (ticks x 1000) stays far from overflow.
const int64_t MONOTONIC_TICKS_PER_SECOND = 1000000;

int64_t monotonic_now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * MONOTONIC_TICKS_PER_SECOND + ts.tv_nsec / 1000;
}

CounterSource source = monotonic_now;
int64_t frequency = MONOTONIC_TICKS_PER_SECOND;

}  // namespace

int64_t counter_frequency() { return frequency; }

int64_t counter_now() { return source(); }

void set_counter_source(CounterSource now, int64_t ticks_per_second) {
    if (now == nullptr) {
        source = monotonic_now;
        frequency = MONOTONIC_TICKS_PER_SECOND;
    } else {
        source = now;
        frequency = ticks_per_second;
    }
}
