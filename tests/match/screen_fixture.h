// screen_fixture.h: the game's screens in the real GL window, with plain
// one-colour pictures in the game's slots and the game's own font.
#pragma once
#include <cstdint>
#include <string>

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
