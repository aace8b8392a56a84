/// @file
/// counter_clock.h: the monotonic tick counter that the frame clock reads.
/// (platform: platform/counter_clock.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstdint>

/// A monotonic tick counter, read by the frame clock.
int64_t counter_frequency();  ///< ticks per second
int64_t counter_now();        ///< ticks since an arbitrary origin
/// Replaces the time source (for tests); nullptr restores the monotonic clock.
using CounterSource = int64_t (*)();
void set_counter_source(CounterSource now, int64_t ticks_per_second);
