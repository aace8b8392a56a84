// score_plate.cpp: the counts and the clock, each kept inside its cell of the plate.
#include "match/score_plate.h"

#include <GL/gl.h>

#include "frame/utils.h"
#include "match/match_clock.h"
#include "match/phases.h"
#include "media/font.h"

namespace {

const float CELL_MARGIN = 3;       // between a text and its cell's divider or the plate's outline
const float DIGIT_HEIGHT = 35;     // a digit of small_font at scale 1, above its baseline
const float INK_ALLOWANCE = 1.1f;  // a text's glyphs reach a little past the sum of its advances
const float CLOCK_CENTRE_X = (CLOCK_DIVIDER_X + SCORE_PLATE.x1) / 2;

void draw_in_cell(const std::string& text, float x, float scale, float left, float right) {
    PlateText place = fit_in_cell(text, x, scale, left, right);
    draw_text(small_font, place.x, place.y, text, place.scale);
}

}  // namespace

PlateText fit_in_cell(const std::string& text, float x, float scale, float left, float right) {
    left += CELL_MARGIN;
    right -= CELL_MARGIN;
    float width = text_width(small_font, text, scale);
    PlateText place = {x, SCORE_BASELINE + (1 - scale) * DIGIT_HEIGHT / 2, scale};
    if ((x >= left && x + width <= right) || width <= 0) return place;
    float fitted = scale * (right - left) / (width * INK_ALLOWANCE);
    if (fitted > scale) fitted = scale;
    place.x = (left + right - width * fitted / scale) / 2;
    place.y = SCORE_BASELINE + (1 - fitted) * DIGIT_HEIGHT / 2;
    place.scale = fitted;
    return place;
}

void draw_score_plate() {
    const ScreenBox& plate = SCORE_PLATE;
    colour_clear_of_ball(1, 0, 0, plate);
    draw_in_cell(text_utils.int_to_text(left_goal_count), LEFT_COUNT_X, 1, plate.x0, COUNT_DIVIDER_X);
    colour_clear_of_ball(0, 1, 0, plate);
    draw_in_cell(text_utils.int_to_text(right_goal_count), RIGHT_COUNT_X, 1, COUNT_DIVIDER_X, CLOCK_DIVIDER_X);
    std::string clock = clock_text();
    colour_clear_of_ball(0.85f, 0.93f, 1, plate);
    draw_in_cell(clock, CLOCK_CENTRE_X - text_width(small_font, clock, CLOCK_SCALE) / 2, CLOCK_SCALE, CLOCK_DIVIDER_X,
                 plate.x1);
    glColor3f(1, 1, 1);
}
