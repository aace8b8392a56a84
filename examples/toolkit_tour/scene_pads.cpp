// scene_pads.cpp: the four gamepads' live state, one panel each: the buttons
// light while held, the sticks' dots follow them, the triggers' bars fill.
// A pad plugged in shows at once; GLACIBALL_GAMEPAD may feed pad 1 from a pipe.
#include <GL/gl.h>

#include <string>

#include "examples/toolkit_tour/tour.h"
#include "frame/gamepads.h"
#include "frame/utils.h"
#include "gfxkit/rounded_rect.h"

namespace {

const float PANEL_W = 464, PANEL_H = 330;
const float STICK_RING = 50, STICK_DOT = 9, BUTTON = 13;

struct Spot {
    pads::Button button;
    float x, y;           // centre, from the panel's lower-left corner
    float width, height;  // equal for a round button
    float roundness;
};

// The pad drawn from above: shoulders at the top, d-pad left, face buttons right.
const Spot SPOTS[] = {
    {pads::DPAD_UP, 100, 224, 22, 22, 0.3f},
    {pads::DPAD_DOWN, 100, 176, 22, 22, 0.3f},
    {pads::DPAD_LEFT, 76, 200, 22, 22, 0.3f},
    {pads::DPAD_RIGHT, 124, 200, 22, 22, 0.3f},
    {pads::NORTH, 364, 228, 2 * BUTTON, 2 * BUTTON, 1},
    {pads::SOUTH, 364, 172, 2 * BUTTON, 2 * BUTTON, 1},
    {pads::WEST, 336, 200, 2 * BUTTON, 2 * BUTTON, 1},
    {pads::EAST, 392, 200, 2 * BUTTON, 2 * BUTTON, 1},
    {pads::SELECT, 196, 210, 30, 14, 1},
    {pads::START, 268, 210, 30, 14, 1},
    {pads::MODE, 232, 240, 20, 20, 1},
    {pads::LEFT_SHOULDER, 100, 272, 90, 14, 0.6f},
    {pads::RIGHT_SHOULDER, 364, 272, 90, 14, 0.6f},
    {pads::LEFT_TRIGGER, 100, 294, 60, 12, 0.6f},
    {pads::RIGHT_TRIGGER, 364, 294, 60, 12, 0.6f},
};

void shape(float x, float y, float width, float height, float roundness) {
    draw_rounded_rect(x, y, 0, width, height, roundness, 8, KEEP_TEXTURE);
}

void lit_or_dim(bool lit, bool connected) {
    if (lit)
        glColor3f(1.0f, 0.85f, 0.2f);
    else if (connected)
        glColor3f(0.3f, 0.38f, 0.5f);
    else
        glColor3f(0.16f, 0.18f, 0.22f);
}

// A stick: its ring (lit while pressed in) and the dot where it points.
void stick(float x, float y, float stick_x, float stick_y, bool pressed, bool connected) {
    lit_or_dim(pressed, connected);
    shape(x, y, 2 * STICK_RING, 2 * STICK_RING, 1);
    glColor3f(0.08f, 0.1f, 0.14f);
    shape(x, y, 2 * STICK_RING - 6, 2 * STICK_RING - 6, 1);
    if (connected) glColor3f(0.3f, 0.9f, 1.0f);
    float reach = STICK_RING - STICK_DOT - 3;
    shape(x + stick_x * reach, y + stick_y * reach, 2 * STICK_DOT, 2 * STICK_DOT, 1);
}

// A trigger's travel as a bar rising from the bottom of its slot.
void trigger_bar(float x, float y, float value, bool connected) {
    glColor3f(0.08f, 0.1f, 0.14f);
    glRectf(x - 8, y, x + 8, y + 120);
    lit_or_dim(value > 0, connected);
    glRectf(x - 6, y + 2, x + 6, y + 2 + 116 * value);
}

void panel(int index, float ox, float oy) {
    const Gamepad& pad = gamepads[index];
    bool on = pad.connected != 0;
    glDisable(GL_TEXTURE_2D);
    glColor3f(0.06f, 0.08f, 0.12f);
    glRectf(ox, oy, ox + PANEL_W, oy + PANEL_H);
    glPushMatrix();
    glTranslatef(ox, oy, 0);
    for (const Spot& s : SPOTS) {
        lit_or_dim(pad.counters[s.button] > 0, on);
        shape(s.x, s.y, s.width, s.height, s.roundness);
    }
    stick(160, 80, pad.left_x, pad.left_y, pad.counters[pads::LEFT_STICK] > 0, on);
    stick(304, 80, pad.right_x, pad.right_y, pad.counters[pads::RIGHT_STICK] > 0, on);
    trigger_bar(24, 150, pad.left_trigger, on);
    trigger_bar(440, 150, pad.right_trigger, on);
    glPopMatrix();
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    if (on)
        glColor3f(0.85f, 0.95f, 1.0f);
    else
        glColor3f(0.45f, 0.5f, 0.6f);
    std::string title = "Manette " + text_utils.int_to_text(index + 1) +
                        (on ? " : branch\xE9"
                              "e"
                            : " : absente");
    draw_text(help_font, ox + 16, oy + PANEL_H - 20, title, 1);
    glColor3f(1, 1, 1);
}

}  // namespace

void pads_scene_start() {}

void pads_scene_frame() {
    back_to_window_pixels();
    clear_window_to(0.03f, 0.04f, 0.07f);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    for (int i = 0; i < pads::PAD_COUNT; ++i) panel(i, i % 2 == 0 ? 32.0f : 528.0f, i < 2 ? 410.0f : 50.0f);
}
