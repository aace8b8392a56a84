// tour_driver.cpp: the toolkit tour run for end-to-end tests.
#include "tests/tour/tour_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

// More than 50 yellow pixels must lie in the bottom 26 rows, so a few stray ones do not pass for a
// lit name.
bool help_line_lit(const Screenshot& shot) {
    return count_pixels(shot, 0, 0, TOUR_W, 26, [](Rgb c) { return c.r > 200 && c.g > 170 && c.b < 110; }) > 50;
}

bool TourRun::start(std::vector<std::string> arguments) {
    EXPECT_FALSE(run.display.empty()) << "Xvfb did not start";
    run.program = program;
    run.arguments = std::move(arguments);
    // The window is looked for only once the program has started.
    bool shown = run.start(dir.path) && run.find_window(TOUR_TITLE);
    EXPECT_TRUE(shown) << program << ": " << dir.read("ERROR.txt");
    // The first scene's first frame: its name lit in the help line.
    if (shown) run.screenshot_when(help_line_lit);
    return shown;
}

bool TourRun::start_on_copy(const char* scene_key) {
    run.program = program;
    run.arguments = {"--assets", dir.file("assets")};
    if (!run.start(dir.path)) {
        ADD_FAILURE() << program << " did not start";
        return false;
    }
    // With no key to press, success means only that the process started; the caller can then wait
    // for its exit.
    if (scene_key == nullptr) return true;
    if (!run.find_window(TOUR_TITLE)) {
        ADD_FAILURE() << "no window: " << dir.read("ERROR.txt");
        return false;
    }
    run.screenshot_when(help_line_lit);
    run.key(scene_key);
    return true;
}

void TourRun::show(const char* f_key) {
    Screenshot before = run.screenshot();
    run.key(f_key);
    // One changed pixel in the help line ends the wait. After 200 pauses of 50 ms it gives up
    // without a failure, leaving the caller's checks to notice.
    for (int waited = 0; waited < 10000; waited += 50) {
        if (changed_pixels(before, run.screenshot(), 0, 0, TOUR_W, 26) > 0) break;
        pause_ms(50);
    }
    pause_ms(200);
}

void TourRun::point_at(int x, int y) {
    // xdotool counts rows down from the window's top, so y = 500 is sent as 768 - 500 = 268.
    run.xdotool("mousemove --window " + std::to_string(run.window) + " " + std::to_string(x) + " " +
                std::to_string(TOUR_H - y));
    pause_ms(150);
}

void TourRun::quit() {
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(5000), 0);
}
