// The sorting and ranking services on random values, and the CPU cost of
// drawing one frame of the tunnel, a 35-key piano and a rounded box. The
// drawn cases need a display (run under xvfb-run) and wait for the drawing to
// finish; each runs twice, counting the CPU time of the drawing thread, then
// of the whole process (a software GL's rendering threads included).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "frame/window.h"
#include "gfxkit/piano_keyboard.h"
#include "gfxkit/rounded_rect.h"
#include "gfxkit/sorting.h"
#include "gfxkit/tunnel.h"

namespace {

// The generator starts from the same seed on every call, so equal counts give equal values and the
// sort and the ranking are timed on the same input.
std::vector<float> random_values(int64_t count) {
    std::mt19937 random(5);
    std::uniform_real_distribution<float> value(-1000, 1000);
    std::vector<float> values(static_cast<size_t>(count));
    for (float& v : values) v = value(random);
    return values;
}

void BM_SortValues(benchmark::State& state) {
    std::vector<float> values = random_values(state.range(0)), out(values.size());
    for (auto _ : state) {
        sorting.sort_values(values.data(), int32_t(values.size()), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    // Counts values, not calls, so the reported rate can be compared across sizes: 10 iterations
    // over 1000 values make 10000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortValues)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_RankValues(benchmark::State& state) {
    std::vector<float> values = random_values(state.range(0)), sorted(values.size());
    std::vector<int32_t> order(values.size()), rank(values.size());
    for (auto _ : state) {
        sorting.rank_values(values.data(), sorted.data(), order.data(), rank.data(), int32_t(values.size()));
        benchmark::DoNotOptimize(rank.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RankValues)->Arg(10)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Made on the first call and reused after that; the first call needs a current GL context.
uint32_t test_texture() {
    static uint32_t texture = 0;
    if (!texture) {
        static const uint8_t pixels[4][4][3] = {};
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // A row is 4 texels of 3 bytes, 12 in all, which GL's default alignment of 4 would also
        // accept; with 1, other widths stay right too.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, 4, 4, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels);
        // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so without
        // this the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    }
    return texture;
}

// The drawn cases share one window, opened by whichever runs first; the sorting cases never come
// here.
void open_window() {
    static bool open = false;
    if (!open) {
        window_size.open_window(1024, 768, "Glaciball shapes");
        on_reshape(1024, 768);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_DEPTH_TEST);
        open = true;
    }
}

// One frame: clear, draw, wait for GL.
template <typename Draw>
void drawn_frames(benchmark::State& state, const Draw& draw) {
    // Stays ahead of the loop so that opening the window is not timed.
    open_window();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        draw();
        // Without this wait the loop could time little more than the queueing of commands.
        glFinish();
    }
}

void BM_TunnelFrame(benchmark::State& state) {
    float now = 0;
    drawn_frames(state, [&] { draw_tunnel(test_texture(), true, 0, false, now += 16, 0, 0, true); });
}
// The iteration count follows wall time, as the drawing thread may use little CPU while it waits
// in glFinish.
BENCHMARK(BM_TunnelFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TunnelFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_PianoFrame(benchmark::State& state) {
    PianoKeyboard piano{};
    piano.set_up(20, 10, 80, test_texture(), test_texture(), 35);
    piano.x = 50, piano.y = 300, piano.tilt_x = 20;
    int frame = 0;
    drawn_frames(state, [&] {
        // Every fifth frame presses one key, with an index from 1 to 34, so inside the 35 keys:
        // frame 5 presses key 6, frame 35 key 2.
        if (++frame % 5 == 0) piano.press[1 + frame % 34] = PRESS_DOWN;
        piano.draw();
    });
}
BENCHMARK(BM_PianoFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_PianoFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

void BM_RoundedBoxFrame(benchmark::State& state) {
    float angle = 0;
    drawn_frames(state, [&] {
        // The box turns a little each frame, so successive frames differ: angles 1 and 0.5, then 2
        // and 1.
        angle += 1;
        graphics.draw_rounded_box(512, 384, 0, 300, 200, 50, 0.4f, 16, angle, angle / 2, 0, test_texture(),
                                  test_texture());
    });
}
BENCHMARK(BM_RoundedBoxFrame)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RoundedBoxFrame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
