// paired_rounds.cpp: per-round figures of paired benchmark cases and their ratio tables.
#include "bench/paired_rounds.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <thread>

namespace {

// The index of a Round in its case's vector is the round number, which print_line uses to pair
// ours with the peer.
struct Round {
    double cpu_us, wall_us;
};

// The map is a function-local static, built at the first call. Looking up a name that was never
// recorded adds an empty vector, which print_line then skips.
std::map<std::string, std::vector<Round>>& rounds() {
    static std::map<std::string, std::vector<Round>> recorded;
    return recorded;
}

// Takes its vector by value so that sorting leaves the caller's order alone. For 4, 1, 3, 2 the
// two middle values give (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One line of a table: both ways' medians and the median of their paired ratios.
void print_line(const std::string& label, const std::vector<Round>& a, const std::vector<Round>& b) {
    // Rounds are paired by position, so the extra rounds of the longer side are left out of the
    // medians too.
    size_t n = std::min(a.size(), b.size());
    if (n == 0) return;
    std::vector<double> ca, cb, wa, wb, cr, wr;
    for (size_t i = 0; i < n; ++i) {
        ca.push_back(a[i].cpu_us);
        cb.push_back(b[i].cpu_us);
        wa.push_back(a[i].wall_us);
        wb.push_back(b[i].wall_us);
        // The ratio is taken pair by pair before any median. Ours 10, 20, 30 against 10, 10, 40
        // gives ratios 1, 2, 0.75 and a median of 1, where dividing the medians would give 2.
        cr.push_back(a[i].cpu_us / b[i].cpu_us);
        wr.push_back(a[i].wall_us / b[i].wall_us);
    }
    std::printf("%-28s %10.1f %10.1f %8.3f %10.1f %10.1f %8.3f %7zu\n", label.c_str(), median(ca), median(cb),
                median(cr), median(wa), median(wb), median(wr), n);
}

}  // namespace

double cpu_seconds(bool whole_process) {
    timespec t{};
    // The process clock adds up the time of its threads, so it can run faster than wall time. The
    // other clock counts the calling thread alone.
    clock_gettime(whole_process ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double wall_seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

RoundTimer start_round(bool whole_process) { return {cpu_seconds(whole_process), wall_seconds(), whole_process}; }

// Adds to cpu and wall without resetting them, so the caller sets both to zero before the first
// frame.
void timed_floor_frame(const std::function<void()>& frame, double& cpu, double& wall, std::chrono::microseconds floor) {
    auto start = std::chrono::steady_clock::now();
    double cpu_start = cpu_seconds(true), wall_start = wall_seconds();
    frame();
    cpu += cpu_seconds(true) - cpu_start;
    wall += wall_seconds() - wall_start;
    // Sleeps after both figures are taken, so the wait is not counted. The deadline runs from the
    // frame's start: 5 ms of work under a 16 ms floor leaves about 11 ms, and a longer frame does
    // not wait.
    std::this_thread::sleep_until(start + floor);
}

void end_round(const RoundTimer& timer, const std::string& name, benchmark::State& state) {
    // At least 1, so that a state without iterations does not divide by zero.
    double frames = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    record_round(name, (cpu_seconds(timer.whole_process) - timer.cpu_start) * 1e6 / frames,
                 (wall_seconds() - timer.wall_start) * 1e6 / frames);
}

void record_round(const std::string& name, double cpu_us, double wall_us) {
    rounds()[name].push_back({cpu_us, wall_us});
}

void print_comparisons(const std::vector<Comparison>& tables, const std::vector<CaseKey>& cases) {
    for (const Comparison& t : tables) {
        std::printf("\n%s (microseconds a frame, medians over rounds; ratio = median of per-round ours / peer)\n",
                    t.title.c_str());
        std::printf("%-28s %10s %10s %8s %10s %10s %8s %7s\n", "case", "ours CPU", "peer CPU", "ratio", "ours wall",
                    "peer wall", "ratio", "rounds");
        for (const CaseKey& c : cases)
            print_line(c.label, rounds()[t.ours + "/" + c.key], rounds()[t.peer + "/" + c.key]);
    }
}

int run_paired_benchmarks(int argc, char** argv, int rounds_wanted, void (*print_tables)()) {
    std::vector<std::string> given(argv, argv + argc);
    auto has = [&given](const char* option) {
        return std::any_of(given.begin(), given.end(),
                           [option](const std::string& a) { return a.rfind(option, 0) == 0; });
    };
    if (!has("--benchmark_repetitions")) given.push_back("--benchmark_repetitions=" + std::to_string(rounds_wanted));
    if (!has("--benchmark_enable_random_interleaving")) given.push_back("--benchmark_enable_random_interleaving=true");
    if (!has("--benchmark_report_aggregates_only")) given.push_back("--benchmark_report_aggregates_only=true");
    // The pointers are taken after the last push_back, since a growing vector moves its strings.
    // Initialize removes the options it knows and lowers count, so what remains is unrecognized
    // and ends the run with 1.
    std::vector<char*> args;
    for (std::string& a : given) args.push_back(a.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    print_tables();
    return 0;
}
