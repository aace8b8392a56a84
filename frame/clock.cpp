// clock.cpp: the frame clock: dt and fps from a monotonic counter.
#include "frame/system_state.h"
#include "platform/counter_clock.h"

SystemState system_state;
float now_ms = 0;

double SystemState::elapsed_ms() {
    int64_t reading = counter_now();
    return double(((reading - counter_start) * 1000) / counter_frequency);
}

void SystemState::init_frame_clock() {
    counter_frequency = ::counter_frequency();
    counter_start = counter_now();
    fps = 30.0f;
    now_ms = 0;
    dt = 0.03f;
    last_fps_time = 0;
    frame_count = 0;
}

void SystemState::update_frame_clock() {
    prev_time = now_ms;
    now_ms = float(elapsed_ms());
    frame_count += 1;
    double t = elapsed_ms();
    if (t - double(last_fps_time) >= 1000) {
        // The frame's first reading, not t, measures the interval.
        fps = float(frame_count / ((double(now_ms) - double(last_fps_time)) / 1000));
        last_fps_time = float(elapsed_ms());
        frame_count = 0;
    }
    double step = (double(now_ms) - double(prev_time)) / 1000;
    if (step <= 0) {
        dt = 0.01f;  // two frames within the same millisecond
    } else if (step >= 0.1) {
        dt = 0.1f;
    } else {
        dt = float(step);
    }
}
