// texture_upload.h: texture creation and packed-row uploads shared by pictures and glyphs.
#pragma once
#include <cstdint>

// Generates a texture name, binds it and sets both filters to GL_NEAREST.
uint32_t make_nearest_texture();
// glTexImage2D of level 0 from rows without padding; the pixel-store state is put back.
void upload_packed_rows(int internal_format, int width, int height, unsigned format, const void* pixels);
