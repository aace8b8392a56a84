// keys_plate.cpp: the rows of the title's keys plate and their drawing.
#include "match/keys_plate.h"

#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "frame/canvas.h"
#include "match/controls.h"
#include "match/second_player.h"
#include "media/font.h"
#include "media/text_fast.h"
#include "media/utf8.h"
#include "platform/key_codes.h"
#include "platform/pad_codes.h"

namespace {

struct NamedCode {
    int code;
    const char* name;
};

// Keys the plate writes in French; the others go by their settings name.
const NamedCode FRENCH_KEYS[] = {
    {keys::SPACE, "Espace"},
    {keys::ENTER,
     "Entr\xE9"
     "e"},
    {keys::ESCAPE,
     "\xC9"
     "chap"},
    {keys::BACKSPACE, "Retour arri\xE8re"},
    {keys::TAB, "Tab"},
    {keys::SHIFT, "Maj"},
    {keys::CONTROL, "Ctrl"},
    {keys::ALT, "Alt"},
    {keys::PAGE_UP, "Page haut"},
    {keys::PAGE_DOWN, "Page bas"},
    {keys::HOME,
     "D\xE9"
     "but"},
    {keys::END, "Fin"},
    {keys::INSERT, "Inser"},
    {keys::DELETE, "Suppr"},
    {keys::UP,
     "Fl\xE8"
     "che haut"},
    {keys::DOWN,
     "Fl\xE8"
     "che bas"},
    {keys::LEFT,
     "Fl\xE8"
     "che gauche"},
    {keys::RIGHT,
     "Fl\xE8"
     "che droite"},
};

const char* const PAD_NAMES[pads::BUTTON_COUNT] = {
    "A",     "B",    "X",  "Y",  "LB",         "RB",        "LT",           "RT",           "Select",
    "Start", "Mode", "L3", "R3", "Croix haut", "Croix bas", "Croix gauche", "Croix droite",
};

const float TEXT_SCALE = 0.16f;  // the large font, as small as the plate's rows
// The heading pale blue, the actions white, their keys and buttons yellow.
enum Ink { HEADING_INK, ACTION_INK, KEY_INK, INK_COUNT };
const float INKS[INK_COUNT][3] = {
    {150 / 255.0f, 210 / 255.0f, 246 / 255.0f}, {1, 1, 1}, {1, 236 / 255.0f, 120 / 255.0f}};
const float PAD = 10, GAP = 14;  // inside the panel's edge, between the columns
const float INK_MARGIN = 1.08f;  // text_width leaves out the left bearings, which the drawn glyphs keep

// Whether the actions' keys (field &ControlBinding::key) or pad buttons are all as by default.
bool as_default(std::initializer_list<Action> actions, int ControlBinding::*field) {
    for (Action a : actions)
        if (control_bindings[a].*field != DEFAULT_BINDINGS[a].*field) return false;
    return true;
}

std::string key_of(Action a) { return plate_key_name(control_bindings[a].key); }
std::string pad_of(Action a) { return plate_pad_name(control_bindings[a].pad_button); }

// The second player's keys: as a French keyboard prints them when they are
// the defaults, otherwise by their place names, run keys first.
std::string second_player_keys() {
    bool defaults = true;
    for (int a = 0; a < SECOND_ACTION_COUNT; ++a)
        defaults = defaults && second_keys[a].place == DEFAULT_SECOND_KEYS[a].place;
    if (defaults) return "ZQSD E F A 1";
    return joined({key_place_name(second_keys[SECOND_UP].place), key_place_name(second_keys[SECOND_LEFT].place),
                   key_place_name(second_keys[SECOND_DOWN].place), key_place_name(second_keys[SECOND_RIGHT].place),
                   key_place_name(second_keys[SECOND_KICK].place), key_place_name(second_keys[SECOND_SHOT].place),
                   key_place_name(second_keys[SECOND_NEAREST].place), key_place_name(second_keys[SECOND_LEAVE].place)});
}

void fill_rect(float x0, float y0, float x1, float y1, GLenum mode) {
    glBegin(mode);
    glVertex2f(x0, y0);
    glVertex2f(x1, y0);
    glVertex2f(x1, y1);
    glVertex2f(x0, y1);
    glEnd();
}

}  // namespace

bool keys_plate_drawn = false;

std::string joined(std::initializer_list<std::string> names) {
    std::string out;
    for (const std::string& n : names) {
        if (n.empty()) continue;
        if (!out.empty()) out += ", ";
        out += n;
    }
    return out;
}

std::string plate_key_name(int key) {
    for (const NamedCode& k : FRENCH_KEYS)
        if (k.code == key) return k.name;
    return key == NO_KEY ? "" : control_key_name(key);
}

std::string plate_pad_name(int button) {
    if (button < 0 || button >= pads::BUTTON_COUNT) return "";
    return PAD_NAMES[button];
}

