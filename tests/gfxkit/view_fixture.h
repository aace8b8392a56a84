// view_fixture.h: small GL set-ups for the toolkit's drawing tests: a square
// orthographic view whose pixels map to known model coordinates, and
// one-colour textures. After every test of a suite linking it, the window
// gets back the view and state it opened with.
#pragma once
#include <cstdint>

#include "tests/support/gl_window.h"

const int VIEW_PIXELS = 400;  // the square view's side, from the window's lower-left corner

// Viewport 0..VIEW_PIXELS on both axes showing -half..half on x and y (and on
// z, looking down -z), identity model-view and texture matrices, depth test
// and texturing on, the window cleared to black.
void ortho_view(float half);
// The colour at model point (x, y) of ortho_view(half).
Rgba colour_at(float half, float x, float y);
// A new texture of width x height RGB (or, with_alpha, RGBA) pixels, top row
// first, nearest filtering, repeating.
uint32_t picture_texture(int width, int height, const uint8_t* pixels, bool with_alpha = false);
// A new 2 x 2 texture of one colour, as picture_texture.
uint32_t solid_texture(uint8_t r, uint8_t g, uint8_t b);
// The texture bound to GL_TEXTURE_2D now.
uint32_t bound_texture();
