// plain_title.cpp: the game's start-up work and its title screen written
// plainly with freeglut, GL 1.x, SDL 1.2, SDL_image and FreeType, without the
// framework (bench/plain_title_scene.cpp). The start-up benchmark compares
// the game's start-up with this program's. Run it from the folder that holds
// Images/.
#include "bench/plain_drawing.h"
#include "bench/plain_title_scene.h"

int main(int argc, char** argv) {
    run_plain_window(argc, argv, "Plain title", load_plain_title, draw_plain_title);
    return 0;
}
