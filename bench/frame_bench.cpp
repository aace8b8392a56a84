// The per-frame input and clock updates, and proof that they allocate nothing;
// the gamepads' update beside the keyboard's, and the decoding of pad events.
#include <benchmark/benchmark.h>
#include <linux/input.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_count.h"
#include "frame/gamepads.h"
#include "frame/input.h"
#include "frame/system_state.h"
#include "platform/platform.h"
#include "tests/support/pad_feed.h"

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

namespace {

// A folder of its own to watch for devices, and pipes to feed pads through.
std::string bench_folder() {
    static std::string folder;
    if (folder.empty()) {
        char name[] = "/tmp/glaciball-pad-bench-XXXXXX";
        folder = mkdtemp(name) ? name : "/tmp";
    }
    return folder;
}

// One frame of a busy pad: a button, both sticks and a trigger change.
std::string busy_frame(int frame) {
    int32_t v = (frame % 2) ? 30000 : -30000;
    return pad_record(EV_KEY, BTN_SOUTH, frame % 2) + pad_record(EV_ABS, ABS_X, v) + pad_record(EV_ABS, ABS_Y, -v) +
           pad_record(EV_ABS, ABS_RX, v) + pad_record(EV_ABS, ABS_RY, v) + pad_record(EV_ABS, ABS_RZ, frame % 256) +
           pad_record(EV_SYN, SYN_REPORT, 0);
}

// Pads fed through pipes, with the devices folder watched.
std::vector<std::unique_ptr<PadFeed>> plug_pads(int count) {
    pads::restart_pads(bench_folder());
    std::vector<std::unique_ptr<PadFeed>> feeds;
    for (int i = 0; i < count; ++i) {
        std::string path = bench_folder() + "/pad" + std::to_string(i);
        unlink(path.c_str());
        feeds.emplace_back(new PadFeed(path));
        pads::open_pad_stream(path);
        feeds.back()->connect(1000);
    }
    update_gamepads();
    return feeds;
}

}  // namespace

// The gamepads' update of a frame beside the keyboard's, timed in turn in the
// same loop: nanoseconds of each and their ratio. Pads: 0 (the folder
// watched, nothing plugged in) or 4, each sending a busy frame.
static void BM_GamepadsBesideKeyboard(benchmark::State& state) {
    int count = int(state.range(0));
    std::vector<std::unique_ptr<PadFeed>> feeds = plug_pads(count);
    std::vector<std::string> frames = {busy_frame(0), busy_frame(1)};
    using Clock = std::chrono::steady_clock;
    double pads_ns = 0, keys_ns = 0;
    long frames_run = 0;
    long before = allocation_count();
    for (auto _ : state) {
        for (auto& feed : feeds) benchmark::DoNotOptimize(feed->send(frames[size_t(frames_run % 2)]));
        Clock::time_point t0 = Clock::now();
        update_gamepads();
        Clock::time_point t1 = Clock::now();
        system_state.update_keyboard();
        Clock::time_point t2 = Clock::now();
        pads_ns += double(std::chrono::duration_cast<std::chrono::nanoseconds>(t1 - t0).count());
        keys_ns += double(std::chrono::duration_cast<std::chrono::nanoseconds>(t2 - t1).count());
        ++frames_run;
        benchmark::DoNotOptimize(gamepads[0].counters[0]);
    }
    state.counters["allocations"] = double(allocation_count() - before);
    state.counters["pads_ns"] = pads_ns / double(frames_run);
    state.counters["keys_ns"] = keys_ns / double(frames_run);
    state.counters["pads/keys"] = pads_ns / keys_ns;
    feeds.clear();
    pads::restart_pads("");
}
BENCHMARK(BM_GamepadsBesideKeyboard)->Arg(0)->Arg(4);

// Decoding alone: a long run of busy frames, records per second.
static void BM_DecodePadEvents(benchmark::State& state) {
    std::string bytes;
    for (int i = 0; i < 1000; ++i) bytes += busy_frame(i);
    pads::PadReport report{};
    pads::start_report(report, pads::STREAM_AXIS_RANGES);
    for (auto _ : state) {
        pads::decode_events(report, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        benchmark::DoNotOptimize(report.axes[0]);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(bytes.size() / sizeof(input_event)));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_DecodePadEvents);

BENCHMARK_MAIN();
