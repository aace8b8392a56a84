// second_player_view.cpp: what the match shows of a second player: the ring
// around his man, the score plate's labels for two players, and "JOUEUR 2"
// when he joins.
#include <GL/gl.h>

#include <cmath>

#include "frame/system_state.h"
#include "match/second_player.h"
#include "media/font.h"

namespace {

// The pitch picture labels its counts "ORDI" and "VOUS" on a dark plate;
// while two play, each label is covered in the plate's colour and written
// again, centred over its count (drawn from x = 25 and 75), as tall.
const float LABEL_BASELINE = 739;
const float LABEL_SCALE = 0.25f;  // the small font's 40 points to the labels' 13 pixels
const float PLATE_RGB[3] = {22 / 255.f, 41 / 255.f, 51 / 255.f};
struct ScoreLabel {
    float count_x;      // where the count is drawn from
    float left, right;  // the part of the plate covered
    const char* text;   // "J2" over the red count (goals at the left mouth), "J1" over the green one
    float r, g, b;      // tinted like its count, lighter
};
const ScoreLabel LABELS[] = {
    {25, 20, 61, "J2", 1.0f, 100 / 255.f, 80 / 255.f},
    {75, 67, 113, "J1", 150 / 255.f, 1.0f, 150 / 255.f},
};
const float COVER_BOTTOM = 736, COVER_TOP = 752;

// A cyan tint, the first player's mark, turns the right team's yellow
// jerseys the green of the grass; a cyan ring shows his man instead.
const double RING_RADIUS = 20;
const float RING_WIDTH = 2;
const int RING_SEGMENTS = 32;

const float JOINED_Y = 470;
const float JOINED_SCALE = 0.6f;

void draw_labels() {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3fv(PLATE_RGB);
    glBegin(GL_QUADS);
    for (const ScoreLabel& l : LABELS) {
        glVertex2f(l.left, COVER_BOTTOM);
        glVertex2f(l.right, COVER_BOTTOM);
        glVertex2f(l.right, COVER_TOP);
        glVertex2f(l.left, COVER_TOP);
    }
    glEnd();
    glPopAttrib();
    for (const ScoreLabel& l : LABELS) {
        float centre = l.count_x + text_width(small_font, "0", 1.0f) / 2;
        glColor3f(l.r, l.g, l.b);
        draw_text(small_font, centre - text_width(small_font, l.text, LABEL_SCALE) / 2, LABEL_BASELINE, l.text,
                  LABEL_SCALE);
    }
    glColor3f(1, 1, 1);
}

}  // namespace

void draw_second_man_mark(const Player& player) {
    if (!runs_second_man(player)) return;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glLineWidth(RING_WIDTH);
    glColor3f(0, 1, 1);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < RING_SEGMENTS; ++i) {
        double a = 2 * M_PI * i / RING_SEGMENTS;
        glVertex2f(float(player.x + RING_RADIUS * std::cos(a)), float(player.y + RING_RADIUS * std::sin(a)));
    }
    glEnd();
    glPopAttrib();
}

void draw_second_player_texts() {
    if (!second_player.playing) return;
    draw_labels();
    float age = now_ms - second_player.joined_ms;
    if (age < 0 || age >= SECOND_JOINED_MS) return;
    glColor3f(0, 0, 0);
    draw_text_centred(large_font, 515, JOINED_Y - 3, "JOUEUR 2", JOINED_SCALE);  // shadow
    glColor3f(1, 1, 0);                                                          // as the goal message
    draw_text_centred(large_font, 512, JOINED_Y, "JOUEUR 2", JOINED_SCALE);
    glColor3f(1, 1, 1);
}
