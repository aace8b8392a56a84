// full_time.cpp: the final whistle and the result panel.
#include "match/full_time.h"

#include <GL/gl.h>

#include "frame/input.h"
#include "frame/utils.h"
#include "match/controls.h"
#include "match/keys_plate.h"
#include "match/match_frame.h"
#include "match/phases.h"
#include "match/sound_cues.h"
#include "media/font.h"

namespace {

// show_result resets this and draw_result_screen sets it, so it marks whether the panel has
// already been through one frame.
int32_t panel_frames = 0;  // 0 in the frame the panel comes up, then 1

// The panel, centred on the window: dark and frosted, as the score plate.
const float PANEL_X0 = 192, PANEL_Y0 = 224, PANEL_X1 = 832, PANEL_Y1 = 544;
const float CENTRE_X = 512;
const float WORD_SCALE = 0.9f;  // "MATCH NUL", the widest word, within the panel

struct ResultLook {
    const char* word;
    float r, g, b;
};
const ResultLook WIN = {"VICTOIRE", 0.4f, 1, 0.4f};
const ResultLook LOSS = {
    "D\xC9"
    "FAITE",
    1, 0.35f, 0.3f};
const ResultLook DRAW = {"MATCH NUL", 1, 1, 0.4f};

// The right goal mouth is where the user's side scores, so a higher right_goal_count is the user's
// win: left 1, right 2 gives WIN. Equal counts, 0 and 0 included, fall through to DRAW.
const ResultLook& result_look() {
    if (right_goal_count > left_goal_count) return WIN;
    if (right_goal_count < left_goal_count) return LOSS;
    return DRAW;
}

// Texturing goes off so that the box takes the plain colour, and alpha blending lets the match
// show through. The pushed groups cover the enables, the current colour and the blend function, so
// the pop gives the caller back all that is changed here.
void fill_box(float x0, float y0, float x1, float y1, float r, float g, float b, float a) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(r, g, b, a);
    glBegin(GL_QUADS);
    glVertex2f(x0, y0);
    glVertex2f(x1, y0);
    glVertex2f(x1, y1);
    glVertex2f(x0, y1);
    glEnd();
    glPopAttrib();
}

// Painted back to front: the larger pale box first, then the dark one over it, which leaves a 3
// pixel rim (x from 189 to 192 on the left), then the texts.
void draw_panel() {
    const float OUTLINE = 3;
    fill_box(PANEL_X0 - OUTLINE, PANEL_Y0 - OUTLINE, PANEL_X1 + OUTLINE, PANEL_Y1 + OUTLINE, 0.77f, 0.89f, 0.96f, 0.9f);
    fill_box(PANEL_X0, PANEL_Y0, PANEL_X1, PANEL_Y1, 0.055f, 0.11f, 0.2f, 0.92f);
    glColor3f(0.77f, 0.89f, 0.96f);
    draw_text_centred(small_font, CENTRE_X, 500, "FIN DU MATCH", 0.7f);
    const ResultLook& look = result_look();
    glColor3f(look.r, look.g, look.b);
    draw_text_centred(large_font, CENTRE_X, 420, look.word, WORD_SCALE);
    glColor3f(1, 1, 1);
    draw_text_centred(small_font, CENTRE_X, 330, result_score(), 1.0f);
    glColor3f(0.77f, 0.89f, 0.96f);
    draw_text_centred(small_font, CENTRE_X, 262,
                      "Entr\xE9"
                      "e, Start ou un clic : retour au titre",
                      0.5f);
    glColor3f(1, 1, 1);
}

}  // namespace

void blow_final_whistle() {
    cue_sound(CUE_FINAL_WHISTLE);
    show_result();
}

// Leaves the goal counts alone, since the panel reads them afresh in each frame. Every call also
// starts the one-frame wait again.
void show_result() {
    game_phase = PHASE_FULL_TIME;
    panel_frames = 0;
}

void draw_result_screen() {
    draw_match_picture();
    draw_panel();
    // The press that brought the panel (a click on the pitch, Enter on the
    // title) does not also take it away.
    if (panel_frames == 0) {
        // Returning here skips the key and click tests for this one frame; they run from the next
        // call on.
        panel_frames = 1;
        return;
    }
    // The click counts only while left_count is exactly 1; a higher count does not close the
    // panel.
    if (action_pressed(ACTION_CONFIRM) || action_pressed(ACTION_TITLE) || mouse.left_count == 1) {
        cue_sound(CUE_CONFIRM);
        game_phase = 0;
    }
}

std::string result_word() { return result_look().word; }

// joined drops empty names, so a confirm action with only a pad button, say Start, gives "Start ou
// un clic : retour au titre". With neither bound, the click stands alone.
std::string result_hint() {
    const ControlBinding& confirm = control_bindings[ACTION_CONFIRM];
    std::string hint = joined({plate_key_name(confirm.key), plate_pad_name(confirm.pad_button)});
    if (hint.empty()) return "Un clic : retour au titre";
    return hint + " ou un clic : retour au titre";
}

std::string result_score() {
    return "ORDI " + text_utils.int_to_text(left_goal_count) + " - " + text_utils.int_to_text(right_goal_count) +
           " VOUS";
}
