// match_clock.cpp: the elapsed time of the match and its end.
#include "match/match_clock.h"

#include <algorithm>
#include <cmath>

#include "frame/system_state.h"
#include "match/game_settings.h"

MatchClock match_clock = {0};

namespace {

const double MOST_CLOCK_S = 1e9;  // about 32 years of play: the text stays a number

double match_length_s() { return game_settings.match_minutes * 60.0; }

}  // namespace

void restart_match_clock() { match_clock.elapsed_s = 0; }

void run_match_clock() {
    // A frame time that is not a finite number above 0 adds nothing.
    double dt = double(system_state.dt);
    if (std::isfinite(dt) && dt > 0) match_clock.elapsed_s += dt;
}

bool match_time_up() { return game_settings.match_minutes > 0 && match_clock.elapsed_s >= match_length_s(); }

std::string clock_text() {
    double shown = match_clock.elapsed_s;
    if (match_time_up()) shown = match_length_s();
    shown = std::min(shown, MOST_CLOCK_S);
    return minutes_and_seconds(long(std::floor(shown)));
}

std::string minutes_and_seconds(long seconds) {
    if (seconds < 0) seconds = 0;
    long s = seconds % 60;
    return std::to_string(seconds / 60) + ":" + char('0' + s / 10) + char('0' + s % 10);
}
