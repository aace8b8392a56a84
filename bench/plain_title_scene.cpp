// plain_title_scene.cpp: the hand-written title screen and the start-up
// work before it: pictures and fonts through bench/plain_drawing.cpp, the
// sounds through SDL_LoadWAV, the audio through SDL_OpenAudio.
#include "bench/plain_title_scene.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "bench/plain_drawing.h"

namespace {

struct PictureFile {
    const char* path;
    bool keyed;  // black transparent
};

// Every picture the game loads, each file once.
enum { BACKDROP = 10, PICTURE_COUNT };
// BACKDROP is the index of the last entry and PICTURE_COUNT follows from it. A picture added
// before the backdrop means raising BACKDROP as well.
const PictureFile PICTURE_FILES[PICTURE_COUNT] = {
    {"Images/Terrain.jpg", false},
    {"Images/Ballon.bmp", true},
    {"Images/PA1.bmp", true},
    {"Images/PA2.bmp", true},
    {"Images/PA3.bmp", true},
    {"Images/PA4.bmp", true},
    {"Images/PT1.bmp", true},
    {"Images/PT2.bmp", true},
    {"Images/PT3.bmp", true},
    {"Images/PT4.bmp", true},
    {"Images/Pitchora_images/HL2.jpg", false},
};
PlainPicture pictures[PICTURE_COUNT];

const char* const FONT_FILE = "Images/KG.ttf";
PlainFont small_font, large_font;

const char* const SOUND_FILES[] = {
    "Images/Sons/Frappe.wav",    "Images/Sons/Rebond.wav", "Images/Sons/Sifflet.wav", "Images/Sons/Joie.wav",
    "Images/Sons/Deception.wav", "Images/Sons/Tic.wav",    "Images/Sons/Valider.wav",
};
// Counted from the table, so adding a file also enlarges the sounds array and the loading loop.
const int SOUND_COUNT = sizeof SOUND_FILES / sizeof SOUND_FILES[0];

// A sound in the output's format.
struct PlainSound {
    // The buffer comes from SDL_LoadWAV or, after a conversion, from malloc, so the two kinds are
    // not released by the same call.
    Uint8* bytes;
    int length;
};
PlainSound sounds[SOUND_COUNT];

// The output: 16-bit stereo at the device's rate, or, without a device, a
// thread that takes the frames as real time goes.
SDL_AudioSpec output{};
bool on_device = false;

// Nothing plays on the title before a key: the output is silence.
void fill_output(void*, Uint8* stream, int length) { std::fill(stream, stream + length, Uint8(0)); }

// Stands in for the device's callback and never returns. A chunk holds 1024 frames of 4 bytes, two
// 16-bit samples each.
void run_silent_output() {
    std::vector<Uint8> chunk(4 * 1024);
    auto start = std::chrono::steady_clock::now();
    long long done = 0;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        // The frames due come from the total time elapsed, so late wake-ups do not add up. At
        // 44100 Hz, 10 ms make 441 frames; after a 50 ms delay, 2205 are taken as 1024, 1024 and
        // 157.
        for (long long due = elapsed.count() * output.freq / 1000000; done < due;) {
            long long n = std::min(due - done, 1024LL);
            fill_output(nullptr, chunk.data(), int(n * 4));
            done += n;
        }
    }
}

void open_audio() {
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = fill_output;
    // Gives output a usable rate and format even when no device opens, since load_sound and
    // run_silent_output read it.
    output = wanted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // Passing output makes SDL report the device's own format instead of converting to the
        // wanted one, so the result has to be checked.
        on_device = SDL_OpenAudio(&wanted, &output) == 0;
        if (on_device && (output.format != AUDIO_S16SYS || output.channels != 2)) {
            // The device's rate, and SDL converting the format.
            SDL_CloseAudio();
            // Reopens at the device's own rate, leaving SDL the sample format and the channels to
            // convert. The null second argument makes SDL deliver exactly what was wanted.
            wanted.freq = output.freq;
            on_device = SDL_OpenAudio(&wanted, nullptr) == 0;
            output = wanted;
        }
        if (!on_device) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A device opens paused and asks for samples once unpaused. The silent thread is detached
    // because its loop has no end to join.
    if (on_device)
        SDL_PauseAudio(0);
    else
        std::thread(run_silent_output).detach();
}

