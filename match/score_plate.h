// score_plate.h: the score and the match clock on the plate that the pitch
// picture draws in its upper-left corner.
#pragma once
#include <string>

#include "match/clear_of_ball.h"

// The plate as the pitch picture draws it (tools/assets/pitch.py): the
// computer's count, the user's, then the clock, each in its own cell.
const ScreenBox SCORE_PLATE = {14, 686, 256, 756};
const float COUNT_DIVIDER_X = 64, CLOCK_DIVIDER_X = 146;

const float SCORE_BASELINE = 700;
const float LEFT_COUNT_X = 25, RIGHT_COUNT_X = 75;
const float CLOCK_SCALE = 0.7f;

// Where a text goes in a cell of the plate: at (x, SCORE_BASELINE) and scale
// when it fits between the cell's sides, else centred in the cell at the
// scale that fits, its middle kept at the height of a whole-size digit's.
struct PlateText {
    float x, y, scale;
};
PlateText fit_in_cell(const std::string& text, float x, float scale, float left, float right);

// The two counts (red, the left goal's; green, the right goal's) and the
// clock, each fitted in its cell; see-through while the ball is under the plate.
void draw_score_plate();
