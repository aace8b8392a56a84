// main.cpp: the toolkit tour: one 1024 x 768 window, seven scenes switched with
// F1-F7, each showing part of the framework, the keys of the scene shown in a
// help line at the bottom; Escape quits.
//   toolkit_tour [--native] [--assets DIR] [--bench]
// --native runs the same frames in the native window (F11: full screen);
// --bench measures each scene instead (see tour_bench.cpp).
#include <GL/gl.h>
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "examples/toolkit_tour/tour.h"
#include "frame/input.h"
#include "frame/utils.h"
#include "frame/window.h"
#include "gfxkit/bitmap_text.h"
#include "media/sound_bank.h"
#include "media/sprite.h"
#include "media/text_fast.h"
#include "media/utf8.h"
#include "platform/key_codes.h"
#include "platform/terminal_text.h"

namespace fs = std::filesystem;

const TourScene tour_scenes[] = {
    {"Ciel",
     "fl\xE8"
     "ches : voler  milieu, molette : vue",
     sky_scene_start, sky_scene_frame},
    {"S\xE9lection", "souris : viser  clic : rep\xE8re", picking_scene_start, picking_scene_frame},
    {"Piano", "lettres et chiffres : jouer", piano_scene_start, piano_scene_frame},
    {"Effets", "T : tunnel  G : jauge", effects_scene_start, effects_scene_frame},
    {"Textes",
     "clavier : saisie  Retour : effacer  Entr\xE9"
     "e : envoyer",
     text_scene_start, text_scene_frame},
    {"Manettes",
     "manettes : boutons, sticks, g\xE2"
     "chettes",
     pads_scene_start, pads_scene_frame},
    {"Lutins", "B : lot ou un par un  O : ordre du lot", sprites_scene_start, sprites_scene_frame},
};
const int TOUR_SCENE_COUNT = int(sizeof tour_scenes / sizeof tour_scenes[0]);

Font& help_font = font_table[3];
BitmapFont& tour_bitmap_font = bitmap_font_table[1];

namespace {

const int WIDTH = 1024;
const int HEIGHT = 768;
const float HELP_BAND = 26;  // pixels at the bottom kept for the help line

std::string asset_folder;
bool native = false;
bool full_screen = false;  // asked by F11; the display may refuse the mode itself
int scene = -1;
bool started[TOUR_SCENE_COUNT];

// The assets installed with the framework's data, found as its font is
// (DIR/bin/toolkit_tour reads DIR/share/glaciball/toolkit_tour), or else
// those of the source tree.
std::string default_asset_folder() {
    std::string font = file_utils.framework_data_file("toolkit_tour/KG.ttf");
    if (file_utils.file_exists(font)) return fs::path(font).parent_path().string();
    return TOUR_SOURCE_ASSETS;
}

void upkeep() {
    sound_bank.update_sounds();
    if (key_counters[keys::ESCAPE] == 1) std::exit(0);
    for (int i = 0; i < TOUR_SCENE_COUNT; ++i) {
        if (key_counters[keys::F1 + i] == 1) show_scene(i);
    }
    if (native) {
        if (key_counters[keys::F11] == 1) {
            full_screen = !full_screen;
            native_window.set_fullscreen(full_screen, 0, 0);
        }
        tour_view_width = int(native_window.surface_width);
        tour_view_height = int(native_window.surface_height);
    }
}

// One line across the bottom: the scenes with the current one lit, then its keys.
void draw_help_line() {
    back_to_window_pixels();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.02f, 0.05f, 0.12f, 0.85f);
    glRecti(0, 0, WIDTH, int(HELP_BAND));
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    float x = 8;
    // The scene shown is named; the others keep their key only, so that the
    // scene's own keys fit the line beside them.
    for (int i = 0; i < TOUR_SCENE_COUNT; ++i) {
        std::string item = "F" + text_utils.int_to_text(i + 1);
        if (i == scene) item += std::string(" ") + tour_scenes[i].name;
        if (i == scene)
            glColor3f(1.0f, 0.85f, 0.2f);
        else
            glColor3f(0.6f, 0.75f, 0.9f);
        x += draw_text_fast(help_font, x, 8, latin1_to_utf8(item), 1) + 10;
    }
    glColor3f(1, 1, 1);
    std::string keys = tour_scenes[scene].keys;
    auto add_keys = [&keys](const char* more) { keys += (keys.empty() ? "" : "  ") + std::string(more); };
    if (native)
        add_keys(
            "F11 : plein \xE9"
            "cran");
    add_keys(
        "\xC9"
        "chap : quitter");
    draw_text_fast(help_font, x + 10, 8, latin1_to_utf8(keys), 1);
    glColor3f(1, 1, 1);
    glDisable(GL_BLEND);
}

}  // namespace

int tour_view_width = WIDTH, tour_view_height = HEIGHT;

void show_scene(int index) {
    scene = index;
    if (!started[index]) {
        started[index] = true;
        tour_scenes[index].start();
    }
}

void draw_tour_frame() {
    tour_scenes[scene].frame();
    draw_help_line();
}

std::string tour_asset(const std::string& name) { return asset_folder + "/" + name; }

void load_tour_font(Font& font, int size) { create_font(font, tour_asset("KG.ttf"), size); }

void back_to_window_pixels() {
    graphics.set_2d_projection(WIDTH, HEIGHT, false);
    glViewport(0, 0, tour_view_width, tour_view_height);  // the 1024 x 768 area stretched over the surface
    glLoadIdentity();
}

void clear_window_to(float r, float g, float b) {
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 0);
}

int main(int argc, char** argv) {
    asset_folder = default_asset_folder();
    bool bench = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) {
            asset_folder = argv[++i];
        } else if (std::strcmp(argv[i], "--native") == 0) {
            native = true;
        } else if (std::strcmp(argv[i], "--bench") == 0) {
            bench = true;
        } else {
            write_error_line(std::string("usage: ") + argv[0] + " [--native] [--assets DIR] [--bench]");
            return 2;
        }
    }
    SDL_Init(0);  // no subsystem: the sound layer opens audio itself
    const char* title = "Glaciball - visite des outils";
    if (native) {
        native_window.create_native_window(title, WIDTH, HEIGHT, 24, false);
        if (!native_window.window) return 1;  // the message box has told why
        native_window.set_up_gl();
    } else {
        window_size.open_window(WIDTH, HEIGHT, title);
    }
    load_tour_font(help_font, 13);
    // The framework's own bitmap font, wherever the framework's data is.
    load_bitmap_font(tour_bitmap_font, path_utils.strip_extension(file_utils.framework_data_file("fonts/frost.txt")));
    show_scene(0);
    frame_hooks.upkeep = upkeep;
    frame_hooks.draw = draw_tour_frame;
    if (bench) return run_tour_bench(native);
    if (native) native_window.run(run_frame);
    window_size.run_main_loop();
    return 0;
}
