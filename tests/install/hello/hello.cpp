// hello.cpp: a ball that the arrow keys move, under a line of text; Escape quits.
#include <cstdlib>
#include "frame/input.h"
#include "frame/system_state.h"
#include "frame/window.h"
#include "media/font.h"
#include "media/sprite.h"

float ball_x = 512;  // pixels from the left

void draw() {
    ball_x += 300 * system_state.dt * ((key_counters[keys::RIGHT] > 0) - (key_counters[keys::LEFT] > 0));
    draw_image(image_table[1], ball_x, 384, 1, 1, 0);  // centred, at its own size
    draw_text(small_font, 40, 700, "Fl\xE8" "ches : la balle, \xC9" "chap : fin", 1);
    if (key_counters[keys::ESCAPE] > 0) std::exit(0);
}

int main() {
    window_size.open_window(1024, 768, "Bonjour");
    load_image(image_table[1], "Images/Ballon.bmp", true);
    create_font(small_font, "Images/KG.ttf", 40);
    frame_hooks.draw = draw;
    window_size.run_main_loop();
}