// Reads output for the target format, so open_audio must have run first. A file that cannot be
// loaded ends the program.
PlainSound load_sound(const char* path) {
    SDL_AudioSpec file_format;
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path, &file_format, &bytes, &length) == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", path, SDL_GetError());
        std::exit(1);
    }
    SDL_AudioCVT cvt;
    // A result of 0 means the file already matches the output, and its bytes are kept as loaded.
    if (SDL_BuildAudioCVT(&cvt, file_format.format, file_format.channels, file_format.freq, output.format,
                          output.channels, output.freq) <= 0)
        return {bytes, int(length)};
    // SDL converts in place and a middle stage can be larger than the source, so the buffer is len
    // * len_mult bytes. The final size is len_cvt.
    cvt.len = int(length);
    cvt.buf = static_cast<Uint8*>(std::malloc(size_t(cvt.len) * size_t(cvt.len_mult)));
    if (cvt.buf == nullptr) {
        std::fprintf(stderr, "not enough memory for %s\n", path);
        std::exit(1);
    }
    std::copy(bytes, bytes + length, cvt.buf);
    SDL_FreeWAV(bytes);
    SDL_ConvertAudio(&cvt);
    return {cvt.buf, cvt.len_cvt};
}

// The keys plate: the actions and their default keys and pad buttons.
struct PlateRow {
    const char* action;
    const char* key;
    const char* pad;
};
// Row 0 holds the headings. Accented letters are single bytes that draw_plain_text uses as font
// codes. A literal is split after an escape when the next letter is a hex digit: in "\xE8" "ches"
// the c would otherwise join the escape.
const PlateRow PLATE_ROWS[] = {
    {"TOUCHES", "CLAVIER", "MANETTE"},
    {"Courir",
     "Fl\xE8"
     "ches",
     "Croix, stick"},
    {"Tirer", "T", "A"},
    {"Tir", "Y", "Y"},
    {"Prendre un joueur", "Clic", ""},
    {"Le plus proche du ballon", "C", "X"},
    {"Retour au titre", "Espace", "B"},
    {"Menu", "Haut, Bas", "Croix, stick"},
    {"Valider",
     "Entr\xE9"
     "e",
     "Start"},
    {"Quitter",
     "\xC9"
     "chap",
     "Select 1 s"},
    {"Couper le son", "M", ""},
    {"Plein \xE9"
     "cran",
     "F11", ""},
    {"Garder le ralenti", "R", "RB"},
    {"Joueur 2 (\xE0 droite)", "ZQSD E F A 1", "Start"},
};
const int PLATE_ROW_COUNT = sizeof PLATE_ROWS / sizeof PLATE_ROWS[0];
const float PLATE_RIGHT = 1012, PLATE_TOP = 700;
// For the 14 rows here this is 264 / 14 = 18.86; with 12 rows or fewer it stays 22. The text scale
// shrinks in step, from 0.16 to about 0.137.
const float ROW_HEIGHT = std::min(22.0f, 12 * 22.0f / PLATE_ROW_COUNT);  // the rows fit in 12 rows of 22
const float PLATE_SCALE = 0.16f * ROW_HEIGHT / 22;
const float PAD = 10, GAP = 14;
const float INK_MARGIN = 1.08f;  // the advances leave out the left bearings

// The corners go round the edge in order, so the same four serve a filled quad and a line loop.
void rectangle(float x0, float y0, float x1, float y1, GLenum mode) {
    glBegin(mode);
    glVertex2f(x0, y0);
    glVertex2f(x1, y0);
    glVertex2f(x1, y1);
    glVertex2f(x0, y1);
    glEnd();
}

