/// @file
/// system_state.h: the framework's system record: frame clock and keyboard snapshot.
/// Started during static initialisation; run_frame updates the clock, then the
/// keyboard, first thing in every frame. Game code reads dt (seconds), fps and now_ms.
#pragma once
#include <cstdint>

struct SystemState {
    float fps;                    ///< frames per second, re-measured about once a second
    float dt;                     ///< the previous frame's duration in seconds, limited
    uint8_t key_bytes[256];       ///< this frame's keyboard snapshot: bit 7 down, bit 0 toggle
    float tuning_1, tuning_2;     ///< two values nudged by Page Up/Down and Home/End
    float last_fps_time;          ///< now_ms at the last frame-rate measurement
    float prev_time;              ///< now_ms of the previous frame
    int32_t frame_count;          ///< frames since the last frame-rate measurement
    int32_t key_counts[256];      ///< always equal to key_counters
    uint8_t prev_key_bytes[256];  ///< the previous frame's snapshot
    int64_t counter_frequency;    ///< counter ticks per second
    int64_t counter_start;        ///< counter reading when the clock started

    /// (frame: frame/clock.cpp)
    void init_frame_clock();    ///< starts the clock
    void update_frame_clock();  ///< first thing in every frame: now_ms, dt, fps
    double elapsed_ms();        ///< whole milliseconds since the clock started
    /// (frame: frame/input.cpp)
    void init_keyboard();    ///< clears the counters, takes the first snapshot
    void update_keyboard();  ///< once per frame, right after the clock
};

extern SystemState system_state;
extern float now_ms;  ///< milliseconds since the clock started, as of this frame
