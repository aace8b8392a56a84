// program_run.h: drives the real program for end-to-end tests: its own Xvfb
// server, real input events through XTEST (xdotool), screenshots through Xlib.
#pragma once
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/xvfb_server.h"

struct Screenshot {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;  // top row first, 3 bytes a pixel
    // Pixel in drawing coordinates of the game (origin lower left, y up).
    void pixel(int x, int y, uint8_t& r, uint8_t& g, uint8_t& b) const;
    bool save_ppm(const std::string& path) const;
};

struct ProgramRun {
    std::string display;  // ":N" of our own Xvfb
    XvfbServer xvfb;      // the server behind display
    pid_t pid = -1;
    unsigned long window = 0;
    std::string program = GLACIBALL_PROGRAM;  // what start runs, and with which arguments
    std::vector<std::string> arguments;
    std::vector<std::string> environment;  // "NAME=value" settings added to the program's environment
    std::string stderr_file;               // when set before start, the program's standard error goes there
    std::string stdout_file;               // and its standard output there
    long peak_rss_kb = 0;                  // the program's peak resident memory, once wait_exit has seen it end

    // Starts the Xvfb server, with these options added (e.g. "-maxclients",
    // "64"); server_log, when given, takes what the server writes.
    explicit ProgramRun(const std::vector<std::string>& server_options = {}, const std::string& server_log = "");
    ~ProgramRun();  // ends the program and the server

    // Starts the program in working_dir; true when it started.
    bool start(const std::string& working_dir);
    // Waits for a window with exactly this title; true when found.
    bool find_window(const std::string& title, int timeout_ms = 10000);
    bool window_size(int& width, int& height) const;
    // Waits until the window has this size (a resize or full screen takes
    // effect), then for a few frames drawn at it; false when it does not come.
    bool wait_window_size(int width, int height, int timeout_ms = 3000) const;
    // Runs xdotool with these arguments on our display; its standard output.
    // A busy server that refuses xdotool's connection is tried again.
    std::string xdotool(const std::string& args) const;
    void key(const std::string& keysym) const;  // press and release
    void key_down(const std::string& keysym) const;
    void key_up(const std::string& keysym) const;
    void click(int window_x, int window_y) const;  // left button, window pixels from the top
    Screenshot screenshot() const;
    // Screenshots until one is ready (the frame the test checks has been
    // drawn) or timeout_ms have passed; the last one taken, ready or not, so
    // that the test's own checks say what is missing.
    Screenshot screenshot_when(const std::function<bool(const Screenshot&)>& ready, int timeout_ms = 30000) const;
    // Exit status, or -1 if it has not ended within the time.
    int wait_exit(int timeout_ms);
    void stop();
};

// Waits for the given number of milliseconds.
void pause_ms(int ms);

// The most a program under test may keep resident (peak_rss_kb) on a damaged
// or hostile input: far below the gigabytes a header can claim. Under
// AddressSanitizer the quarantine keeps up to 256 MB of freed memory resident
// besides, more or less of it as the frames' timing goes.
#if defined(__SANITIZE_ADDRESS__)
const long MOST_PEAK_KB = (300 + 256) * 1024;
#else
const long MOST_PEAK_KB = 300 * 1024;
#endif
