// tour.h: the toolkit tour's scenes and the few things they share.
// Each scene is one file with a start step (run once, when it is first shown:
// it loads what it needs) and a frame step (run every frame while it shows:
// it reads the input, then draws). main.cpp switches between them.
#pragma once
#include <string>

#include "media/bitmap_font.h"
#include "media/font.h"

struct TourScene {
    const char* name;  // in the help line; Latin-1
    const char* keys;  // the scene's own keys, in the help line; Latin-1
    void (*start)();
    void (*frame)();
};

extern const TourScene tour_scenes[];
extern const int TOUR_SCENE_COUNT;

// The path of a file of the tour's assets folder.
std::string tour_asset(const std::string& name);
// Loads the tour's TrueType font (KG.ttf) at size points into font; a font
// that cannot be read ends the program (create_font's error, uncaught).
void load_tour_font(Font& font, int size);
// The TrueType font of the help line (size 13), loaded before any scene starts.
extern Font& help_font;
// The viewport's size in pixels: 1024 x 768, or the native window's surface.
extern int tour_view_width, tour_view_height;
// The shipped bitmap font, frost, loaded before any scene starts.
extern BitmapFont& tour_bitmap_font;
// Puts back the pixel projection of the 1024 x 768 drawing area after a 3D scene.
void back_to_window_pixels();
// Clears the window to this colour; the clear colour is black again after.
void clear_window_to(float r, float g, float b);

// Shows scene index (from 0), starting it the first time.
void show_scene(int index);
// One frame's drawing: the scene shown, then the help line.
void draw_tour_frame();
// Measures each scene's frames, without and with the shortest-frame floor,
// and prints the figures; the program's exit status.
int run_tour_bench(bool native);

// The scenes, one file each.
void sky_scene_start();
void sky_scene_frame();
void picking_scene_start();
void picking_scene_frame();
void piano_scene_start();
void piano_scene_frame();
void effects_scene_start();
void effects_scene_frame();
void text_scene_start();
void text_scene_frame();
void pads_scene_start();
void pads_scene_frame();
void sprites_scene_start();
void sprites_scene_frame();
