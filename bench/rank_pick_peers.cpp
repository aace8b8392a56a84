// The toolkit's ranking and strip picking against the plain code a programmer
// would write instead, in one run: a std::stable_sort index ranking, and a
// Moller-Trumbore loop over the same strips and ray. Both sides run in turn,
// round after round; the figure is the median of the per-round ratios (this
// machine is noisy). Picking needs a display (run under xvfb-run).
#include <GL/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include "frame/system_state.h"
#include "frame/window.h"
#include "gfxkit/camera.h"
#include "gfxkit/picking.h"
#include "gfxkit/sorting.h"

namespace {

using Clock = std::chrono::steady_clock;

template <typename F>
double seconds_of(F&& f, int repeats) {
    auto start = Clock::now();
    for (int i = 0; i < repeats; ++i) f();
    return std::chrono::duration<double>(Clock::now() - start).count() / repeats;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs ours and the peer in turn for rounds rounds; prints the medians.
template <typename Ours, typename Peer>
void compare(const char* what, int size, int repeats, Ours&& ours, Peer&& peer) {
    std::vector<double> ours_t, peer_t, ratio;
    for (int round = 0; round < 15; ++round) {
        double a = seconds_of(ours, repeats), b = seconds_of(peer, repeats);
        ours_t.push_back(a);
        peer_t.push_back(b);
        ratio.push_back(a / b);
    }
    std::printf("%-8s %8d %12.2f %12.2f %8.3f\n", what, size, median(ours_t) * 1e6, median(peer_t) * 1e6,
                median(ratio));
}

volatile int32_t sink;

void compare_ranking(int n) {
    std::mt19937 random(static_cast<uint32_t>(n));
    std::vector<float> values(static_cast<size_t>(n)), sorted(static_cast<size_t>(n));
    for (float& v : values) v = std::uniform_real_distribution<float>(-1000, 1000)(random);
    std::vector<int32_t> order(static_cast<size_t>(n)), rank(static_cast<size_t>(n));
    int repeats = std::max(1, 200000 / n);
    compare("rank", n, repeats,
            [&] {
                sorting.rank_values(values.data(), sorted.data(), order.data(), rank.data(), n);
                sink = rank[0];
            },
            [&] {
                for (int i = 0; i < n; ++i) order[size_t(i)] = i;
                std::stable_sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
                    float x = values[size_t(a)], y = values[size_t(b)];
                    if (std::isnan(x)) return false;
                    if (std::isnan(y)) return true;
                    return x < y;
                });
                for (int j = 0; j < n; ++j) {
                    sorted[size_t(j)] = values[size_t(order[size_t(j)])];
                    rank[size_t(order[size_t(j)])] = j;
                }
                sink = rank[0];
            });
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
            const V &p = v[size_t(ix[size_t(at)])], &q = v[size_t(ix[size_t(at + 1)])], &w = v[size_t(ix[size_t(at + 2)])];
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

void compare_picking(int n) {
    std::vector<Vec3> vertices;
    std::vector<V> plain;
    std::vector<int32_t> indices;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            float step = 128.0f / float(n);
            vertices.push_back({float(c - n / 2) * step, 0, float(r - n / 2) * step});
            plain.push_back({vertices.back().x, vertices.back().y, vertices.back().z});
        }
    for (int r = 0; r + 1 < n; ++r)
        for (int c = 0; c < n; ++c) {
            indices.push_back(r * n + c);
            indices.push_back((r + 1) * n + c);
        }
    PickRay ours{}, peer{};
    if (ours.pick_in_strips(512, 384, vertices.data(), indices.data(), n, n) != plain_pick(peer, plain, indices, n))
        std::printf("pick: the two loops disagree at %d\n", n);
    int repeats = std::max(1, 2000000 / (n * n));
    compare("pick", 2 * (n - 1) * (n - 1), repeats,
            [&] { sink = ours.pick_in_strips(512, 384, vertices.data(), indices.data(), n, n); },
            [&] { sink = plain_pick(peer, plain, indices, n); });
}

}  // namespace

int main() {
    std::printf("%-8s %8s %12s %12s %8s\n", "what", "items", "ours us", "peer us", "ratio");
    for (int n : {10, 1000, 10000, 100000}) compare_ranking(n);
    window_size.open_window(1024, 768, "rank and pick peers");
    now_ms = 0;
    Camera3D cam(true, 1);
    cam.y.jump(-40);
    cam.z.jump(-60);
    cam.tet_x.jump(0.6f);
    cam.set_perspective(0, 1024.0f / 768, 0.5f, 500);
    cam.apply();
    glLoadIdentity();
    for (int n : {16, 64, 256, 512}) compare_picking(n);
}
