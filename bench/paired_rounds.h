// paired_rounds.h: figures of a benchmark against its peer measured side by
// side in one run. Each case runs a fixed number of frames per round, rounds
// interleaved at random with the peer's (Google Benchmark's repetitions and
// random interleaving), and records its own mean per frame; after the run,
// print_comparisons prints both medians and the median of the ratios paired by round.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Times the frames of one round: main-thread CPU time (or, with
// whole_process, the CPU time of every thread of the process, a software
// rasteriser's threads among them) and wall time.
struct RoundTimer {
    double cpu_start, wall_start;
    bool whole_process;
};
RoundTimer start_round(bool whole_process = false);
// Records the round's mean per frame (microseconds) under the case's name.
void end_round(const RoundTimer& timer, const std::string& name, benchmark::State& state);
// The same for a case timed by the caller (ways taking turns frame by frame
// within one round, say): its mean CPU and wall microseconds a frame.
void record_round(const std::string& name, double cpu_us, double wall_us);
// Now on the clocks a RoundTimer reads: CPU seconds (main thread, or the
// whole process) and wall seconds.
double cpu_seconds(bool whole_process);
double wall_seconds();
// One frame of ways taking turns frame by frame: runs it (up to its swap and
// glFinish, which frame does), adds its whole process's CPU seconds and its
// wall seconds, then sleeps out the rest of the floor.
void timed_floor_frame(const std::function<void()>& frame, double& cpu, double& wall, std::chrono::microseconds floor);

// A table: its title and the two ways compared, the names' first parts
// ("fast" against "sfml").
struct Comparison {
    std::string title, ours, peer;
};
// A line of every table: its label and the end of its cases' names ("200/13"
// for "fast/200/13" against "sfml/200/13").
struct CaseKey {
    std::string label, key;
};
// Prints each table: for each case, the medians of both ways (CPU and wall,
// microseconds a frame) and the medians of the paired ratios ours / peer.
void print_comparisons(const std::vector<Comparison>& tables, const std::vector<CaseKey>& cases);

// Google Benchmark's main with rounds interleaved at random and only the
// aggregates reported, unless the command line says otherwise; then the tables.
int run_paired_benchmarks(int argc, char** argv, int rounds, void (*print_tables)());
