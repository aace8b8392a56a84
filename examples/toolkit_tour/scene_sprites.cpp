// scene_sprites.cpp: a few thousand pictures drifting and turning, drawn
// through a sprite batch (media/sprite_batch.h) or, with B, one draw_image
// call at a time, the time the drawing takes shown above them; O switches
// the batch between grouping by picture and keeping overlaps in call order.
#include <GL/gl.h>

#include <chrono>
#include <cstdio>
#include <random>

#include "examples/toolkit_tour/tour.h"
#include "frame/input.h"
#include "frame/system_state.h"
#include "frame/utils.h"
#include "media/image.h"
#include "media/sprite.h"
#include "media/sprite_batch.h"
#include "media/text_fast.h"

namespace {

// Moves one fixed set of tinted pictures each frame, draws them through the batch or one by one,
// and shows the smoothed cost of the path in use. The start function fills pictures and drifters,
// and the frame function then updates the drifters in place. Starting appends to drifters, so it
// must happen once, which show_scene ensures with its started flags. Both paths read the same
// drifters, so their timings compare equal work.
const int SPRITES = 3000;
const int PICTURES = 11;

struct Drifter {
    int picture;
    float x, y, dx, dy, angle, spin, scale;  // pixels, pixels a second, degrees, degrees a second
    SpriteColour tint;
};

Image pictures[PICTURES];
std::vector<Drifter> drifters;
SpriteBatch batch;
bool batched = true;
double drawing_ms = 0;  // smoothed

}  // namespace

void sprites_scene_start() {
    // Only the first three entries are set; the rest are null, so the loop below stops at 3.
    const char* files[PICTURES] = {"badge_front.png", "badge_back.png", "crate.png"};
    for (int i = 0; i < 3; ++i) load_image(pictures[i], tour_asset(files[i]), false);
    // Slots 3 to 10 take the files marker1 to marker8.
    for (int i = 3; i < PICTURES; ++i)  // the gauge's eight markers, black keyed out
        load_image(pictures[i], tour_asset("gauge/marker" + text_utils.int_to_text(i - 2) + ".bmp"), true);
    // A fixed seed repeats the same layout on every run, which keeps timings comparable.
    std::mt19937 random(6);
    std::uniform_real_distribution<float> across(0, 1024), up(40, 700), speed(-60, 60), turn(-90, 90), tint(0.6f, 1);
    for (int i = 0; i < SPRITES; ++i) {
        int picture = int(random() % PICTURES);
        // Braced initialisers are evaluated left to right, so the draws keep a fixed order; adding
        // or moving one changes the values after it.
        drifters.push_back({picture,
                            across(random),
                            up(random),
                            speed(random),
                            speed(random),
                            turn(random) * 2,
                            turn(random),
                            picture < 3 ? 0.25f : 0.5f,
                            {tint(random), tint(random), tint(random), 1}});
    }
    batch.order = SpriteOrder::BY_PICTURE;
}

void sprites_scene_frame() {
    if (key_counters[keys::B] == 1) batched = !batched;
    if (key_counters[keys::O] == 1)
        batch.order = batch.order == SpriteOrder::BY_PICTURE ? SpriteOrder::KEEP_OVERLAPS : SpriteOrder::BY_PICTURE;
    float dt = system_state.dt;
    for (Drifter& d : drifters) {
        d.x += d.dx * dt;
        d.y += d.dy * dt;
        d.angle += d.spin * dt;
        // Turning only while still heading outward keeps a drifter from flipping every frame
        // beyond the edge: at x 1026, dx 60 becomes -60, and at 1025 on the next frame it is left
        // alone.
        if ((d.x < 0 && d.dx < 0) || (d.x > 1024 && d.dx > 0)) d.dx = -d.dx;
        if ((d.y < 30 && d.dy < 0) || (d.y > 740 && d.dy > 0)) d.dy = -d.dy;
    }

    back_to_window_pixels();
    clear_window_to(0.04f, 0.06f, 0.1f);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    // The tint reaches the picture only by modulation; GL_REPLACE would ignore the current colour.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

    // The drawing timed with the GL's own work finished.
    auto start = std::chrono::steady_clock::now();
    if (batched) {
        for (const Drifter& d : drifters)
            add_sprite(batch, pictures[d.picture], d.x, d.y, d.scale, d.scale, d.angle, d.tint);
        draw_sprite_batch(batch);
    } else {
        for (const Drifter& d : drifters) {
            glColor4f(d.tint.r, d.tint.g, d.tint.b, d.tint.a);
            draw_image(pictures[d.picture], d.x, d.y, d.scale, d.scale, d.angle);
        }
        glColor4f(1, 1, 1, 1);
        glDisable(GL_BLEND);
    }
    glFinish();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Zero means nothing measured yet, so the first time is taken whole; later ones weigh a tenth:
    // 10 ms then 20 ms shows 11. After B the figure glides towards the other path's cost.
    drawing_ms = drawing_ms == 0 ? ms : drawing_ms * 0.9 + ms * 0.1;

    char line[160];
    if (batched)
        std::snprintf(line, sizeof line, "%d lutins par lot (%s, %d groupes) : dessin %.1f ms, image %.1f ms", SPRITES,
                      batch.order == SpriteOrder::BY_PICTURE ? "par image" : "ordre des chevauchements",
                      batch.groups_drawn, drawing_ms, double(system_state.dt) * 1000);
    else
        std::snprintf(line, sizeof line, "%d lutins un par un (draw_image) : dessin %.1f ms, image %.1f ms", SPRITES,
                      drawing_ms, double(system_state.dt) * 1000);
    // With texturing left on, the bound picture would modulate the dark band.
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0, 0, 0, 0.7f);
    glRecti(0, 730, 1024, 768);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 0.9f, 0.5f);
    draw_text_fast(help_font, 12, 744, line, 1);
    glColor3f(1, 1, 1);
    glDisable(GL_BLEND);
}
