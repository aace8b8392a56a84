// picture_files.h: picture files made byte by byte for the media tests, and
// textures read back from GL.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
};

// The 54-byte header of a BMP with these fields (pixel data at byte 54).
std::string bmp_header(int32_t width, int32_t height, uint16_t bits_per_pixel = 24);
// A BMP of width x height pixels given top row first: rows bottom first, bytes
// blue-green-red, each row padded to 4 bytes with filler bytes 0xEE.
std::string bmp_file(int32_t width, int32_t height, const std::vector<Rgb>& top_first, uint16_t bits = 24);

// PNG colour types.
const int PNG_GREY = 0, PNG_RGB = 2, PNG_PALETTE = 3, PNG_GREY_ALPHA = 4, PNG_RGBA = 6;
// A PNG (8 bits a sample, stored without compression) of the samples given
// row by row, top row first; palette and transparency are PLTE and tRNS contents.
std::string png_file(int width, int height, int colour_type, const std::string& samples,
                     const std::string& palette = "", const std::string& transparency = "");

// A damaged copy of a real JPEG: its frame header claims another size.
std::string jpeg_claiming(const std::string& jpeg, int width, int height);

// The picture of the source tree's tests/media/fixtures folder.
std::string fixture_path(const std::string& name);

// Level 0 of a texture read back as rows of bytes in this format (GL_RGB, GL_RGBA...).
std::vector<uint8_t> texture_bytes(uint32_t texture, unsigned format, int bytes_per_pixel);
int texture_level_value(uint32_t texture, unsigned parameter);  // GL_TEXTURE_WIDTH...

// A TrueType face with Latin-1 glyphs (Debian's fonts-dejavu-core).
const char* const TEST_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
