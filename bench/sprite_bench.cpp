// Many 128 x 128 pictures a frame, four ways side by side in one run:
// draw_image one call at a time, a hand-written loop with one glBegin per
// texture (the sprites kept by texture beforehand), and the sprite batch in
// its two orders (by picture, and keeping overlaps in call order). The
// sprites lie anywhere in the window, upright or turned at any angle, at
// full size or at the quarter size the game draws its players, tinted,
// twelve pictures in random order; each frame ends with glFinish. The tables give
// main-thread CPU and wall time per frame and the ratios. Needs a display
// (run under xvfb-run).
#include <GL/gl.h>

#include <cmath>
#include <random>

#include "bench/paired_rounds.h"
#include "frame/window.h"
#include "media/detail/texture_upload.h"
#include "media/sprite.h"
#include "media/sprite_batch.h"

namespace {

const int PICTURES = 12;
const int SIDE = 128;
const int FRAMES = 30;  // a round
const int ROUNDS = 5;
const int COUNTS[] = {100, 300, 1300, 3000};

struct Placed {
    int picture;
    float x, y, scale, angle;
    SpriteColour colour;
};

const size_t SIZES = sizeof COUNTS / sizeof COUNTS[0];

struct Scene {
    Image pictures[PICTURES];
    std::vector<Placed> sprites[3][SIZES];  // upright, turned, upright at scale 0.25
};

// The framework's window, twelve blended pictures, and the sprites of each count.
const Scene& scene() {
    static Scene* made = nullptr;
    if (made) return *made;
    window_size.open_window(1024, 768, "Sprite bench");
    on_reshape(1024, 768);
    made = new Scene;
    std::vector<uint8_t> rgba(size_t(SIDE) * SIDE * 4);
    for (int p = 0; p < PICTURES; ++p) {
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x) {
                uint8_t* t = &rgba[size_t(y * SIDE + x) * 4];
                int r = (x - 64) * (x - 64) + (y - 64) * (y - 64);
                t[0] = uint8_t(p * 20 + x);
                t[1] = uint8_t(y * 2);
                t[2] = uint8_t(255 - p * 20);
                t[3] = r < 60 * 60 ? 255 : 0;  // a disc, as the players' keyed pictures
            }
        Image& image = made->pictures[p];
        image.texture = make_nearest_texture();
        upload_packed_rows(GL_RGBA8, SIDE, SIDE, GL_RGBA, rgba.data());
        image.width = image.height = SIDE;
        image.blend = 1;
    }
    std::mt19937 random(22);
    std::uniform_real_distribution<float> across(0, 1024), up(0, 768), angle(-180, 180), tint(0.5f, 1);
    for (int form = 0; form < 3; ++form)
        for (size_t c = 0; c < SIZES; ++c)
            for (int i = 0; i < COUNTS[c]; ++i)
                made->sprites[form][c].push_back({int(random() % PICTURES),
                                                  across(random),
                                                  up(random),
                                                  form == 2 ? 0.25f : 1.0f,
                                                  form == 1 ? angle(random) : 0,
                                                  {tint(random), tint(random), tint(random), 1}});
    return *made;
}

// Range 0: the count's index; range 1: 0 upright, 1 turned, 2 upright at a quarter size.
const std::vector<Placed>& sprites_of(const Scene& s, benchmark::State& state) {
    return s.sprites[state.range(1)][size_t(state.range(0))];
}
std::string case_name(const char* way, benchmark::State& state) {
    return std::string(way) + "/" + std::to_string(COUNTS[size_t(state.range(0))]) + "/" +
           std::to_string(state.range(1));
}

void BM_OneByOne(benchmark::State& state) {
    const Scene& s = scene();
    const std::vector<Placed>& sprites = sprites_of(s, state);
    RoundTimer timer = start_round();
    for (auto _ : state) {
        for (const Placed& p : sprites) {
            glColor4f(p.colour.r, p.colour.g, p.colour.b, p.colour.a);
            draw_image(s.pictures[p.picture], p.x, p.y, p.scale, p.scale, p.angle);
        }
        glFinish();
    }
    end_round(timer, case_name("calls", state), state);
    glColor4f(1, 1, 1, 1);
}

