// match_snapshot.h: the match's records and the phase and score, taken and
// put back whole, compared bit for bit and described for a failure message.
#pragma once
#include <cstdio>
#include <cstring>
#include <string>

#include "match/drop_ball.h"
#include "match/match_state.h"
#include "match/phases.h"

struct Snapshot {
    DropBallWatch watch;  // first: its doubles leave no padding before the rest
    Team left, right;
    Ball b;
    int32_t holder, selected, phase, left_goals, right_goals;
    int32_t unused = 0;  // fills the record out to the watch's 8-byte alignment, so that no byte is left unset

    static Snapshot take() {
        Snapshot s;
        s.watch = drop_ball_watch;
        std::memcpy(s.left, left_team, sizeof left_team);
        std::memcpy(s.right, right_team, sizeof right_team);
        s.b = ball;
        s.holder = ball_holder;
        s.selected = selected_player;
        s.phase = game_phase;
        s.left_goals = left_goal_count;
        s.right_goals = right_goal_count;
        return s;
    }
    void restore() const {
        drop_ball_watch = watch;
        std::memcpy(left_team, left, sizeof left_team);
        std::memcpy(right_team, right, sizeof right_team);
        ball = b;
        ball_holder = holder;
        selected_player = selected;
        game_phase = phase;
        left_goal_count = left_goals;
        right_goal_count = right_goals;
    }
    // Bit for bit on purpose: a replay must give the very same floats, -0 and NaN included.
    bool operator==(const Snapshot& o) const {
        return std::memcmp(this, &o, sizeof *this) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
    }
};

inline std::string describe(const Snapshot& s) {
    char line[200];
    std::snprintf(line, sizeof line, "ball {%.9g, %.9g, %.9g, %.9g} holder %d selected %d phase %d goals %d-%d\n",
                  double(s.b.x), double(s.b.y), double(s.b.vx), double(s.b.vy), s.holder, s.selected, s.phase,
                  s.left_goals, s.right_goals);
    std::string out = line;
    for (int i = 0; i < TEAM_SIZE; ++i) {
        std::snprintf(line, sizeof line, "{%d, %d}, {%d, %d}\n", s.left[i].x, s.left[i].y, s.right[i].x, s.right[i].y);
        out += line;
    }
    return out;
}
