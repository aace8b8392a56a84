// startup_bench.cpp: whole-program start-up measurements on an Xvfb server of
// its own, with first_frame_probe preloaded into every program it starts.
//   startup_bench times N PROGRAM...   N runs of each program, taken in turn;
//                                      the median of each part of the start-up,
//                                      and the first program's total and parts
//                                      against each other program's, round by round
//   startup_bench launches N PROGRAM   N launches in a row on a busy display;
//                                      how many reached their first frame
// Programs run in the folder given by --dir (default: the working directory),
// the probe is the one given by --probe. --free-slots, --churners and
// --churn-pause-us set how busy the busy display is.
#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"

namespace {

const char* FIELDS[] = {"total", "start",  "connection", "window", "pictures",
                        "fonts", "sounds", "audio",      "frame",  "connections"};

// The busy display: all but a few of the server's client slots held,
// programs drawing without pause, and processes that open and close
// connections with short pauses, so that the free slots come and go.
const int MAX_CLIENTS = 64;
int free_slots = 4;  // --free-slots
const int DRAWING_PROGRAMS = 3;
int churning_processes = 4;  // --churners
long churn_pause_us = 250;   // --churn-pause-us: between a close and the next open

std::string probe_path = "first_frame_probe.so";
std::string run_dir = ".";

void pause_ms(int ms) {
    timespec t{ms / 1000, long(ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

long long now_ns() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Starts a program on the display; with a report file, the probe is preloaded.
pid_t spawn(const std::string& program, const std::string& display, const std::string& report,
            const std::string& errors) {
    pid_t pid = fork();
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (chdir(run_dir.c_str()) != 0) _exit(126);
        int devnull = open("/dev/null", O_RDWR);
        int err = errors.empty() ? devnull : open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(err, 2);
        setenv("DISPLAY", display.c_str(), 1);
        if (!report.empty()) {
            setenv("LD_PRELOAD", probe_path.c_str(), 1);
            setenv("STARTUP_REPORT", report.c_str(), 1);
            setenv("STARTUP_T0_NS", std::to_string(now_ns()).c_str(), 1);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// Exit status of the program, or -1 when it has not ended within the time.
int wait_for(pid_t pid, int timeout_ms) {
    for (int waited = 0; waited <= timeout_ms; waited += 5) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        pause_ms(5);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

std::map<std::string, double> parse_report(const std::string& line) {
    std::map<std::string, double> fields;
    std::istringstream in(line);
    std::string item;
    while (in >> item) {
        size_t eq = item.find('=');
        if (eq != std::string::npos) fields[item.substr(0, eq)] = std::atof(item.c_str() + eq + 1);
    }
    return fields;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string base_name(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

using Samples = std::map<std::string, std::vector<double>>;
// A program's report of each round, in order; empty for a run that failed.
using Rounds = std::vector<std::map<std::string, double>>;

void print_heading() {
    std::printf("%-26s", "median of runs, ms");
    for (const char* f : FIELDS) std::printf(" %11s", f);
    std::printf("\n");
}

// One line: the median of each field, and the range of the totals.
void print_medians(const std::string& program, Samples& samples) {
    std::printf("%-26s", base_name(program).c_str());
    for (const char* f : FIELDS) std::printf(" %11.1f", median(samples[f]));
    const std::vector<double>& totals = samples["total"];
    if (!totals.empty())
        std::printf("   (%zu runs, total %.1f-%.1f)", totals.size(), *std::min_element(totals.begin(), totals.end()),
                    *std::max_element(totals.begin(), totals.end()));
    std::printf("\n");
}

// The first program's runs against the other's, round by round (the two ran
// one after the other, so a change in the machine's load touches both): each
// field's difference in milliseconds, and its ratio where the other's is not
// 0, the median over the rounds where both ran.
void print_against(const std::string& first, const Rounds& ours, const std::string& other, const Rounds& theirs) {
    Samples differences, ratios;
    for (size_t r = 0; r < ours.size() && r < theirs.size(); ++r) {
        if (ours[r].empty() || theirs[r].empty()) continue;
        for (const char* f : FIELDS) {
            auto our = ours[r].find(f), their = theirs[r].find(f);
            if (our == ours[r].end() || their == theirs[r].end()) continue;
            differences[f].push_back(our->second - their->second);
            if (their->second > 0) ratios[f].push_back(our->second / their->second);
        }
    }
    std::string a = base_name(first), b = base_name(other);
    std::printf("%-26s", (a + " - " + b).c_str());
    for (const char* f : FIELDS) std::printf(" %+11.1f", median(differences[f]));
    std::printf("   (%zu rounds)\n%-26s", differences["total"].size(), (a + " / " + b).c_str());
    for (const char* f : FIELDS) {
        if (!ratios[f].empty())
            std::printf(" %11.2f", median(ratios[f]));
        else
            std::printf(" %11s", "-");
    }
    std::printf("\n");
}

int run_times(int runs, const std::vector<std::string>& programs) {
    XvfbServer server = start_xvfb({}, "");
    if (server.display.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    std::string report = "/tmp/startup_bench_" + std::to_string(getpid()) + ".txt";
    std::vector<Samples> samples(programs.size());
    std::vector<Rounds> rounds(programs.size());
    // One warm-up run of each, so that every run finds the files in the page cache.
    for (int round = -1; round < runs; ++round) {
        for (size_t p = 0; p < programs.size(); ++p) {
            unlink(report.c_str());
            int status = wait_for(spawn(programs[p], server.display, report, ""), 20000);
            std::string line = read_file_bytes(report);
            bool ran = status == 0 && !line.empty();
            if (!ran) std::fprintf(stderr, "%s: run failed (status %d)\n", programs[p].c_str(), status);
            if (round < 0) continue;
            rounds[p].emplace_back();
            if (!ran) continue;
            rounds[p].back() = parse_report(line);
            for (auto& field : rounds[p].back()) samples[p][field.first].push_back(field.second);
        }
    }
    unlink(report.c_str());
    stop_xvfb(server);

    print_heading();
    for (size_t p = 0; p < programs.size(); ++p) print_medians(programs[p], samples[p]);
    if (programs.size() > 1)
        std::printf("%s against each, round by round: the median of the rounds' differences (ms) and ratios\n",
                    base_name(programs[0]).c_str());
    for (size_t p = 1; p < programs.size(); ++p) print_against(programs[0], rounds[0], programs[p], rounds[p]);
    for (size_t p = 1; p < programs.size(); ++p) {
        double reference = median(samples[p]["total"]);
        if (reference > 0)
            std::printf("median total of %s / median total of %s = %.2f\n", base_name(programs[0]).c_str(),
                        base_name(programs[p]).c_str(), median(samples[0]["total"]) / reference);
    }
    return 0;
}

// Share of bare open-and-close tries that the busy display refuses.
double refused_share(const std::string& display, int tries) {
    int refused = 0;
    for (int i = 0; i < tries; ++i) {
        if (Display* d = XOpenDisplay(display.c_str()))
            XCloseDisplay(d);
        else
            ++refused;
    }
    return double(refused) / tries;
}

int run_launches(int launches, const std::string& program) {
    XvfbServer server = start_xvfb({"-maxclients", std::to_string(MAX_CLIENTS)}, "");
    if (server.display.empty()) {
        std::fprintf(stderr, "Xvfb did not start\n");
        return 1;
    }
    // Xlib writes the server's refusals on standard error; only the counts matter here.
    int saved_err = dup(2);
    int devnull = open("/dev/null", O_WRONLY);
    dup2(devnull, 2);

    std::vector<pid_t> load;
    for (int i = 0; i < DRAWING_PROGRAMS; ++i) load.push_back(spawn(program, server.display, "", ""));
    pause_ms(1500);
    std::vector<Display*> held;
    while (Display* d = XOpenDisplay(server.display.c_str())) held.push_back(d);
    for (int i = 0; i < free_slots && !held.empty(); ++i) {
        XCloseDisplay(held.back());
        held.pop_back();
    }
    for (int i = 0; i < churning_processes; ++i) {
        pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (;;) {
                if (Display* d = XOpenDisplay(server.display.c_str())) XCloseDisplay(d);
                timespec t{0, churn_pause_us * 1000L};
                nanosleep(&t, nullptr);
            }
        }
        load.push_back(pid);
    }
    pause_ms(300);
    double refused_before = refused_share(server.display, 500);

    std::string report = "/tmp/startup_bench_" + std::to_string(getpid()) + ".txt";
    std::string errors = "/tmp/startup_bench_" + std::to_string(getpid()) + ".err";
    int failed = 0;
    std::string last_failure;
    Samples samples;
    for (int i = 0; i < launches; ++i) {
        unlink(report.c_str());
        int status = wait_for(spawn(program, server.display, report, errors), 20000);
        std::string line = read_file_bytes(report);
        if (status != 0 || line.empty()) {
            ++failed;
            last_failure = "status " + std::to_string(status) + ": " + read_file_bytes(errors);
        } else {
            for (auto& field : parse_report(line)) samples[field.first].push_back(field.second);
        }
    }
    double refused_after = refused_share(server.display, 500);
    unlink(report.c_str());
    unlink(errors.c_str());
    for (pid_t pid : load) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    for (Display* d : held) XCloseDisplay(d);
    stop_xvfb(server);
    dup2(saved_err, 2);

    std::printf("busy display: %zu of %d client slots held, %d drawing programs, %d processes opening and closing\n",
                held.size(), MAX_CLIENTS, DRAWING_PROGRAMS, churning_processes);
    std::printf("bare open-and-close tries refused: %.0f %% before, %.0f %% after\n", 100 * refused_before,
                100 * refused_after);
    std::printf("%s: %d of %d launches failed\n", base_name(program).c_str(), failed, launches);
    print_heading();
    print_medians(program, samples);
    if (failed) std::printf("last failure: %s\n", last_failure.c_str());
    return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--probe" && i + 1 < argc)
            probe_path = argv[++i];
        else if (a == "--free-slots" && i + 1 < argc)
            free_slots = std::atoi(argv[++i]);
        else if (a == "--churn-pause-us" && i + 1 < argc)
            churn_pause_us = std::atol(argv[++i]);
        else if (a == "--churners" && i + 1 < argc)
            churning_processes = std::atoi(argv[++i]);
        else if (a == "--dir" && i + 1 < argc)
            run_dir = argv[++i];
        else
            args.push_back(a);
    }
    if (args.size() >= 3 && args[0] == "times")
        return run_times(std::atoi(args[1].c_str()), {args.begin() + 2, args.end()});
    if (args.size() == 3 && args[0] == "launches") return run_launches(std::atoi(args[1].c_str()), args[2]);
    std::fprintf(stderr,
                 "usage: startup_bench [--probe PROBE.so] [--dir DIR] times N PROGRAM...\n"
                 "       startup_bench [--probe PROBE.so] [--dir DIR] launches N PROGRAM\n");
    return 2;
}
