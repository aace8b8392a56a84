// scene_effects.cpp: the tunnel, which T retracts and brings back, and the
// gauge filling and emptying with its animated marker; G switches the
// marker between looping and going back and forth. Both glide with tweens.
#include <GL/gl.h>

#include "examples/toolkit_tour/tour.h"
#include "frame/input.h"
#include "frame/system_state.h"
#include "gfxkit/gauge.h"
#include "gfxkit/tunnel.h"
#include "gfxkit/tween.h"
#include "media/frame_set.h"
#include "media/image.h"

namespace {

Image tunnel_wall;
FrameSet gauge;
// The tunnel's visible part and the gauge's fill, both from 0 to 1, gliding
// over the given milliseconds.
Tween tunnel_part(1, 1000, TWEEN_LINEAR, &now_ms, 0);
Tween gauge_fill(0, 2500, TWEEN_SINE, &now_ms, 0);
int32_t marker_mode = GAUGE_BACK_AND_FORTH;
int32_t tick = 0;
const int GAUGE_X = 940, GAUGE_SIZE = 28;  // the bar rises up to 23.2 x size x fill above the square

}  // namespace

void effects_scene_start() {
    load_image(tunnel_wall, tour_asset("tunnel.jpg"), false);
    load_frame_set(gauge, tour_asset("gauge/square.png"), tour_asset("gauge/bar.png"), tour_asset("gauge/marker"), 8);
    gauge_fill.retarget(1);
}

void effects_scene_frame() {
    if (key_counters[keys::T] == 1) tunnel_part.retarget(tunnel_part.to_value > 0.5f ? 0.0f : 1.0f);
    if (key_counters[keys::G] == 1) marker_mode = marker_mode == GAUGE_LOOP ? GAUGE_BACK_AND_FORTH : GAUGE_LOOP;
    if (gauge_fill.value() == gauge_fill.to_value) gauge_fill.retarget(1 - gauge_fill.to_value);

    glColor3f(1, 1, 1);  // the tint: the texture as it is, darkening inward
    draw_tunnel_part(tunnel_wall.texture, true, 0, false, now_ms, tunnel_part.value(), true);

    // The gauge on a dark panel at the right.
    back_to_window_pixels();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.02f, 0.04f, 0.1f, 0.8f);
    glRecti(GAUGE_X - 60, 40, GAUGE_X + 60, 740);
    glColor4f(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    draw_gauge(gauge, GAUGE_X, 100, 0, GAUGE_SIZE, gauge_fill.value() * 0.92f, marker_mode, tick++ / 4);
    glDisable(GL_BLEND);
}
