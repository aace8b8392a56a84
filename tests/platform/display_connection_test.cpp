// The process's one display connection: the desktop size of the start-up, the
// window on the same connection, opens that share it, and a program without
// a display.
#include <gtest/gtest.h>
// After gtest: the X headers define names such as None and Bool.
#include <GL/glx.h>
#include <X11/Xlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/window.h"
#include "platform/platform.h"
#include "tests/support/gl_window.h"
#include "tests/support/temp_dir.h"

namespace {

Display* shared() { return static_cast<Display*>(display_connection()); }

// Width of the root window, asked over the given connection (0 on failure).
int root_width(Display* display) {
    XWindowAttributes a;
    if (XGetWindowAttributes(display, DefaultRootWindow(display), &a) == 0) return 0;
    return a.width;
}

TEST(DisplayConnection, StartUpRecordsTheDesktopAndTheWindowUsesItsConnection) {
    ASSERT_NE(shared(), nullptr);
    EXPECT_GT(native_window.screen_width, 0);
    EXPECT_EQ(native_window.screen_width, root_width(shared()));
    EXPECT_EQ(native_window.screen_height, DisplayHeight(shared(), DefaultScreen(shared())));
    open_test_window();
    EXPECT_EQ(glXGetCurrentDisplay(), shared());
    int w = 0, h = 0;
    read_desktop_size(w, h);
    EXPECT_EQ(w, native_window.screen_width);
    EXPECT_EQ(h, native_window.screen_height);
}

TEST(DisplayConnection, OpensOfTheDefaultDisplayShareItAndCannotCloseIt) {
    const char* name = std::getenv("DISPLAY");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(XOpenDisplay(nullptr), shared());
    EXPECT_EQ(XOpenDisplay(""), shared());
    EXPECT_EQ(XOpenDisplay(name), shared());
    XCloseDisplay(shared());
    EXPECT_EQ(root_width(shared()), native_window.screen_width);  // still open

    // The same server under another name is a connection of the caller's own.
    std::string other = std::string(name[0] == ':' ? "unix" : "") + name;
    Display* own = XOpenDisplay(other.c_str());
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared());
    EXPECT_EQ(root_width(own), native_window.screen_width);
    XCloseDisplay(own);
    EXPECT_EQ(root_width(shared()), native_window.screen_width);
}

TEST(DisplayConnection, AForkedChildOpensOneOfItsOwn) {
    Display* parents = shared();
    ASSERT_NE(parents, nullptr);
    pid_t child = fork();
    if (child == 0) {
        // Talking over the parent's socket would mix both processes' requests.
        Display* mine = XOpenDisplay(nullptr);
        bool ok = mine != nullptr && mine != parents && mine == display_connection() && root_width(mine) > 0;
        _exit(ok ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(shared(), parents);
    EXPECT_EQ(root_width(parents), native_window.screen_width);
    EXPECT_NE(XSync(parents, False), 0);
}

// A framework program run with the given DISPLAY ("-" for none): its standard
// output and error and its exit status.
struct ProbeRun {
    std::string out, err;
    int status = -1;
};

ProbeRun run_probe(const std::string& display) {
    TempDir dir;
    std::string env = display == "-" ? "env -u DISPLAY" : "env DISPLAY='" + display + "'";
    std::string command = env + " " DISPLAY_PROBE " 2>" + dir.file("err.txt");
    ProbeRun run;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, p)) run.out += buffer;
        int status = pclose(p);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    run.err = dir.read("err.txt");
    return run;
}

TEST(DisplayConnection, WithoutADisplayTheDesktopIsZeroAndTheWindowEndsTheProgram) {
    struct Case {
        const char* display;
        const char* message;
    } cases[] = {
        {"-", "display_probe: this program needs a graphical display, and DISPLAY is not set.\n"},
        {"", "display_probe: this program needs a graphical display, and DISPLAY is not set.\n"},
        {":987654", "display_probe: this program needs a graphical display, and DISPLAY=:987654 cannot be opened.\n"},
    };
    for (const Case& c : cases) {
        ProbeRun run = run_probe(c.display);
        EXPECT_EQ(run.out, "desktop 0 x 0\n") << c.display;
        EXPECT_EQ(run.err, c.message) << c.display;
        EXPECT_EQ(run.status, 1) << c.display;
    }
    ProbeRun run = run_probe(std::getenv("DISPLAY"));
    EXPECT_EQ(run.out, "desktop " + std::to_string(native_window.screen_width) + " x " +
                           std::to_string(native_window.screen_height) + "\nwindow open\n");
    EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
