// gl_window.h: a real GL context for tests, in the framework's own GLUT window.
#pragma once
#include <cstdint>
#include <vector>

// Opens (once per process) the 1024 x 768 window of the framework with its
// 2D projection, and clears it to black. Needs an X display (the test command
// runs the suite under Xvfb).
void open_test_window();

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// One pixel of the back buffer, in drawing coordinates (origin lower left).
Rgba read_pixel(int x, int y);
// Clears the back buffer to black and resets colour, blending and matrices.
void clear_test_window();
// A block of the back buffer, bottom row first, left to right.
std::vector<Rgba> read_pixels(int x, int y, int w, int h);

// How two equal-sized blocks differ: the largest difference of a channel,
// how many pixels differ at all, and the first of them (index into the block).
struct PixelDifference {
    int largest = 0;
    int pixels = 0;
    int first = -1;
};
PixelDifference compare_pixels(const std::vector<Rgba>& a, const std::vector<Rgba>& b);
