// The toolkit's ranking and strip picking against the plain code a programmer
// would write instead, in one run: a std::stable_sort index ranking, and a
// Moller-Trumbore loop over the same strips and ray. Both sides run in rounds
// interleaved at random (this machine is noisy); the tables give the medians
// and the median of the per-round ratios. Picking needs a display (run under
// xvfb-run).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "bench/grid_view.h"
#include "bench/paired_rounds.h"
#include "frame/system_state.h"
#include "frame/window.h"
#include "gfxkit/camera.h"
#include "gfxkit/picking.h"
#include "gfxkit/sorting.h"
#include "tests/support/strip_grid.h"

namespace {

const int ROUNDS = 15;
const int RANK_SIZES[] = {10, 1000, 10000, 100000};
const int PICK_SIZES[] = {16, 64, 256, 512};  // vertices a side

struct Values {
    std::vector<float> values, sorted;
    std::vector<int32_t> order, rank;
    explicit Values(int n) : values(size_t(n)), sorted(size_t(n)), order(size_t(n)), rank(size_t(n)) {
        std::mt19937 random(static_cast<uint32_t>(n));
        for (float& v : values) v = std::uniform_real_distribution<float>(-1000, 1000)(random);
    }
};

void rank_ours(benchmark::State& state, int n) {
    Values v(n);
    RoundTimer timer = start_round();
    for (auto _ : state) {
        sorting.rank_values(v.values.data(), v.sorted.data(), v.order.data(), v.rank.data(), n);
        benchmark::DoNotOptimize(v.rank[0]);
    }
    end_round(timer, "rank/" + std::to_string(n), state);
}

void rank_peer(benchmark::State& state, int n) {
    Values v(n);
    RoundTimer timer = start_round();
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) v.order[size_t(i)] = i;
        std::stable_sort(v.order.begin(), v.order.end(), [&v](int32_t a, int32_t b) {
            float x = v.values[size_t(a)], y = v.values[size_t(b)];
            if (std::isnan(x)) return false;
            if (std::isnan(y)) return true;
            return x < y;
        });
        for (int j = 0; j < n; ++j) {
            v.sorted[size_t(j)] = v.values[size_t(v.order[size_t(j)])];
            v.rank[size_t(v.order[size_t(j)])] = j;
        }
        benchmark::DoNotOptimize(v.rank[0]);
    }
    end_round(timer, "stable_sort/" + std::to_string(n), state);
}

struct V {
    float x, y, z;
};

// The plain loop: the same ray cast, then one function body per triangle.
int32_t plain_pick(PickRay& ray, const std::vector<V>& v, const std::vector<int32_t>& ix, int n) {
    static_cast<void>(ray.cast(512, 384));  // the same cast as the pick, whatever it answers
    const V o{ray.origin.x, ray.origin.y, ray.origin.z}, d{ray.direction.x, ray.direction.y, ray.direction.z};
    int32_t best = -1;
    float best_d = 0;
    for (int r = 0; r + 1 < n; ++r)
        for (int j = 0; j + 2 < 2 * n; ++j) {
            int at = r * 2 * n + j;
            const V &p = v[size_t(ix[size_t(at)])], &q = v[size_t(ix[size_t(at + 1)])],
                    &w = v[size_t(ix[size_t(at + 2)])];
            float e1x = q.x - p.x, e1y = q.y - p.y, e1z = q.z - p.z;
            float e2x = w.x - p.x, e2y = w.y - p.y, e2z = w.z - p.z;
            float hx = d.y * e2z - d.z * e2y, hy = d.z * e2x - d.x * e2z, hz = d.x * e2y - d.y * e2x;
            float det = e1x * hx + e1y * hy + e1z * hz;
            if (-0.00001f < det && det < 0.00001f) continue;
            float inv = 1 / det;
            float sx = o.x - p.x, sy = o.y - p.y, sz = o.z - p.z;
            float u = (sx * hx + sy * hy + sz * hz) * inv;
            if (u < 0 || u > 1) continue;
            float qx = sy * e1z - sz * e1y, qy = sz * e1x - sx * e1z, qz = sx * e1y - sy * e1x;
            float t = (d.x * qx + d.y * qy + d.z * qz) * inv;
            if (t < 0 || u + t > 1) continue;
            float dx = p.x - o.x, dy = p.y - o.y, dz = p.z - o.z;
            float dd = dx * dx + dy * dy + dz * dz;
            if (best_d == 0 || best_d > dd) {
                best = at;
                best_d = dd;
            }
        }
    return best;
}

