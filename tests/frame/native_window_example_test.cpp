// The native window example end to end: its window, F10, F11, the pointer,
// and both ways out, driven by real key events.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "tests/support/native_fixture.h"
#include "tests/support/program_run.h"

namespace {

const long FRAME = STYLE_CAPTION | STYLE_BORDER | STYLE_SIZING_FRAME;

// Starts the example in the source folder (for its Images/) on the test's
// server and waits for its window.
bool start_example(ProgramRun& server) {
    server.program = NATIVE_EXAMPLE;
    server.arguments.clear();
    server.stderr_file.clear();
    return server.start(GLACIBALL_SOURCE_DIR) && server.find_window("Native window", 10000);
}

// The waits below give a slow run (sanitizers, a busy machine) ten seconds.
const int PATIENCE_MS = 10000;

// Waits until the window has that size.
bool reaches_size(ProgramRun& server, int width, int height) {
    for (int waited = 0; waited < PATIENCE_MS; waited += 20) {
        WindowGeometry g = window_geometry(server.window);
        if (g.width == width && g.height == height) return true;
        pause_ms(20);
    }
    return false;
}

// A key held for a few frames, then a few frames up: a tap that each
// frame's keyboard update sees whole.
void tap(ProgramRun& server, const std::string& key) {
    server.key_down(key);
    pause_ms(60);
    server.key_up(key);
    pause_ms(60);
}

bool reaches_decorations(ProgramRun& server, long decorations) {
    for (int waited = 0; waited < PATIENCE_MS; waited += 20) {
        if (window_decorations(server.window) == decorations) return true;
        pause_ms(20);
    }
    return false;
}

// The triangle's yellow corner (top right) and the ball under the pointer
// at (100, 500) from the top.
struct FirstFrames {
    bool yellow_corner = false;
    int lit = 0;
};
FirstFrames first_frames(const Screenshot& shot) {
    FirstFrames seen;
    if (shot.width != 800) return seen;
    uint8_t r, g, b;
    shot.pixel(795, 595, r, g, b);
    seen.yellow_corner = r > 200 && g > 200 && b < 60;
    for (int dx = -4; dx <= 4; ++dx) {
        shot.pixel(100 + dx, 599 - 500, r, g, b);
        seen.lit += (r + g + b) > 60;
    }
    return seen;
}

TEST(NativeExample, DrawsSwitchesAndQuitsOnEscape) {
    ProgramRun& server = native_server();
    ASSERT_TRUE(start_example(server));
    pointer_to(100, 500);  // below the triangle's diagonal, on black
    // Until a frame drawn after the pointer came has been shown.
    Screenshot shot;
    FirstFrames seen;
    for (int waited = 0; waited < PATIENCE_MS && !(seen.yellow_corner && seen.lit > 0); waited += 50) {
        pause_ms(50);
        shot = server.screenshot();
        seen = first_frames(shot);
    }
    ASSERT_EQ(shot.width, 800);
    EXPECT_TRUE(seen.yellow_corner);
    EXPECT_GT(seen.lit, 0);

    tap(server, "F10");
    EXPECT_TRUE(reaches_decorations(server, 0));  // nothing left for a window manager to draw
    tap(server, "F10");
    EXPECT_TRUE(reaches_decorations(server, long(STYLE_OVERLAPPED_WINDOW)));
    tap(server, "F11");
    EXPECT_TRUE(reaches_size(server, SCREEN_WIDTH, SCREEN_HEIGHT));
    EXPECT_EQ(window_decorations(server.window) & FRAME, 0);
    tap(server, "F11");
    EXPECT_TRUE(reaches_size(server, 800, 600));
    EXPECT_TRUE(reaches_decorations(server, long(STYLE_OVERLAPPED_WINDOW)));
    tap(server, "Escape");
    EXPECT_EQ(server.wait_exit(5000), 0);
}

TEST(NativeExample, TheCloseButtonEndsItWithStatusZero) {
    ProgramRun& server = native_server();
    ASSERT_TRUE(start_example(server));
    send_close(server.window);
    EXPECT_EQ(server.wait_exit(5000), 0);
}

}  // namespace
