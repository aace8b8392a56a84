// screenshot_pixels.h: the pixel checks the end-to-end tests share on the
// program's screenshots.
#pragma once
#include "tests/support/program_run.h"

struct Rgb {
    int r, g, b;
};

// The pixel at drawing coordinates (origin lower left, y up).
Rgb at(const Screenshot& shot, int x, int y);
// Every channel within tolerance of the wanted colour.
bool near(Rgb c, Rgb want, int tolerance);
// Pixels of the box x0..x1-1, y0..y1-1 (drawing coordinates) for which the test holds.
template <typename Test>
int count_pixels(const Screenshot& shot, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (test(at(shot, x, y))) ++n;
        }
    }
    return n;
}
// Pixels of the box that differ (by more than 24 in a channel) between two screenshots.
int changed_pixels(const Screenshot& a, const Screenshot& b, int x0, int y0, int x1, int y1);
