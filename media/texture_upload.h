// texture_upload.h: the two GL steps every picture and glyph texture shares.
#pragma once
#include <cstdint>

// Generates a texture name, binds it and sets both filters to GL_NEAREST.
uint32_t make_nearest_texture();
// glTexImage2D of level 0 from tightly packed rows (no row padding); the
// pixel-store state is set for that and restored afterwards.
void upload_packed_rows(int internal_format, int width, int height, unsigned format, const void* pixels);
