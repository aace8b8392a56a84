// Creation, full screen, borders and moves of the native window on a server
// whose only display mode is its own 1280 x 1024.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "frame/window.h"
#include "platform/platform.h"
#include "tests/support/native_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

const long FRAME = STYLE_CAPTION | STYLE_BORDER | STYLE_SIZING_FRAME;

void expect_viewport(int width, int height) {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], width);
    EXPECT_EQ(viewport[3], height);
}

void expect_window(int x, int y, int width, int height) {
    WindowGeometry g = window_geometry(native_window.window);
    EXPECT_EQ(g.x, x);
    EXPECT_EQ(g.y, y);
    EXPECT_EQ(g.width, width);
    EXPECT_EQ(g.height, height);
}

TEST(NativeWindowModes, WindowedCreationHasTheFrameAndTheClientSize) {
    open_native_window(800, 600, false);
    EXPECT_EQ(native_window.fullscreen, 0);
    EXPECT_EQ(native_window.surface_width, 800.0f);
    EXPECT_EQ(native_window.surface_height, 600.0f);
    EXPECT_EQ(native_window.device_context, native_window.window);
    EXPECT_NE(native_window.gl_context, nullptr);
    EXPECT_EQ(window_decorations(native_window.window), long(STYLE_OVERLAPPED_WINDOW));
    expect_window(0, 0, 800, 600);
    EXPECT_EQ(run_xdotool("getwindowname " + std::to_string(native_window.window)), "Native test\n");
    EXPECT_EQ(native_window.screen_width, SCREEN_WIDTH);  // measured at the first creation
    EXPECT_EQ(native_window.screen_height, SCREEN_HEIGHT);
}

TEST(NativeWindowModes, RefusedModeAtCreationGivesABorderedWindow) {
    open_native_window(800, 600, true);  // the server has no 800 x 600 mode
    EXPECT_EQ(native_window.fullscreen, 0);
    EXPECT_EQ(window_decorations(native_window.window), long(STYLE_OVERLAPPED_WINDOW));
    expect_window(0, 0, 800, 600);
}

