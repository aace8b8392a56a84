// paired_rounds.h: figures of a benchmark against its peer measured side by
// side in one run. Each case runs a fixed number of frames per round, rounds
// interleaved at random with the peer's (Google Benchmark's repetitions and
// random interleaving), and records its own mean per frame; after the run,
// print_pairs prints both medians and the median of the ratios paired by round.
#pragma once
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// Times the frames of one round: main-thread CPU time and wall time.
struct RoundTimer {
    double cpu_start, wall_start;
};
RoundTimer start_round();
// Records the round's mean per frame (microseconds) under the case's name.
void end_round(const RoundTimer& timer, const std::string& name, benchmark::State& state);

// One line of a table: a case and the peer case it is compared with.
struct Pair {
    std::string label, ours, peer;
};
// Prints, for each pair, the medians of both (CPU and wall, microseconds a
// frame) and the medians of the paired ratios ours / peer.
void print_pairs(const std::string& title, const std::vector<Pair>& pairs);

// Google Benchmark's main with rounds interleaved at random and only the
// aggregates reported, unless the command line says otherwise; then the tables.
int run_paired_benchmarks(int argc, char** argv, int rounds, void (*print_tables)());
