// screen_fixture.h: the game's screens in the real GL window, with plain
// one-colour pictures in the game's slots and the game's own font.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/match/match_fixture.h"
#include "tests/support/gl_window.h"

// Slot colours: players white, pitch green, ball magenta, title backdrop blue.
const Rgba PLAYER_COLOUR = {255, 255, 255, 255};
const Rgba PITCH_COLOUR = {0, 128, 0, 255};
const Rgba BALL_COLOUR = {255, 0, 255, 255};
const Rgba BACKDROP_COLOUR = {0, 0, 160, 255};

struct ScreenTest : MatchTest {
    void SetUp() override;  // the window, the pictures and fonts (once), a cleared screen
};

// Pixels in the rectangle from (x0, y0) to (x1, y1), excluded, of roughly this colour.
int count_pixels(int x0, int y0, int x1, int y1, Rgba colour);
// The yellow of a message over the match (draw_match_banner) in its band above
// the half-way line: over 1000 pixels when it is shown, none when not.
void expect_match_banner(bool shown, const std::string& name);

const int SCREEN_W = 1024, SCREEN_H = 768;

// The bounding box of some pixels, inclusive; empty while x1 < x0.
struct Box {
    int x0 = SCREEN_W, y0 = SCREEN_H, x1 = -1, y1 = -1;
    bool empty() const { return x1 < x0; }
    void add(int x, int y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool overlaps(const Box& o) const {
        return !empty() && !o.empty() && x0 <= o.x1 && o.x0 <= x1 && y0 <= o.y1 && o.y0 <= y1;
    }
};

// The whole window, bottom row first.
std::vector<Rgba> read_screen();
// One pixel of read_screen's pixels, in drawing coordinates.
inline const Rgba& at(const std::vector<Rgba>& pixels, int x, int y) { return pixels[size_t(y * SCREEN_W + x)]; }
// The box of the pixels of a screen that pass a colour test, in the
// rectangle from (x0, y0) to (x1, y1), excluded.
template <typename Test>
Box find(const std::vector<Rgba>& pixels, int x0, int y0, int x1, int y1, Test test) {
    Box box;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (test(at(pixels, x, y))) box.add(x, y);
    return box;
}
