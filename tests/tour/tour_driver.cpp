// tour_driver.cpp: the toolkit tour run for end-to-end tests.
#include "tests/tour/tour_driver.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

Rgb at(const Screenshot& shot, int x, int y) {
    uint8_t r, g, b;
    shot.pixel(x, y, r, g, b);
    return {r, g, b};
}

bool near(Rgb c, Rgb want, int tolerance) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

int changed_pixels(const Screenshot& a, const Screenshot& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!near(at(a, x, y), at(b, x, y), 24)) ++n;
        }
    }
    return n;
}

bool TourRun::start(std::vector<std::string> arguments) {
    EXPECT_FALSE(run.display.empty()) << "Xvfb did not start";
    run.program = program;
    run.arguments = std::move(arguments);
    bool shown = run.start(dir.path) && run.find_window(TOUR_TITLE);
    EXPECT_TRUE(shown) << program << ": " << dir.read("ERROR.txt");
    pause_ms(600);
    return shown;
}

bool TourRun::start_on_copy(const char* scene_key) {
    run.program = program;
    run.arguments = {"--assets", dir.file("assets")};
    if (!run.start(dir.path)) {
        ADD_FAILURE() << program << " did not start";
        return false;
    }
    if (scene_key == nullptr) return true;
    if (!run.find_window(TOUR_TITLE)) {
        ADD_FAILURE() << "no window: " << dir.read("ERROR.txt");
        return false;
    }
    pause_ms(300);
    run.key(scene_key);
    return true;
}

void TourRun::show(const char* f_key) {
    Screenshot before = run.screenshot();
    run.key(f_key);
    for (int waited = 0; waited < 10000; waited += 50) {
        if (changed_pixels(before, run.screenshot(), 0, 0, TOUR_W, 26) > 0) break;
        pause_ms(50);
    }
    pause_ms(200);
}

void TourRun::point_at(int x, int y) {
    run.xdotool("mousemove --window " + std::to_string(run.window) + " " + std::to_string(x) + " " +
                std::to_string(TOUR_H - y));
    pause_ms(150);
}

void TourRun::quit() {
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(5000), 0);
}
