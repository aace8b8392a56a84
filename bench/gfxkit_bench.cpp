// The graphics toolkit's per-frame costs: a pick in a 256 x 256 vertex grid,
// a camera's transform with the viewer's axes, and one tween value; the camera
// and tween work counts its allocations (there must be none). Needs a display
// (run under xvfb-run).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/allocation_count.h"
#include "bench/grid_view.h"
#include "frame/system_state.h"
#include "frame/window.h"
#include "gfxkit/camera.h"
#include "gfxkit/picking.h"
#include "gfxkit/tween.h"
#include "media/sprite.h"
#include "tests/support/strip_grid.h"

namespace {

void open_bench_window() {
    static bool open = false;
    if (!open) {
        window_size.open_window(1024, 768, "gfxkit bench");
        open = true;
    }
}

void BM_PickInStrips256(benchmark::State& state) {
    open_bench_window();
    const int n = 256;
    const StripGrid grid = flat_strip_grid(n, 0.5f);
    Camera3D cam(true, 1);
    look_down_at_grid(cam);
    PickRay ray{};
    int32_t picked = -1;
    for (auto _ : state) {
        picked = ray.pick_in_strips(512, 384, grid.vertices.data(), grid.indices.data(), n, n);
        benchmark::DoNotOptimize(picked);
    }
    state.counters["picked"] = picked;
    state.counters["triangles"] = double(2 * (n - 1) * (n - 1));
}
BENCHMARK(BM_PickInStrips256)->Unit(benchmark::kMicrosecond);

void BM_CameraApplyAndViewBasis(benchmark::State& state) {
    open_bench_window();
    now_ms = 0;
    Camera3D cam(true, 1);
    cam.move_along_view(5, 1000);  // gliding, so the tweens compute their curves
    Basis3 basis{};
    long before = allocation_count();
    for (auto _ : state) {
        now_ms += 0.01f;
        cam.set_perspective(0, 1024.0f / 768, 0.5f, 500);
        cam.apply();
        graphics.view_basis(basis);
        benchmark::DoNotOptimize(basis);
    }
    state.counters["allocations"] = double(allocation_count() - before);
}
BENCHMARK(BM_CameraApplyAndViewBasis)->Unit(benchmark::kMicrosecond);

void BM_TweenValue(benchmark::State& state) {
    float clock = 0;
    Tween t(0, 1000, TWEEN_SINE, &clock, 0);
    t.retarget(10);
    long before = allocation_count();
    for (auto _ : state) {
        clock += 0.001f;
        if (clock > 1000) clock = 0;
        benchmark::DoNotOptimize(t.value());
    }
    state.counters["allocations"] = double(allocation_count() - before);
}
BENCHMARK(BM_TweenValue);

}  // namespace

BENCHMARK_MAIN();
