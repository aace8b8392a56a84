// match_fixture.h: a match at kick-off with a fixed frame time, no key held
// and the pointer off the pitch, for the rule tests.
#pragma once
#include <gtest/gtest.h>

#include "frame/input.h"
#include "frame/system_state.h"
#include "match/match_state.h"
#include "match/phases.h"
#include "platform/platform.h"
#include "tests/support/fresh_state.h"

// The single-precision value nearest 0.02, just below it: a step of speed 3
// moves a coordinate up by 2 and down by 3.
const float DT = 0.02f;

struct MatchTest : FreshFramework {
    void SetUp() override {
        FreshFramework::SetUp();
        mouse.x = mouse.y = -1000;
        system_state.dt = DT;
        start_match();
        ball = Ball{100, 700, 0, 0};
        ball_holder = 0;
        selected_player = 5;
        game_phase = 1;
    }
};

// A player moved before the step: team 0 left, 1 right.
struct Placed {
    int team;
    int index;
    int32_t x, y;
};

inline Player& team_player(int team, int index) { return team == 0 ? left_team[index] : right_team[index]; }
