// stall_measure.cpp: plays whole matches through the real keyboard path and
// the match logic, and measures pins, visibility and goals.
#include "tests/match/stall_measure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "frame/input.h"
#include "frame/system_state.h"
#include "match/drop_ball.h"
#include "match/match_frame.h"
#include "match/match_state.h"
#include "match/movement.h"
#include "match/phases.h"
#include "platform/platform.h"

namespace {

const float FRAME_DT = 0.02f;
const double PLAYER_HALF = 16, BALL_HALF = 8;  // half the drawn sprite sizes
const double PI = 3.14159265358979323846;

struct Point {
    double x, y;
};

// Share of a sprite of half size h centred at (x, y) that lies on the window.
double visible_share(double x, double y, double h) {
    double w = std::max(0.0, std::min(x + h, 1024.0) - std::max(x - h, 0.0));
    double v = std::max(0.0, std::min(y + h, 768.0) - std::max(y - h, 0.0));
    return w * v / (4 * h * h);
}

bool inside(double x, double y) { return x >= 0 && x < 1024 && y >= 0 && y < 768; }

void press(int code, bool down) {
    if ((key_counters[code] > 0) != down) set_key_down(code, down);
}

// Runs the selected player toward (tx, ty) with the arrow keys.
void run_toward(const Player& p, double tx, double ty) {
    press(keys::RIGHT, p.x < tx - 3);
    press(keys::LEFT, p.x > tx + 3);
    press(keys::UP, p.y < ty - 3);
    press(keys::DOWN, p.y > ty + 3);
}

bool holds_ball(const Player& p) { return ball_distance(ball, p.x, p.y) <= 40 && ball_holder == p.id; }

// The chaser runs the selected player straight at the ball and kicks when he holds it.
void chaser_keys() {
    const Player& p = left_team[selected_player];
    run_toward(p, double(ball.x), double(ball.y));
    press(keys::T, holds_ball(p));
}

// The aimer takes over the player nearest the ball when his own is far from
// it, runs him to a point 20 pixels behind the ball as seen from the
// computer's goal, so that his touches send it toward that goal, and shoots
// when he holds it: the shot goes the way he runs, at the goal.
void aimer_keys() {
    const Player& p = left_team[selected_player];
    press(keys::C, key_counters[keys::C] == 0 && ball_distance(ball, p.x, p.y) > 150);
    double gx = 963 - double(ball.x), gy = 384 - double(ball.y);
    double g = std::max(1.0, std::hypot(gx, gy));
    run_toward(p, double(ball.x) - 20 * gx / g, double(ball.y) - 20 * gy / g);
    press(keys::Y, holds_ball(p));
}

bool on_edge(const Point& p) {
    return p.x < EDGE_ZONE || p.x > 1024 - EDGE_ZONE || p.y < EDGE_ZONE || p.y > 768 - EDGE_ZONE;
}

// Longest run of frames whose ball stays within PIN_RADIUS of the run's first
// position (and, with edge_only, within EDGE_ZONE of an edge).
int longest_pin(const std::vector<Point>& path, bool edge_only) {
    int longest = 0;
    for (size_t start = 0; start < path.size(); ++start) {
        size_t end = start;
        while (end < path.size() &&
               std::hypot(path[end].x - path[start].x, path[end].y - path[start].y) <= PIN_RADIUS &&
               (!edge_only || on_edge(path[end])))
            ++end;
        longest = std::max(longest, int(end - start));
        if (end == path.size()) break;
    }
    return longest;
}

}  // namespace

StallFigures measure_stalls(Hands hands, int matches) {
    StallFigures figures = {0, 0, 0, 0, 0, 0, true};
    const int frames = int(std::lround(MATCH_SECONDS / double(FRAME_DT)));
    long visible_frames = 0, whole_frames = 0, all_frames = 0;
    int goals = 0, drops = 0;
    for (int m = 0; m < matches; ++m) {
        reset_keyboard_state();
        system_state.init_keyboard();
        mouse = MouseState{};
        mouse.x = mouse.y = -1000;
        start_match();
        double angle = (36.0 * m + 18.0) * PI / 180;
        ball.x = float(512 + 120 * std::cos(angle));
        ball.y = float(384 + 120 * std::sin(angle));
        ball_holder = (m * 5) % 12;
        selected_player = 5;
        game_phase = 1;
        int32_t goals_before = left_goal_count + right_goal_count;
        std::vector<Point> path;
        for (int f = 0; f < frames; ++f) {
            if (hands == Hands::CHASER) chaser_keys();
            if (hands == Hands::AIMER) aimer_keys();
            system_state.dt = FRAME_DT;
            system_state.update_keyboard();
            mouse.update_mouse();
            run_match_logic();
            // The phase dispatch's goal step.
            if (game_phase == 3 || game_phase == 4) {
                (game_phase == 3 ? left_goal_count : right_goal_count) += 1;
                handle_goal();
                game_phase = 1;
            }
            path.push_back({double(ball.x), double(ball.y)});
            double ball_share = visible_share(double(ball.x), double(ball.y), BALL_HALF);
            bool visible = ball_share >= 0.5, whole = ball_share >= 1;
            figures.centres_inside = figures.centres_inside && inside(double(ball.x), double(ball.y));
            for (const Team* team : {&left_team, &right_team}) {
                for (const Player& p : *team) {
                    double share = visible_share(p.x, p.y, PLAYER_HALF);
                    visible = visible && share >= 0.5;
                    whole = whole && share >= 1;
                    figures.centres_inside = figures.centres_inside && inside(p.x, p.y);
                }
            }
            visible_frames += visible ? 1 : 0;
            whole_frames += whole ? 1 : 0;
            ++all_frames;
        }
        figures.longest_pin_s = std::max(figures.longest_pin_s, longest_pin(path, false) * double(FRAME_DT));
        figures.longest_edge_pin_s = std::max(figures.longest_edge_pin_s, longest_pin(path, true) * double(FRAME_DT));
        goals += left_goal_count + right_goal_count - goals_before;
        drops += drop_ball_watch.drops;
    }
    reset_keyboard_state();
    system_state.init_keyboard();
    figures.all_visible_share = double(visible_frames) / double(all_frames);
    figures.all_whole_share = double(whole_frames) / double(all_frames);
    figures.goals_per_match = double(goals) / matches;
    figures.drops_per_match = double(drops) / matches;
    return figures;
}
