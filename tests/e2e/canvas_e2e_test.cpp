// A framework program in a real window made larger or full screen, with
// the GLUT window and the native one: with the canvas, on either of its
// paths, its picture is scaled with black bars and the mouse counts in
// canvas pixels; without, the picture stretches while texts keep their
// window pixels, as before.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

const char* TITLE = "Canvas probe";

struct ProbeCase {
    const char* name;
    bool native;
    const char* canvas;    // the probe's argument: "canvas" (the picture), "viewport", or nullptr (stretched)
    bool full_screen;      // full screen (F11) on a 1280 x 1024 screen, else a 1600 x 900 window
    int red_x, red_y;      // inside the red corner square; window pixels from the lower left
    int text_x, text_y;    // lower left of the white "X"
    int click_x, click_y;  // the mouse fields after a click in the window's centre
};

const ProbeCase CASES[] = {
    // 1600 x 900: the canvas 1200 x 900 from x = 200; stretched, 1.5625 across and 1.17 up.
    {"GlutStretched", false, nullptr, false, 140, 100, 500, 400, 800, 318},
    {"GlutCanvas", false, "canvas", false, 300, 100, 786, 469, 512, 384},
    {"GlutViewport", false, "viewport", false, 300, 100, 786, 469, 512, 384},
    {"NativeStretched", true, nullptr, false, 140, 100, 500, 400, 800, 450},
    {"NativeCanvas", true, "canvas", false, 300, 100, 786, 469, 512, 384},
    {"NativeViewport", true, "viewport", false, 300, 100, 786, 469, 512, 384},
    // 1280 x 1024: the canvas 1280 x 960 from y = 32; stretched, 1.25 across and 1.33 up.
    {"GlutFullScreenStretched", false, nullptr, true, 120, 130, 500, 400, 640, 256},
    {"GlutFullScreenCanvas", false, "canvas", true, 100, 140, 625, 532, 512, 384},
    {"GlutFullScreenViewport", false, "viewport", true, 100, 140, 625, 532, 512, 384},
    {"NativeFullScreenStretched", true, nullptr, true, 120, 130, 500, 400, 640, 512},
    {"NativeFullScreenCanvas", true, "canvas", true, 100, 140, 625, 532, 512, 384},
    {"NativeFullScreenViewport", true, "viewport", true, 100, 140, 625, 532, 512, 384},
};

void PrintTo(const ProbeCase& k, std::ostream* out) { *out << k.name; }

enum class Tint { BLACK, GREEN, RED, WHITE, OTHER };

Tint tint_at(const Screenshot& shot, int x, int y) {
    uint8_t r, g, b;
    shot.pixel(x, y, r, g, b);
    if (r < 10 && g < 10 && b < 10) return Tint::BLACK;
    if (r > 200 && g > 200 && b > 200) return Tint::WHITE;
    if (g > 200 && r < 60 && b < 60) return Tint::GREEN;
    if (r > 200 && g < 60 && b < 60) return Tint::RED;
    return Tint::OTHER;
}

struct CanvasProbe : ::testing::TestWithParam<ProbeCase> {};

TEST_P(CanvasProbe, ScalesOrStretchesAndCountsTheMouse) {
    const ProbeCase& k = GetParam();
    TempDir dir;
    ProgramRun run(k.full_screen ? std::vector<std::string>{}
                                 : std::vector<std::string>{"-screen", "0", "1920x1080x24"});
    ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
    run.program = CANVAS_PROBE;
    run.arguments = {k.native ? "native" : "glut"};
    if (k.canvas) run.arguments.push_back(k.canvas);
    run.stderr_file = dir.file("err.txt");
    ASSERT_TRUE(run.start(GLACIBALL_SOURCE_DIR));
    ASSERT_TRUE(run.find_window(TITLE));
    pause_ms(300);
    const int w = k.full_screen ? 1280 : 1600, h = k.full_screen ? 1024 : 900;
    if (k.full_screen)
        run.key("F11");
    else
        run.xdotool("windowsize --sync " + std::to_string(run.window) + " 1600 900");
    ASSERT_TRUE(run.wait_window_size(w, h));
    Screenshot shot = run.screenshot_when([&](const Screenshot& s) {
        return s.width == w && s.height == h && tint_at(s, k.red_x, k.red_y) == Tint::RED;
    });
    ASSERT_EQ(shot.width, w);
    ASSERT_EQ(shot.height, h);
    EXPECT_EQ(tint_at(shot, k.red_x, k.red_y), Tint::RED);
    // The edges: black bars beside or above and below the canvas; the stretched picture reaches every edge.
    Tint sides = k.canvas != nullptr && !k.full_screen ? Tint::BLACK : Tint::GREEN;
    Tint ends = k.canvas != nullptr && k.full_screen ? Tint::BLACK : Tint::GREEN;
    for (int y : {h / 3, h / 2}) {
        EXPECT_EQ(tint_at(shot, 2, y), sides) << "left edge at " << y;
        EXPECT_EQ(tint_at(shot, w - 3, y), sides) << "right edge at " << y;
    }
    for (int x : {w / 2, w - 250}) {
        EXPECT_EQ(tint_at(shot, x, 2), ends) << "bottom edge at " << x;
        EXPECT_EQ(tint_at(shot, x, h - 3), ends) << "top edge at " << x;
    }
    int white = 0;
    for (int y = k.text_y - 5; y < k.text_y + 60; ++y) {
        for (int x = k.text_x; x < k.text_x + 60; ++x) white += tint_at(shot, x, y) == Tint::WHITE;
    }
    EXPECT_GT(white, 100) << "the X at its place";

    // Held until the click is written: a press and release between two frames is not seen.
    run.xdotool("mousemove --window " + std::to_string(run.window) + " " + std::to_string(w / 2) + " " +
                std::to_string(h / 2) + " mousedown 1");
    for (int waited = 0; waited < 30000 && dir.read("err.txt").empty(); waited += 50) pause_ms(50);
    run.xdotool("mouseup 1");
    EXPECT_EQ(dir.read("err.txt"), "click " + std::to_string(k.click_x) + " " + std::to_string(k.click_y) + "\n");
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(5000), 0);
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasProbe, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<ProbeCase>& probe) { return probe.param.name; });

}  // namespace