TEST(NativeWindowModes, ModeOfTheScreenSizeGivesABorderlessFullScreenWindow) {
    open_native_window(SCREEN_WIDTH, SCREEN_HEIGHT, true);
    EXPECT_EQ(native_window.fullscreen, 1);
    EXPECT_EQ(window_decorations(native_window.window), long(STYLE_POPUP));
    expect_window(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
}

TEST(NativeWindowModes, ModeRequestsNamingColourBits) {
    ASSERT_FALSE(native_display_name().empty());
    void* connection = register_window_class("OpenGL");
    ASSERT_NE(connection, nullptr);
    EXPECT_TRUE(change_display_mode(connection, SCREEN_WIDTH, SCREEN_HEIGHT, 0));
    EXPECT_TRUE(change_display_mode(connection, SCREEN_WIDTH, SCREEN_HEIGHT, 24));  // the depth
    EXPECT_TRUE(change_display_mode(connection, SCREEN_WIDTH, SCREEN_HEIGHT, 32));  // its bits per pixel
    EXPECT_FALSE(change_display_mode(connection, SCREEN_WIDTH, SCREEN_HEIGHT, 16));
    EXPECT_FALSE(change_display_mode(connection, 1024, 768, 0));
    EXPECT_FALSE(change_display_mode(connection, 0, 0, 0));
    EXPECT_FALSE(change_display_mode(nullptr, SCREEN_WIDTH, SCREEN_HEIGHT, 0));
}

TEST(NativeWindowModes, FullScreenWithZeroSizeTakesTheDesktopSizeNow) {
    open_native_window(800, 600, false);
    // Whatever start-up recorded, switching on measures the desktop again.
    native_window.screen_width = 640;
    native_window.screen_height = 480;
    native_window.set_fullscreen(true, 0, 0);
    EXPECT_EQ(native_window.saved_width, 800);
    EXPECT_EQ(native_window.saved_height, 600);
    EXPECT_EQ(native_window.fullscreen, 1);
    EXPECT_EQ(native_window.surface_width, float(SCREEN_WIDTH));
    EXPECT_EQ(native_window.surface_height, float(SCREEN_HEIGHT));
    expect_viewport(SCREEN_WIDTH, SCREEN_HEIGHT);
    expect_window(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    EXPECT_EQ(window_decorations(native_window.window) & FRAME, 0);
}

TEST(NativeWindowModes, SwitchingOffWithZeroWidthAsksForTheStartUpSize) {
    open_native_window(800, 600, false);
    native_window.set_fullscreen(true, 0, 0);
    ASSERT_EQ(native_window.fullscreen, 1);
    // The start-up size is a mode of the server: granted, then the saved size.
    native_window.screen_width = SCREEN_WIDTH;
    native_window.screen_height = SCREEN_HEIGHT;
    native_window.set_fullscreen(false, 0, 0);
    EXPECT_EQ(native_window.fullscreen, 0);
    EXPECT_EQ(window_decorations(native_window.window) & FRAME, FRAME);
    expect_window(0, 0, 800, 600);
    EXPECT_EQ(native_window.surface_width, 800.0f);
    expect_viewport(800, 600);
}

TEST(NativeWindowModes, SwitchingOffToAMissingModeStaysFullScreen) {
    open_native_window(800, 600, false);
    native_window.set_fullscreen(true, 0, 0);
    // A start-up size the server lacks, or a named one: refused, flag kept.
    native_window.screen_width = 1024;
    native_window.screen_height = 768;
    native_window.set_fullscreen(false, 0, 0);
    EXPECT_EQ(native_window.fullscreen, 1);
    expect_window(0, 0, 800, 600);  // the window still goes back
    native_window.set_fullscreen(false, 640, 480);
    EXPECT_EQ(native_window.fullscreen, 1);
    native_window.set_fullscreen(false, SCREEN_WIDTH, SCREEN_HEIGHT);
    EXPECT_EQ(native_window.fullscreen, 0);
}

TEST(NativeWindowModes, FullScreenToAMissingModeMovesTheWindowOnly) {
    open_native_window(800, 600, false);
    native_window.set_fullscreen(true, 640, 480);
    EXPECT_EQ(native_window.fullscreen, 0);
    expect_window(0, 0, 640, 480);
    EXPECT_EQ(window_decorations(native_window.window) & FRAME, 0);
}

TEST(NativeWindowModes, SwitchingOffBeforeAnySwitchOnAsksForThreeHundredByZero) {
    open_native_window(800, 600, false);
    native_window.saved_width = 300;  // as the start-up leaves them
    native_window.saved_height = 0;
    native_window.set_fullscreen(false, SCREEN_WIDTH, SCREEN_HEIGHT);
    EXPECT_EQ(native_window.surface_width, 300.0f);
    EXPECT_EQ(native_window.surface_height, 0.0f);
    expect_viewport(300, 0);
    expect_window(0, 0, 300, 1);  // X has no window of height 0
    // The server's answer to the move is no size message: the record keeps 0.
    EXPECT_EQ(settle(), 0);
    EXPECT_EQ(native_window.surface_height, 0.0f);
    expect_viewport(300, 0);
}

TEST(NativeWindowModes, BorderComesAndGoesWithoutMoving) {
    open_native_window(400, 300, false);
    native_window.move_window(50, 60, 400, 300);
    // Without caption and frame a window manager must draw nothing: a hint
    // naming the title bar's buttons alone still gets a frame from some.
    native_window.set_border(false);
    EXPECT_EQ(window_decorations(native_window.window), 0);
    EXPECT_EQ(read_window_style(native_window.instance, native_window.window),
              uint32_t(STYLE_OVERLAPPED_WINDOW & ~FRAME));
    native_window.set_border(false);
    EXPECT_EQ(window_decorations(native_window.window), 0);
    native_window.set_border(true);  // the buttons come back with the caption
    EXPECT_EQ(window_decorations(native_window.window), long(STYLE_OVERLAPPED_WINDOW));
    expect_window(50, 60, 400, 300);
    EXPECT_EQ(settle(), 0);  // no size change either
}

TEST(NativeWindowModes, BorderOfAFullScreenWindowIsCaptionAndFrameOnly) {
    open_native_window(SCREEN_WIDTH, SCREEN_HEIGHT, true);
    ASSERT_EQ(native_window.fullscreen, 1);
    native_window.set_border(true);
    EXPECT_EQ(window_decorations(native_window.window), FRAME);
    native_window.set_border(false);
    EXPECT_EQ(window_decorations(native_window.window), 0);
}

TEST(NativeWindowModes, MoveSetsTheSurfaceAndViewport) {
    open_native_window(400, 300, false);
    native_window.move_window(10, 20, 333, 222);
    expect_window(10, 20, 333, 222);
    EXPECT_EQ(native_window.surface_width, 333.0f);
    EXPECT_EQ(native_window.surface_height, 222.0f);
    expect_viewport(333, 222);
    settle();  // nothing from the server undoes it
    EXPECT_EQ(native_window.surface_width, 333.0f);
}

TEST(NativeWindowModes, AModeTheScreenOffersIsSwitchedToAndBack) {
    open_native_window(800, 600, false);
    add_screen_mode(1024, 768);
    native_window.screen_width = SCREEN_WIDTH;
    native_window.screen_height = SCREEN_HEIGHT;
    native_window.set_fullscreen(true, 1024, 768);
    int width, height;
    screen_size(width, height);
    EXPECT_EQ(native_window.fullscreen, 1);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);
    expect_window(0, 0, 1024, 768);
    native_window.set_fullscreen(false, 0, 0);
    screen_size(width, height);
    EXPECT_EQ(native_window.fullscreen, 0);
    EXPECT_EQ(width, SCREEN_WIDTH);
    EXPECT_EQ(height, SCREEN_HEIGHT);
    expect_window(0, 0, 800, 600);
}

TEST(NativeWindowModes, ZeroSizeAfterAModeChangeIsTheNewDesktopAndOffGoesBackToTheStartUpOne) {
    open_native_window(800, 600, false);
    add_screen_mode(1024, 768);
    native_window.screen_width = SCREEN_WIDTH;  // as measured at start-up
    native_window.screen_height = SCREEN_HEIGHT;
    ASSERT_TRUE(change_display_mode(native_window.instance, 1024, 768, 0));
    native_window.set_fullscreen(true, 0, 0);
    expect_window(0, 0, 1024, 768);
    EXPECT_EQ(native_window.fullscreen, 1);
    native_window.set_fullscreen(false, 0, 0);
    int width, height;
    screen_size(width, height);
    EXPECT_EQ(width, SCREEN_WIDTH);
    EXPECT_EQ(height, SCREEN_HEIGHT);
    EXPECT_EQ(native_window.fullscreen, 0);
    expect_window(0, 0, 800, 600);
}

TEST(NativeWindowModes, TheStartUpModeComesBackWhenTheProgramEnds) {
    ASSERT_FALSE(native_display_name().empty());
    add_screen_mode(1024, 768);
    struct Way {
        const char* name;
        int status;
    } ways[] = {{"return", 0}, {"exit", 0}, {"fatal", 1}};
    ProgramRun& server = native_server();
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        TempDir dir;
        server.program = MODE_SWITCH_CHILD;
        server.arguments = {way.name};
        server.stderr_file = dir.file("stderr");
        ASSERT_TRUE(server.start(dir.path));
        EXPECT_EQ(server.wait_exit(10000), way.status);
        std::string seen = dir.read("stderr");
        EXPECT_EQ(seen.substr(0, seen.find('\n') + 1), "fullscreen=1 screen=1024x768\n");  // switched while it ran
        int width, height;
        screen_size(width, height);
        EXPECT_EQ(width, SCREEN_WIDTH);
        EXPECT_EQ(height, SCREEN_HEIGHT);
    }
}

