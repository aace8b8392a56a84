// screenshot_pixels.cpp: pixels of screenshots, one by one and counted.
#include "tests/support/screenshot_pixels.h"

#include <cstdlib>

// Turns screenshot pixels into int channel triples, compares two by their distance in each
// channel, and from both counts the pixels of a half-open box that changed between two shots.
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
            // A distance of exactly 24 still passes as unchanged; 25 in one channel counts the
            // pixel, once.
            if (!near(at(a, x, y), at(b, x, y), 24)) ++n;
        }
    }
    return n;
}
