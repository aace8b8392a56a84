// plain_match.cpp: the match scene written plainly with freeglut, GL 1.x,
// SDL_image and FreeType, without the framework (bench/plain_scene.cpp).
// The start-up benchmark compares the game's start-up with this program's.
// Run it from the folder that holds Images/.
#include "bench/plain_drawing.h"
#include "bench/plain_scene.h"

int main(int argc, char** argv) {
    run_plain_window(argc, argv, "Plain match", load_plain_scene, draw_plain_scene);
    return 0;
}
