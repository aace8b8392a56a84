/// @file
/// draw_state.h: records of the GL state the toolkit's overlays change: capture
/// (or save) before changing it, restore after; the bound texture is not covered.
/// The default 3D state and the pixel projection are on `graphics` (media/sprite.h).
#pragma once
#include <cstdint>

/// Texturing, blending, shade model, texture environment mode and colour.
struct GlStateSnapshot {
    uint8_t texture_on;  ///< 1 when GL_TEXTURE_2D is enabled
    uint8_t blend_on;    ///< 1 when GL_BLEND is enabled
    int32_t shade_model;
    int32_t env_mode;  ///< GL_TEXTURE_ENV_MODE
    float colour[4];   ///< current colour r, g, b, a

    GlStateSnapshot();  ///< captures the current state
    void capture();
    void restore();
};

/// The snapshot's state plus depth testing, the environment colour and the viewport.
struct SavedDrawState {
    uint8_t depth_on;
    uint8_t texture_on;
    uint8_t blend_on;
    int32_t env_mode;
    float env_colour[4];  ///< GL_TEXTURE_ENV_COLOR
    int32_t shade_model;
    float colour[4];
    int32_t viewport[4];  ///< x, y, width, height in pixels (of the canvas, when the program draws on one)

    void save();
    void restore();
};