// What a program would write by hand: its sprites kept by picture, one
// glBegin a picture, the corners turned on the CPU.
void BM_HandWrittenLoop(benchmark::State& state) {
    const Scene& s = scene();
    std::vector<Placed> by_picture[PICTURES];
    for (const Placed& p : sprites_of(s, state)) by_picture[p.picture].push_back(p);
    RoundTimer timer = start_round();
    for (auto _ : state) {
        for (int picture = 0; picture < PICTURES; ++picture) {
            const Image& image = s.pictures[picture];
            glBindTexture(GL_TEXTURE_2D, image.texture);
            set_blending(image.blend != 0);
            glBegin(GL_QUADS);
            for (const Placed& p : by_picture[picture]) {
                float hw = p.scale * float(image.width) / 2, hh = p.scale * float(image.height) / 2;
                float radians = p.angle * float(M_PI) / 180, c = std::cos(radians), sn = std::sin(radians);
                glColor4f(p.colour.r, p.colour.g, p.colour.b, p.colour.a);
                glTexCoord2f(0, 1);
                glVertex2f(p.x - c * hw + sn * hh, p.y - sn * hw - c * hh);
                glTexCoord2f(1, 1);
                glVertex2f(p.x + c * hw + sn * hh, p.y + sn * hw - c * hh);
                glTexCoord2f(1, 0);
                glVertex2f(p.x + c * hw - sn * hh, p.y + sn * hw + c * hh);
                glTexCoord2f(0, 0);
                glVertex2f(p.x - c * hw - sn * hh, p.y - sn * hw + c * hh);
            }
            glEnd();
        }
        glFinish();
    }
    end_round(timer, case_name("hand", state), state);
    glColor4f(1, 1, 1, 1);
}

// Range 2: 0 by picture, 1 keeping overlaps in call order.
void BM_SpriteBatch(benchmark::State& state) {
    const Scene& s = scene();
    const std::vector<Placed>& sprites = sprites_of(s, state);
    bool keep = state.range(2) == 1;
    SpriteBatch batch;
    batch.order = keep ? SpriteOrder::KEEP_OVERLAPS : SpriteOrder::BY_PICTURE;
    RoundTimer timer = start_round();
    for (auto _ : state) {
        for (const Placed& p : sprites)
            add_sprite(batch, s.pictures[p.picture], p.x, p.y, p.scale, p.scale, p.angle, p.colour);
        draw_sprite_batch(batch);
        glFinish();
    }
    end_round(timer, case_name(keep ? "batch-keep" : "batch", state), state);
    state.counters["groups"] = double(batch.groups_drawn);
}

void counts(benchmark::internal::Benchmark* b) {
    for (int form = 0; form < 3; ++form)
        for (size_t c = 0; c < SIZES; ++c) b->Args({int64_t(c), form});
}
void batch_counts(benchmark::internal::Benchmark* b) {
    for (int form = 0; form < 3; ++form)
        for (size_t c = 0; c < SIZES; ++c)
            for (int keep : {0, 1}) b->Args({int64_t(c), form, keep});
}

BENCHMARK(BM_OneByOne)->Apply(counts)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HandWrittenLoop)->Apply(counts)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteBatch)->Apply(batch_counts)->Iterations(FRAMES)->Unit(benchmark::kMillisecond);

void print_tables() {
    std::vector<CaseKey> cases;
    const char* forms[] = {" upright", " turned", " at 0.25"};
    for (int form = 0; form < 3; ++form)
        for (int count : COUNTS)
            cases.push_back({std::to_string(count) + forms[form], std::to_string(count) + "/" + std::to_string(form)});
    print_comparisons({{"Sprite batch by picture against the hand-written loop", "batch", "hand"},
                       {"Sprite batch by picture against draw_image call by call", "batch", "calls"},
                       {"Sprite batch keeping overlaps against the hand-written loop", "batch-keep", "hand"},
                       {"Sprite batch keeping overlaps against draw_image call by call", "batch-keep", "calls"}},
                      cases);
}

}  // namespace

int main(int argc, char** argv) { return run_paired_benchmarks(argc, argv, ROUNDS, print_tables); }
