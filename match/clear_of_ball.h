// clear_of_ball.h: the texts drawn over the match (the score plate, the goal
// message) never hide the ball: while the ball's sprite reaches under one, it
// is drawn see-through.
#pragma once
#include <string>

struct Font;

// A rectangle of window pixels, y upward.
struct ScreenBox {
    float x0, y0, x1, y1;
};

const float SEE_THROUGH_ALPHA = 0.3f;  // a text's opacity over the ball

// Where a line of text drawn as draw_text draws it covers, from a little
// below its baseline to the top of its capitals.
ScreenBox text_box(const Font& font, float x, float y, const std::string& text, float scale);
// The ball's sprite, as draw_ball draws it, reaches into the box.
bool ball_under(const ScreenBox& box);
// Sets the colour (r, g, b), opaque, or see-through while the ball is under the box.
void colour_clear_of_ball(float r, float g, float b, const ScreenBox& box);
