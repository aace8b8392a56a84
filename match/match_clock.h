// match_clock.h: the match's elapsed time, counted in match frames, and the
// final whistle it brings when game_settings sets a match length.
#pragma once
#include <string>

struct MatchClock {
    double elapsed_s;  // the frame times of every match frame played since the kick-off
};
extern MatchClock match_clock;

// 0:00, at each kick-off of a new match (start_match).
void restart_match_clock();
// Once a match frame: adds the frame time, dt.
void run_match_clock();
// A match length is set and the clock has reached it.
bool match_time_up();
// The time as the plate shows it, minutes and seconds: "0:00", "12:34",
// "105:00"; never past the match length when one is set.
std::string clock_text();
// Whole seconds as minutes and two-digit seconds.
std::string minutes_and_seconds(long seconds);