// The window and the viewer above the grids, once.
void open_view() {
    static bool open = false;
    if (open) return;
    window_size.open_window(1024, 768, "rank and pick peers");
    now_ms = 0;
    Camera3D cam(true, 1);
    look_down_at_grid(cam);
    open = true;
}

// The grid of n x n vertices, and its vertices as the plain loop keeps them.
struct Grids {
    StripGrid grid;
    std::vector<V> plain;
    explicit Grids(int n) : grid(flat_strip_grid(n, 128.0f / float(n))) {
        for (const Vec3& p : grid.vertices) plain.push_back({p.x, p.y, p.z});
    }
};

void pick_ours(benchmark::State& state, int n) {
    open_view();
    Grids g(n);
    PickRay ours{}, peer{};
    if (ours.pick_in_strips(512, 384, g.grid.vertices.data(), g.grid.indices.data(), n, n) !=
        plain_pick(peer, g.plain, g.grid.indices, n))
        state.SkipWithError("the two loops disagree");
    RoundTimer timer = start_round();
    for (auto _ : state)
        benchmark::DoNotOptimize(ours.pick_in_strips(512, 384, g.grid.vertices.data(), g.grid.indices.data(), n, n));
    end_round(timer, "pick/" + std::to_string(n), state);
    state.counters["triangles"] = double(2 * (n - 1) * (n - 1));
}

void pick_peer(benchmark::State& state, int n) {
    open_view();
    Grids g(n);
    PickRay peer{};
    RoundTimer timer = start_round();
    for (auto _ : state) benchmark::DoNotOptimize(plain_pick(peer, g.plain, g.grid.indices, n));
    end_round(timer, "plain-pick/" + std::to_string(n), state);
}

void print_tables() {
    std::vector<CaseKey> ranks, picks;
    for (int n : RANK_SIZES) ranks.push_back({std::to_string(n) + " values", std::to_string(n)});
    for (int n : PICK_SIZES) picks.push_back({std::to_string(2 * (n - 1) * (n - 1)) + " triangles", std::to_string(n)});
    print_comparisons({{"rank_values against a std::stable_sort index ranking", "rank", "stable_sort"}}, ranks);
    print_comparisons({{"pick_in_strips against the plain Moller-Trumbore loop", "pick", "plain-pick"}}, picks);
}

}  // namespace

int main(int argc, char** argv) {
    // As many calls a round as before: 200000 values ranked, 2000000 vertices searched.
    for (int n : RANK_SIZES) {
        auto repeats = benchmark::IterationCount(std::max(1, 200000 / n));
        benchmark::RegisterBenchmark(("rank/" + std::to_string(n)).c_str(), rank_ours, n)->Iterations(repeats);
        benchmark::RegisterBenchmark(("stable_sort/" + std::to_string(n)).c_str(), rank_peer, n)->Iterations(repeats);
    }
    for (int n : PICK_SIZES) {
        auto repeats = benchmark::IterationCount(std::max(1, 2000000 / (n * n)));
        benchmark::RegisterBenchmark(("pick/" + std::to_string(n)).c_str(), pick_ours, n)->Iterations(repeats);
        benchmark::RegisterBenchmark(("plain-pick/" + std::to_string(n)).c_str(), pick_peer, n)->Iterations(repeats);
    }
    return run_paired_benchmarks(argc, argv, ROUNDS, print_tables);
}