// Measures first, then draws: the plate is fixed at its top right corner, so its left edge depends
// on the widest text of each column.
void draw_keys_plate() {
    float widths[3] = {0, 0, 0};
    for (const PlateRow& row : PLATE_ROWS) {
        const char* texts[3] = {row.action, row.key, row.pad};
        for (int c = 0; c < 3; ++c)
            widths[c] = std::max(widths[c], INK_MARGIN * plain_text_width(large_font, texts[c], PLATE_SCALE));
    }
    const float left = PLATE_RIGHT - (widths[0] + widths[1] + widths[2] + 2 * GAP + 2 * PAD);
    // With 14 rows: 700 - 264 - 20 = 416.
    const float bottom = PLATE_TOP - float(PLATE_ROW_COUNT) * ROW_HEIGHT - 2 * PAD;
    // The panel and its border are plain colour. With texturing on they would be tinted by
    // whichever texture was bound last.
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(14 / 255.0f, 28 / 255.0f, 50 / 255.0f, 0.85f);
    rectangle(left, bottom, PLATE_RIGHT, PLATE_TOP, GL_QUADS);
    glColor4f(196 / 255.0f, 226 / 255.0f, 246 / 255.0f, 0.85f);
    glLineWidth(2);
    rectangle(left, bottom, PLATE_RIGHT, PLATE_TOP, GL_LINE_LOOP);
    glLineWidth(1);
    // Turned on again for draw_plain_picture, which needs it in the next frame.
    glEnable(GL_TEXTURE_2D);
    for (int r = 0; r < PLATE_ROW_COUNT; ++r) {
        // The baseline sits 5/22 of a row above the row's bottom, leaving room for descenders. The
        // first row lands at 700 - 10 - 18.86 + 4.29 = 675.43.
        float y = PLATE_TOP - PAD - float(r + 1) * ROW_HEIGHT + 5 * ROW_HEIGHT / 22;
        float x = left + PAD;
        const char* texts[3] = {PLATE_ROWS[r].action, PLATE_ROWS[r].key, PLATE_ROWS[r].pad};
        for (int c = 0; c < 3; ++c) {
            if (r == 0)
                glColor3f(150 / 255.0f, 210 / 255.0f, 246 / 255.0f);
            else if (c == 0)
                glColor3f(1, 1, 1);
            else
                glColor3f(1, 236 / 255.0f, 120 / 255.0f);
            draw_plain_text(large_font, x, y, texts[c], PLATE_SCALE);
            // Steps by the column's widest text, not this one, which keeps the columns aligned.
            x += widths[c] + GAP;
        }
    }
}

const char* const MENU_ITEMS[3] = {"NOUVELLE PARTIE", "REPRENDRE PARTIE", "QUITTER"};

}  // namespace

void load_plain_title() {
    glEnable(GL_TEXTURE_2D);
    for (int i = 0; i < PICTURE_COUNT; ++i)
        pictures[i] = load_plain_picture(PICTURE_FILES[i].path, PICTURE_FILES[i].keyed);
    // Codes up to 254 cover the accented letters of the plate; the match scene's font stops at
    // 127.
    small_font = load_plain_font(FONT_FILE, 40, 11, 254);
    large_font = load_plain_font(FONT_FILE, 80, 11, 254);
    // Must come before the sounds: load_sound converts them to the format this call settles.
    open_audio();
    for (int i = 0; i < SOUND_COUNT; ++i) sounds[i] = load_sound(SOUND_FILES[i]);
}

namespace {

void draw_title(bool with_keys_plate) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The current colour multiplies the texture, so white shows the backdrop unchanged. The texts
    // below set their own colours in the same way.
    glColor3f(1, 1, 1);
    glDisable(GL_BLEND);
    draw_plain_picture(pictures[BACKDROP], 0, 0, 2);
    draw_plain_text(large_font, 50, 600, "Glaciball", 1);
    draw_plain_text(large_font, 50, 535, "par Quillon", 0.5f);
    glColor3f(0, 0, 0);
    draw_plain_text(large_font, 50, 5, "TOUCHES : DEPLACEMENT + SOURIS", 0.35f);
    // The plate leaves its own colour and blending on. The menu sets a colour for each item, and
    // the end of this function resets both.
    if (with_keys_plate) draw_keys_plate();
    for (int i = 0; i < 3; ++i) {
        if (i == 0)
            glColor3f(1, 1, 0);
        else
            glColor3f(0, 1, 1);
        // Baselines at 350, 250 and 150 from the top item down; the first item is yellow, the
        // others cyan.
        draw_plain_text(small_font, 400, float(350 - 100 * i), MENU_ITEMS[i], 1);
    }
    glColor3f(1, 1, 1);
    glDisable(GL_BLEND);
}

}  // namespace

void draw_plain_title() { draw_title(true); }
void draw_plain_title_without_plate() { draw_title(false); }