std::vector<KeysPlateRow> keys_plate_rows() {
    // The four arrows, the d-pad's four ways, read as one word when they are the defaults.
    const auto run_keys = as_default({ACTION_UP, ACTION_DOWN, ACTION_LEFT, ACTION_RIGHT}, &ControlBinding::key)
                              ? std::string(
                                    "Fl\xE8"
                                    "ches")
                              : joined({key_of(ACTION_UP), key_of(ACTION_DOWN), key_of(ACTION_LEFT),
                                        key_of(ACTION_RIGHT)});
    const auto run_pad = as_default({ACTION_UP, ACTION_DOWN, ACTION_LEFT, ACTION_RIGHT}, &ControlBinding::pad_button)
                             ? std::string("Croix")
                             : joined(
                                   {pad_of(ACTION_UP), pad_of(ACTION_DOWN), pad_of(ACTION_LEFT), pad_of(ACTION_RIGHT)});
    const auto menu_keys = as_default({ACTION_UP, ACTION_DOWN}, &ControlBinding::key)
                               ? std::string("Haut, Bas")
                               : joined({key_of(ACTION_UP), key_of(ACTION_DOWN)});
    const auto menu_pad = as_default({ACTION_UP, ACTION_DOWN}, &ControlBinding::pad_button)
                              ? std::string("Croix")
                              : joined({pad_of(ACTION_UP), pad_of(ACTION_DOWN)});
    std::string quit_pad = pad_of(ACTION_QUIT);
    if (!quit_pad.empty()) quit_pad += " 1 s";
    return {
        {"TOUCHES", "CLAVIER", "MANETTE"},
        {"Courir", run_keys, joined({run_pad, "stick"})},
        {"Tirer", key_of(ACTION_KICK), pad_of(ACTION_KICK)},
        {"Tir", key_of(ACTION_SHOT), pad_of(ACTION_SHOT)},
        {"Prendre un joueur", "Clic", ""},
        {"Le plus proche du ballon", key_of(ACTION_NEAREST), pad_of(ACTION_NEAREST)},
        {"Retour au titre", key_of(ACTION_TITLE), pad_of(ACTION_TITLE)},
        {"Menu", menu_keys, joined({menu_pad, "stick"})},
        {"Valider", key_of(ACTION_CONFIRM), pad_of(ACTION_CONFIRM)},
        {"Quitter", key_of(ACTION_QUIT), quit_pad},
        {"Couper le son", key_of(ACTION_MUTE), pad_of(ACTION_MUTE)},
        {"Plein \xE9"
         "cran",
         key_of(ACTION_FULL_SCREEN), pad_of(ACTION_FULL_SCREEN)},
        {"Garder le ralenti", key_of(ACTION_KEEP_REPLAY), pad_of(ACTION_KEEP_REPLAY)},
        {"Joueur 2 (\xE0 droite)", second_player_keys(), plate_pad_name(control_bindings[ACTION_CONFIRM].pad_button)},
    };
}

float keys_plate_row_height(size_t rows) {
    const float n = float(rows);
    return n * KEYS_PLATE_ROW <= KEYS_PLATE_ROWS_HEIGHT ? KEYS_PLATE_ROW : KEYS_PLATE_ROWS_HEIGHT / n;
}

void draw_keys_plate() {
    const std::vector<KeysPlateRow> rows = keys_plate_rows();
    const float row_height = keys_plate_row_height(rows.size());
    const float scale = TEXT_SCALE * row_height / KEYS_PLATE_ROW;
    float widths[3] = {0, 0, 0};
    for (const KeysPlateRow& row : rows) {
        widths[0] = std::max(widths[0], INK_MARGIN * text_width(large_font, row.action, scale));
        widths[1] = std::max(widths[1], INK_MARGIN * text_width(large_font, row.key, scale));
        widths[2] = std::max(widths[2], INK_MARGIN * text_width(large_font, row.pad, scale));
    }
    const float left = KEYS_PLATE_RIGHT - (widths[0] + widths[1] + widths[2] + 2 * GAP + 2 * PAD);
    const float bottom = KEYS_PLATE_TOP - float(rows.size()) * row_height - 2 * PAD;
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(14 / 255.0f, 28 / 255.0f, 50 / 255.0f, 0.85f);
    fill_rect(left, bottom, KEYS_PLATE_RIGHT, KEYS_PLATE_TOP, GL_QUADS);
    glColor4f(196 / 255.0f, 226 / 255.0f, 246 / 255.0f, 0.85f);
    glLineWidth(2 * canvas.drawn_scale());  // two canvas pixels, however the canvas is drawn
    fill_rect(left, bottom, KEYS_PLATE_RIGHT, KEYS_PLATE_TOP, GL_LINE_LOOP);
    glLineWidth(1);
    glPopAttrib();
    // Through the display lists its texts bind a texture a glyph, and those
    // binds are most of the plate's cost. The glyph atlas draws the texts of
    // each colour in one batch, placed and shaded the same way.
    const bool batched = keys_plate_drawn;
    keys_plate_drawn = true;
    std::vector<FastTextLine> batches[INK_COUNT];
    for (size_t r = 0; r < rows.size(); ++r) {
        float y = KEYS_PLATE_TOP - PAD - float(r + 1) * row_height + 5 * row_height / KEYS_PLATE_ROW;
        float x = left + PAD;
        const std::string* texts[3] = {&rows[r].action, &rows[r].key, &rows[r].pad};
        for (int c = 0; c < 3; ++c) {
            const Ink ink = r == 0 ? HEADING_INK : c == 0 ? ACTION_INK : KEY_INK;
            if (batched) {
                batches[ink].push_back({x, y, latin1_to_utf8(*texts[c])});
            } else {
                glColor3fv(INKS[ink]);
                draw_text(large_font, x, y, *texts[c], scale);
            }
            x += widths[c] + GAP;
        }
    }
    if (batched) {
        for (int ink = 0; ink < INK_COUNT; ++ink) {
            glColor3fv(INKS[ink]);
            draw_text_fast_lines(large_font, batches[ink], scale);
        }
    }
    // As draw_text leaves them, whichever path drew.
    glDisable(GL_BLEND);
    glMatrixMode(GL_MODELVIEW);
    glColor3f(1, 1, 1);
}
