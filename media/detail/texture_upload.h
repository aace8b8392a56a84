// texture_upload.h: texture creation and packed-row uploads shared by pictures
// and glyphs, and the checks that a picture can become a texture at all.
// A loader decodes a file into PictureRows and makes it a texture with
// picture_texture; glyphs upload their own rows with upload_packed_rows.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

// Generates a texture name, binds it and sets both filters to GL_NEAREST.
uint32_t make_nearest_texture();
// glTexImage2D of level 0 from rows without padding; the pixel-store state is
// put back. False when GL refused the upload (GL errors raised before it are
// cleared first, so they are not taken for its own).
bool upload_packed_rows(int internal_format, int width, int height, unsigned format, const void* pixels);
// GL's largest texture width and height; 0 while no GL context is current.
int64_t largest_texture_side();
// "<path>: picture W x H is larger than the largest texture (largest)".
std::string too_large_message(const std::string& path, int64_t width, int64_t height, int64_t largest);
// Ends through fatal_error, naming the file, when width or height (pixels)
// exceeds GL's largest texture; checks nothing while no GL context is current.
void check_texture_size(const std::string& path, int64_t width, int64_t height);

// A picture decoded as it is uploaded: packed rows, top row first, in memory
// that owner holds (a buffer of their own or the decoder's surface).
struct PictureRows {
    int internal_format;  // GL_RGB8 or GL_RGBA8
    unsigned format;      // GL_RGB or GL_RGBA: 3 or 4 bytes a pixel
    int32_t width, height;
    const uint8_t* pixels;
    std::shared_ptr<void> owner;
};

// A malloc'ed buffer of this many bytes for PictureRows (owner frees it); a
// failed allocation ends through fatal_error naming the file.
uint8_t* picture_buffer(const std::string& path, size_t bytes, PictureRows& picture);

// Makes a new nearest-filtered texture of the rows; a refused upload ends
// through fatal_error naming the file.
uint32_t picture_texture(const std::string& path, const PictureRows& picture);
// The rows of a BMP file read by our reader, black keyed transparent when
// keyed; a bad file ends through fatal_error (bmp_reader.cpp).
PictureRows read_bmp_rows(const std::string& path, bool keyed);
