// plain_scene.h: the match scene written plainly with freeglut, GL 1.x,
// SDL_image and FreeType, without the framework: the pitch, twelve players
// and the ball, and the score, on a 1024 x 768 area. The hand-written peer
// of the start-up and canvas benchmarks. Load it from the folder that holds
// Images/, with a GL context current.
#pragma once

// Every picture and the font's glyphs into textures and display lists.
void load_plain_scene();
// Viewport and projection for a window of width x height: the 1024 x 768
// area scaled with its aspect kept, centred, by glViewport alone.
void place_plain_scene(int width, int height);
// One frame up to the swap: the clear (black bars outside the area) and the scene.
void draw_plain_scene();
