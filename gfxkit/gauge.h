/// @file
/// gauge.h: a gauge drawn from a frame set: a square, a bar above it filled to
/// a fraction, and an animated marker riding on top of the bar. Draw it in a
/// 2D or 3D view each frame (position and size in the view's units), counting
/// tick up by one:
///   draw_gauge(set, 100, 100, 0, 64, 0.5f, 2, tick++);
/// The set's textures: 0 the square, 1 the bar, 2 onward the marker's frames.
#pragma once
#include <cstdint>

#include "media/frame_set.h"

const int32_t GAUGE_NO_MARKER = 0;       ///< mode: no marker
const int32_t GAUGE_LOOP = 1;            ///< mode: frames 0, 1, ..., n - 1, 0, 1, ...
const int32_t GAUGE_BACK_AND_FORTH = 2;  ///< mode: frames 0, 1, ..., n - 1, n - 2, ..., 1, 0, 1, ...

/// The marker's frame (0 to frame_total - 1) at tick, or -1 when there is
/// none: mode 0 or another mode than the two above, a negative tick, no frames
/// (fewer than 2 back and forth) or more than the set holds.
int32_t gauge_frame(int32_t mode, int32_t tick, int32_t frame_total);

/// Draws, at depth z, the square of size x size centred on (x, y); the bar,
/// size / 4 wide, from the square's top up by size * 23.2 * fill; the marker,
/// 1.4 * size square, centred on the bar's top. The square and the marker show
/// their pictures upright; the bar shows texture rows t = 0 to fill from its
/// foot up (t = 0 is a picture's top row, so its picture stands upside down).
/// Texels of alpha 0 are left out. Textures of KEEP_TEXTURE (-1) for the
/// square and the marker keep the bound one. Depth testing is off while it
/// draws and on afterwards; alpha testing off afterwards.
void draw_gauge(const FrameSet& set, float x, float y, float z, float size, float fill, int32_t mode, int32_t tick);
