// plain_title_scene.h: the game's start-up work and its title screen written
// plainly with GL 1.x, SDL 1.2, SDL_image and FreeType, without the
// framework: every picture of the game, its font at 40 and 80 points (codes
// 11-254), its seven sounds decoded whole and the audio opened, then the
// title's backdrop, texts, keys plate and menu on a 1024 x 768 area. The
// hand-written peer of the start-up benchmark. Load it from the folder that
// holds Images/, with a GL context current.
#pragma once

// The pictures, both fonts, the sounds, and the audio output.
void load_plain_title();
// One frame up to the swap: the clear and the title screen.
void draw_plain_title();
// The same without the keys plate: the title's backdrop, texts and menu.
void draw_plain_title_without_plate();
