/// @file
/// tunnel.h: a textured tunnel that wobbles on slow sine curves and can
/// retract over a given time. It replaces the projection with its own
/// perspective and draws over the whole viewport; call it once a frame:
///   bool gone = draw_tunnel(texture, true, 0, true, now_ms, start_ms, 2000, true);
#pragma once
#include <cstdint>

const int32_t TUNNEL_SEGMENTS = 31;  ///< segments of the whole tunnel, mouth inward

/// The number of segments drawn at now: all of them while start is 0,
/// otherwise the part of TUNNEL_SEGMENTS not yet retracted, truncated; never
/// more than TUNNEL_SEGMENTS nor less than 0 (a clock before start draws the
/// whole tunnel).
int32_t tunnel_segments(float now, float start, float duration);

/// Draws the tunnel with the texture bound and, when tinted, modulated by the
/// current colour and darkened towards the far end. The wobble and the
/// texture's scroll follow t = now / 14 with use_clock, phase otherwise.
/// clear_first clears the colour and depth buffers. now, start and duration
/// share one unit. Returns true, drawing nothing and touching no GL state,
/// once the retraction is over (start not 0 and now - start > duration).
/// Afterwards the projection keeps the tunnel's perspective; the model-view
/// matrix, texturing, blending, shading, environment mode and colour are as before.
bool draw_tunnel(uint32_t texture, bool use_clock, float phase, bool clear_first, float now, float start,
                 float duration, bool tinted);
/// The same with the visible fraction in place of start and duration:
/// fraction f from 0 to 1 draws trunc(f * 31) segments (1 the whole tunnel,
/// more than 1 no more than that); below 0 the tunnel has retracted (true).
bool draw_tunnel_part(uint32_t texture, bool use_clock, float phase, bool clear_first, float now, float fraction,
                      bool tinted);
