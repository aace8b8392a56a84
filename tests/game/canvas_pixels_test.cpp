// The game's title and a match frame, with its own pictures and fonts, in a
// window of exactly the canvas size: the same pixels without the canvas, on
// its viewport path and on its picture path, and no picture made for it.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "frame/canvas.h"
#include "frame/input.h"
#include "frame/system_state.h"
#include "frame/window.h"
#include "game/start_up.h"
#include "match/match_state.h"
#include "match/phases.h"
#include "tests/support/fatal_check.h"
#include "tests/support/gl_window.h"

namespace {

// The same clock in every frame and the pointer off the pitch, so that the
// match moves alike each time.
void fixed_clock() {
    system_state.dt = 0.02f;
    now_ms = 1000;
    mouse.x = mouse.y = -1000;
}

// One frame of the given phase from kick-off, its whole window read back.
std::vector<Rgba> game_frame(int phase) {
    start_match();
    ball_holder = 0;
    selected_player = 5;
    game_phase = phase;
    frame_hooks = {fixed_clock, run_game_phase};
    run_frame();
    frame_hooks = {nullptr, nullptr};
    return read_pixels(0, 0, 1024, 768);
}

struct Way {
    const char* name;
    bool canvas;
    CanvasPath path;
};
const Way WAYS[] = {{"viewport path", true, CanvasPath::VIEWPORT}, {"picture path", true, CanvasPath::PICTURE}};

TEST(CanvasAtItsOwnSize, TheGameDrawsTheSamePixelsAsWithoutIt) {
    open_test_window();
    {
        InDirectory in(GLACIBALL_SOURCE_DIR);
        load_game_assets();
    }
    // The first title frame writes the keys plate through the display lists,
    // the later ones from the glyph atlas: one first, so that every title
    // frame compared writes it the same way.
    game_frame(0);
    for (int phase : {0, 1}) {
        SCOPED_TRACE(phase == 0 ? "title" : "match");
        window_size.use_canvas(0, 0);
        on_reshape(1024, 768);
        std::vector<Rgba> plain = game_frame(phase);
        for (const Way& way : WAYS) {
            SCOPED_TRACE(way.name);
            window_size.use_canvas(1024, 768, way.path);
            on_reshape(1024, 768);
            PixelDifference d = compare_pixels(plain, game_frame(phase));
            EXPECT_EQ(d.pixels, 0) << "first at " << d.first % 1024 << ", " << d.first / 1024;
            EXPECT_EQ(canvas.texture, 0u) << "no picture made";
            EXPECT_EQ(canvas.framebuffer, 0u);
        }
    }
    window_size.use_canvas(0, 0);
    on_reshape(1024, 768);
}

}  // namespace
