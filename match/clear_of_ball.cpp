// clear_of_ball.cpp: texts over the match turn see-through over the ball.
#include "match/clear_of_ball.h"

#include <GL/gl.h>

#include <algorithm>

#include "match/match_state.h"
#include "media/font.h"
#include "media/image.h"

namespace {

const int BALL_SLOT = 14;
const float BALL_SCALE = 0.25f;                       // as draw_ball draws it
const float POINT_PIXELS = 96.0f / 72;                // fonts are sized in points at 96 dpi
const float BELOW_BASELINE = 0.25f, CAPITALS = 0.8f;  // of the em, around the baseline

}  // namespace

ScreenBox text_box(const Font& font, float x, float y, const std::string& text, float scale) {
    float em = float(font.size) * POINT_PIXELS * scale;
    return {x, y - BELOW_BASELINE * em, x + text_width(font, text, scale), y + CAPITALS * em};
}

bool ball_under(const ScreenBox& box) {
    const Image& picture = image_table[BALL_SLOT];
    float half = float(std::max(picture.width, picture.height)) * BALL_SCALE / 2;
    return ball.x + half >= box.x0 && ball.x - half <= box.x1 && ball.y + half >= box.y0 && ball.y - half <= box.y1;
}

void colour_clear_of_ball(float r, float g, float b, const ScreenBox& box) {
    glColor4f(r, g, b, ball_under(box) ? SEE_THROUGH_ALPHA : 1.0f);
}
