// The match picture of the game's everyday frame (1024 x 768: pitch, twelve
// players, ball, score) with the score plate as it is now (two counts fitted
// in their cells, the clock, the see-through test against the ball) and with
// the two counts alone as they were drawn before, side by side in one run:
// a round of frames each way, interleaved at random, each frame ending with
// glFinish. The table gives CPU and wall time per frame and their ratios.
// Needs a display (run under xvfb-run).
#include <GL/gl.h>

#include <string>

#include "bench/game_window.h"
#include "bench/paired_rounds.h"
#include "frame/system_state.h"
#include "frame/utils.h"
#include "match/ball_contact.h"
#include "match/match_clock.h"
#include "match/match_frame.h"
#include "match/match_state.h"
#include "match/phases.h"
#include "media/font.h"
#include "media/sprite.h"

namespace {

const int FRAMES = 200;  // a round
const int ROUNDS = 9;
const int PITCH_SLOT = 13;

struct Scene {
    const char* name;
    float ball_x, ball_y;  // under the plate, or out in the pitch
    int32_t left, right;   // the counts: one digit each, or two that must be fitted
};
const Scene SCENES[] = {
    {"ball-away/1-digit", 700, 300, 3, 4},
    {"ball-away/2-digit", 700, 300, 12, 47},
    {"ball-under/1-digit", 40, 716, 3, 4},
};

// The score as the match frame drew it before the plate had cells and a clock.
void draw_counts_only() {
    glColor3f(1, 0, 0);
    draw_text(small_font, 25, 700, text_utils.int_to_text(left_goal_count), 1.0f);
    glColor3f(0, 1, 0);
    draw_text(small_font, 75, 700, text_utils.int_to_text(right_goal_count), 1.0f);
    glColor3f(1, 1, 1);
}

void set_scene(const Scene& s) {
    start_match();
    match_clock.elapsed_s = 754;  // "12:34"
    ball = Ball{s.ball_x, s.ball_y, 0, 0};
    left_goal_count = s.left;
    right_goal_count = s.right;
}

void BM_WithPlate(benchmark::State& state) {
    if (!open_game_window()) return state.SkipWithError("cannot reach the source folder");
    const Scene& s = SCENES[state.range(0)];
    set_scene(s);
    RoundTimer timer = start_round();
    for (auto _ : state) {
        draw_match_picture();
        glFinish();
    }
    end_round(timer, std::string("plate/") + s.name, state);
}

void BM_CountsOnly(benchmark::State& state) {
    if (!open_game_window()) return state.SkipWithError("cannot reach the source folder");
    const Scene& s = SCENES[state.range(0)];
    set_scene(s);
    RoundTimer timer = start_round();
    for (auto _ : state) {
        draw_image_at_corner(image_table[PITCH_SLOT], 0, 0, 1, 1, 0);
        for (const Player& p : right_team) draw_player(p);
        for (const Player& p : left_team) draw_player(p);
        draw_ball(ball);
        draw_counts_only();
        glFinish();
    }
    end_round(timer, std::string("counts/") + s.name, state);
}

BENCHMARK(BM_WithPlate)->DenseRange(0, 2)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountsOnly)->DenseRange(0, 2)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

void print_tables() {
    std::vector<CaseKey> cases;
    for (const Scene& s : SCENES) cases.push_back({s.name, s.name});
    print_comparisons({{"Match picture with the score plate against the counts alone", "plate", "counts"}}, cases);
}

}  // namespace

int main(int argc, char** argv) { return run_paired_benchmarks(argc, argv, ROUNDS, print_tables); }
