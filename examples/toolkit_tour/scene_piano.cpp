// scene_piano.cpp: the 35-key piano played from the computer keyboard. Each
// key held finds its note with note_for_key, keeps that piano key down and,
// on its first frame, plays the note's sample through the sound bank; the key
// rises again over the ten frames after its release.
#include <GL/gl.h>

#include "examples/toolkit_tour/tour.h"
#include "frame/input.h"
#include "frame/utils.h"
#include "gfxkit/camera.h"
#include "gfxkit/piano_keyboard.h"
#include "media/image.h"
#include "media/sound_bank.h"
#include "media/sprite.h"

namespace {

const int KEYS = 35;
const int FIRST_NOTE_SLOT = 100;  // sound-bank slots 100-134 hold notes 0-34
PianoKeyboard piano;
Image white_key, black_key;
int last_note = -1;
// French names of the notes, from note 0 (a B, "si") on.
const char* const NOTE_NAMES[12] = {"si", "do",  "do#", "r\xE9", "r\xE9#", "mi",
                                    "fa", "fa#", "sol", "sol#",  "la",     "la#"};

Camera3D& camera() {
    static Camera3D viewer(true, 0);
    return viewer;
}

}  // namespace

void piano_scene_start() {
    load_image(white_key, tour_asset("piano_white.png"), false);
    load_image(black_key, tour_asset("piano_black.png"), false);
    for (int note = 0; note < KEYS; ++note)
        sound_bank.load_sound(tour_asset("notes/note" + text_utils.int_to_text(note) + ".wav"), FIRST_NOTE_SLOT + note);
    piano.set_up(0.5f, 0.3f, 3.0f, black_key.texture, white_key.texture, KEYS);
    piano.x = -5.25f;  // the keys' centre, 1.05 x width x count / 3.5, on the axis
    piano.y = -0.4f;
    piano.z = -10.5f;
    piano.tilt_x = 50;
    camera();
}

void piano_scene_frame() {
    for (int code = 0; code < 256; ++code) {
        if (key_counters[code] == 0) continue;
        int note = note_for_key(code);
        if (note < 0) continue;
        piano.press[note] = PRESS_DOWN;
        if (key_counters[code] == 1) {
            sound_bank.play_sound(FIRST_NOTE_SLOT + note);
            last_note = note;
        }
    }
    Camera3D& c = camera();
    c.set_perspective(0, 1024.0f / 768.0f, 0.5f, 50.0f);
    c.apply();
    graphics.set_3d_defaults();
    piano.draw();

    if (last_note < 0) return;
    back_to_window_pixels();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor3f(0.9f, 0.95f, 1.0f);
    std::string text = "note " + text_utils.int_to_text(last_note) + " : " + NOTE_NAMES[last_note % 12];
    draw_text_centred(help_font, 512, 140, text, 2);
    glColor3f(1, 1, 1);
}
