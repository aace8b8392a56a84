// program_run.cpp: the end-to-end driver of the real program.
#include "tests/support/program_run.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

#include "tests/support/temp_dir.h"

namespace {

// A failed request (a window that went away, say) must not end the test process.
int ignore_x_error(Display*, XErrorEvent*) { return 0; }

// Constructing the static object below installs the handler for the whole process. Xlib's default
// handler would print the error and exit.
struct XErrorsIgnored {
    XErrorsIgnored() { XSetErrorHandler(ignore_x_error); }
} x_errors_ignored;

}  // namespace

void pause_ms(int ms) {
    // Whole seconds are split off because nanosleep rejects a nanosecond part of 1000000000 or
    // more: 1500 ms becomes 1 s and 500000000 ns.
    timespec ts{ms / 1000, long(ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}

void Screenshot::pixel(int x, int y, uint8_t& r, uint8_t& g, uint8_t& b) const {
    // rgb starts with the top row, so y is turned over: at height 768, y = 0 reads row 767. The
    // coordinates must lie inside the picture.
    int row = height - 1 - y;
    const uint8_t* p = &rgb[size_t(row * width + x) * 3];
    r = p[0];
    g = p[1];
    b = p[2];
}

// Binary PPM also stores the top row first in red, green, blue order, so rgb is written as it is.
bool Screenshot::save_ppm(const std::string& path) const {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << width << " " << height << "\n255\n";
    out.write(reinterpret_cast<const char*>(rgb.data()), std::streamsize(rgb.size()));
    return bool(out);
}

// display is set only after a connection has succeeded. It stays empty on failure, and start then
// returns false.
ProgramRun::ProgramRun(const std::vector<std::string>& server_options, const std::string& server_log) {
    xvfb = start_xvfb(server_options, server_log);
    if (xvfb.display.empty()) return;
    const std::string name = xvfb.display;
    // The server has announced itself; make sure it takes clients before use.
    for (int waited = 0; waited < 5000; waited += 50) {
        if (Display* d = XOpenDisplay(name.c_str())) {
            XCloseDisplay(d);
            display = name;
            return;
        }
        pause_ms(50);
    }
    std::fprintf(stderr, "Xvfb announced %s but takes no clients\n", name.c_str());
}

ProgramRun::~ProgramRun() {
    // The program ends before the server it is connected to.
    stop();
    stop_xvfb(xvfb);
}

bool ProgramRun::start(const std::string& working_dir) {
    if (display.empty()) return false;
    // These pointers refer to the strings of program and arguments, which stay unchanged until
    // execv. The list ends with a null pointer, as execv requires.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid = fork();
    if (pid == 0) {
        // The kernel kills the program if the thread that forked it ends, so an aborted test
        // leaves none running.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The fork has succeeded by now, so start still returns true; a bad directory shows up as
        // status 126 from wait_exit, and a failed execv as 127.
        if (chdir(working_dir.c_str()) != 0) _exit(126);
        setenv("DISPLAY", display.c_str(), 1);
        // These come after DISPLAY and can replace it. putenv keeps the pointer itself, which is
        // fine here because the child's copy of the strings lasts until execv.
        for (const std::string& setting : environment) putenv(const_cast<char*>(setting.c_str()));
        // The directory has already changed, so relative file names are resolved against
        // working_dir. If a file cannot be opened, the stream inherited from the test stays in
        // use.
        for (auto [file, fd] : {std::pair{&stderr_file, 2}, std::pair{&stdout_file, 1}}) {
            if (file->empty()) continue;
            int out = open(file->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (out >= 0) dup2(out, fd);
        }
#ifdef GLACIBALL_KEEP_LOADED
        // Mesa's driver stays loaded until the leak check, so that the
        // suppressions name it; the preload comes before the sanitizer's
        // runtime. A sanitizer's report ends the program with status 23,
        // apart from the program's own 0 and 1.
        setenv("LD_PRELOAD", GLACIBALL_KEEP_LOADED, 1);
        std::string asan = "verify_asan_link_order=0:exitcode=23";
        // Options already set come first, so that where both name the same option the later one,
        // from here, applies.
        if (const char* old = getenv("ASAN_OPTIONS")) asan = std::string(old) + ":" + asan;
        setenv("ASAN_OPTIONS", asan.c_str(), 1);
        // Run on its own, a test still knows what Mesa keeps until exit.
        setenv("LSAN_OPTIONS", "suppressions=" GLACIBALL_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0", 0);
#endif
        execv(program.c_str(), argv.data());
        // _exit skips the exit handlers and stream buffers that the child copied from the test
        // process.
        _exit(127);
    }
    return pid > 0;
}

std::string ProgramRun::xdotool(const std::string& args) const {
    // Process id and display keep parallel runs from sharing the file. Errors go there so that a
    // refusal can be recognised and the result holds standard output alone.
    std::string errors = "/tmp/glaciball-xdotool-" + std::to_string(getpid()) + display + ".txt";
    std::string command = "DISPLAY=" + display + " xdotool " + args + " 2>" + errors;
    std::string out;
    for (int waited = 0;; waited += 50) {
        // Drops what a refused attempt printed before trying again.
        out.clear();
        if (FILE* p = popen(command.c_str(), "r")) {
            char buffer[256];
            while (fgets(buffer, sizeof buffer, p)) out += buffer;
            pclose(p);
        }
        bool refused = read_file_bytes(errors).find("Can't open display") != std::string::npos;
        if (!refused || waited >= 2000) break;
        pause_ms(50);
    }
    unlink(errors.c_str());
    return out;
}

bool ProgramRun::find_window(const std::string& title, int timeout_ms) {
    for (int waited = 0; waited < timeout_ms; waited += 100) {
        // xdotool takes the name as a regular expression; the anchors demand the whole title, and
        // special characters in title act as a pattern.
        std::string found = xdotool("search --onlyvisible --name '^" + title + "$'");
        if (!found.empty()) {
            // strtoul stops at the line end, so the first of several matching windows is taken.
            window = std::strtoul(found.c_str(), nullptr, 10);
            // GLUT places the window at (-1, -1); inside the screen it can be read back.
            xdotool("windowmove --sync " + std::to_string(window) + " 0 0");
            // Point into the window so that it has the keyboard focus.
            xdotool("mousemove --window " + std::to_string(window) + " 5 5");
            return true;
        }
        pause_ms(100);
    }
    return false;
}

bool ProgramRun::window_size(int& width, int& height) const {
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return false;
    XWindowAttributes a;
    bool ok = XGetWindowAttributes(d, window, &a) != 0;
    width = a.width;
    height = a.height;
    XCloseDisplay(d);
    return ok;
}

bool ProgramRun::wait_window_size(int width, int height, int timeout_ms) const {
    for (int waited = 0; waited <= timeout_ms; waited += 50) {
        int w = 0, h = 0;
        if (window_size(w, h) && w == width && h == height) {
            pause_ms(300);
            return true;
        }
        pause_ms(50);
    }
    return false;
}

void ProgramRun::key(const std::string& keysym) const { xdotool("key " + keysym); }
void ProgramRun::key_down(const std::string& keysym) const { xdotool("keydown " + keysym); }
void ProgramRun::key_up(const std::string& keysym) const { xdotool("keyup " + keysym); }

void ProgramRun::click(int window_x, int window_y) const {
    xdotool("mousemove --window " + std::to_string(window) + " " + std::to_string(window_x) + " " +
            std::to_string(window_y) + " click 1");
}

Screenshot ProgramRun::screenshot_when(const std::function<bool(const Screenshot&)>& ready, int timeout_ms) const {
    Screenshot shot = screenshot();
    // Only the pauses count towards timeout_ms, so slow captures make the wait longer.
    for (int waited = 0; waited < timeout_ms && !ready(shot); waited += 50) {
        pause_ms(50);
        shot = screenshot();
    }
    return shot;
}

// On failure the result has size 0 and no pixels, so a ready function must check the size before
// it calls pixel.
Screenshot ProgramRun::screenshot() const {
    Screenshot shot;
    Display* d = XOpenDisplay(display.c_str());
    if (!d) return shot;
    XWindowAttributes a;
    if (XGetWindowAttributes(d, window, &a)) {
        // XGetImage fails for a window partly off the screen, which is why find_window moves it to
        // 0, 0 first.
        XImage* image = XGetImage(d, window, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
        if (image) {
            shot.width = a.width;
            shot.height = a.height;
            shot.rgb.resize(size_t(a.width * a.height) * 3);
            for (int y = 0; y < a.height; ++y) {
                for (int x = 0; x < a.width; ++x) {
                    unsigned long p = XGetPixel(image, x, y);
                    uint8_t* out = &shot.rgb[size_t(y * a.width + x) * 3];
                    // The shifts expect red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7:
                    // 0x336699 gives 51, 102, 153.
                    out[0] = uint8_t((p & image->red_mask) >> 16);
                    out[1] = uint8_t((p & image->green_mask) >> 8);
                    out[2] = uint8_t(p & image->blue_mask);
                }
            }
            XDestroyImage(image);
        }
    }
    XCloseDisplay(d);
    return shot;
}

int ProgramRun::wait_exit(int timeout_ms) {
    if (pid <= 0) return -1;
    for (int waited = 0; waited <= timeout_ms; waited += 20) {
        int status = 0;
        rusage usage{};
        // wait4 also reports the resource usage of this one child, and WNOHANG lets the loop keep
        // its own timeout.
        pid_t r = wait4(pid, &status, WNOHANG, &usage);
        if (r == pid) {
            // The child has been reaped and its id may be reused, so stop must not signal it any
            // more.
            pid = -1;
            peak_rss_kb = usage.ru_maxrss;
            // An end by signal is reported as a shell does: SIGKILL, number 9, gives 137.
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        pause_ms(20);
    }
    return -1;
}

void ProgramRun::stop() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        // Waiting reaps the child so that no zombie remains. Its status is dropped, and a later
        // wait_exit returns -1.
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
}