// A child that stays switched ends by a signal (with the status the signal
// gives when nobody handles it) or because the server ends its connection
// (Xlib's status 1); the start-up mode is back either way.
TEST(NativeWindowModes, TheStartUpModeComesBackAfterASignalOrABrokenConnection) {
    ASSERT_FALSE(native_display_name().empty());
    add_screen_mode(1024, 768);
    // QUIT's default action dumps core: none from this test.
    rlimit core{}, no_core{};
    getrlimit(RLIMIT_CORE, &core);
    no_core.rlim_max = core.rlim_max;
    setrlimit(RLIMIT_CORE, &no_core);
    struct Ending {
        const char* name;
        int signal;  // 0: the connection is broken instead
        int status;
    } endings[] = {{"TERM", SIGTERM, 128 + SIGTERM},
                   {"INT", SIGINT, 128 + SIGINT},
                   {"HUP", SIGHUP, 128 + SIGHUP},
                   {"QUIT", SIGQUIT, 128 + SIGQUIT},
                   {"broken connection", 0, 1}};
    ProgramRun& server = native_server();
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        TempDir dir;
        server.program = MODE_SWITCH_CHILD;
        server.arguments = {"wait"};
        server.stderr_file = dir.file("stderr");
        ASSERT_TRUE(server.start(dir.path));
        std::string seen;
        for (int waited = 0; waited < 10000 && seen.find("window=") == std::string::npos; waited += 20) {
            pause_ms(20);
            seen = dir.read("stderr");
        }
        ASSERT_EQ(seen.substr(0, seen.find('\n') + 1), "fullscreen=1 screen=1024x768\n");
        int width, height;
        screen_size(width, height);
        ASSERT_EQ(width, 1024);  // switched while it runs
        if (ending.signal != 0) {
            kill(server.pid, ending.signal);
        } else {
            kill_client(std::strtoul(seen.c_str() + seen.find("window=") + 7, nullptr, 10));
        }
        EXPECT_EQ(server.wait_exit(10000), ending.status);
        screen_size(width, height);
        EXPECT_EQ(width, SCREEN_WIDTH);
        EXPECT_EQ(height, SCREEN_HEIGHT);
    }
    setrlimit(RLIMIT_CORE, &core);
}

// The failures run in a fresh process (no connection shared with this
// one), which re-runs the test up to the failure; it finds the folder for
// ERROR.txt that the first run made in the environment.
TEST(NativeWindowModes, MoveOfAWindowThatIsGoneIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::unique_ptr<TempDir> dir;
    if (!getenv("NATIVE_FATAL_DIR")) {
        dir.reset(new TempDir);
        setenv("NATIVE_FATAL_DIR", dir->path.c_str(), 1);
    }
    const std::string where = getenv("NATIVE_FATAL_DIR");
    EXPECT_EXIT(
        {
            if (chdir(where.c_str()) != 0) std::exit(99);
            open_native_window(400, 300, false);
            destroy_from_outside(native_window.window);
            native_window.move_window(0, 0, 100, 100);
        },
        ::testing::ExitedWithCode(1), "GetProcessId");
    if (dir) {
        EXPECT_EQ(dir->read("ERROR.txt"), "GetProcessId");
    }
    EXPECT_EXIT(native_window.move_window(0, 0, 100, 100), ::testing::ExitedWithCode(1), "GetProcessId");  // never made
    unsetenv("NATIVE_FATAL_DIR");
}

}  // namespace
