/// @file
/// image.h: pictures loaded into OpenGL textures, and the game's table of them.
/// BMP files are read by our own reader; every other format goes to SDL_image.
/// Textures hold the picture's top row first (t = 0 is the top). Once the window
/// is open, load_image(image_table[slot], path, blend); draw the texture with
/// graphics.draw_textured_quad (media/sprite.h).
/// Errors: every call here ends the program on a missing or damaged file,
/// through fatal_error (frame/utils.h): status 1, the message naming the file
/// on standard error and in ERROR.txt.
#pragma once
#include <cstdint>
#include <string>

struct Image {
    uint32_t texture;  ///< GL texture name; 0 while the slot is empty
    int32_t width;     ///< pixels
    int32_t height;    ///< pixels
    uint8_t blend;     ///< 1: drawn with alpha blending; for BMP files, black is transparent
};

const int IMAGE_SLOTS = 2000;
extern Image image_table[IMAGE_SLOTS];

/// Loads the file into a new texture and fills the record. A missing,
/// undecodable, cut or oversized file (larger than GL's largest texture) ends
/// the program through fatal_error with a message naming the file.
void load_image(Image& image, const std::string& path, bool blend);
/// load_image for each of count records, with the file read and decoded once:
/// every record gets a texture of its own, all with the same contents.
void load_image_copies(Image* const images[], int count, const std::string& path, bool blend);

struct ImageLoader {
    //---- Loading (media: media/image_load.cpp)
    /// "bmp" (any case) by our reader, keyed when blend; "png" as RGBA, others as RGB.
    void load_texture(const std::string& path, uint32_t& texture_out, int32_t& width_out, int32_t& height_out,
                      bool blend);
    //---- Our BMP reader (media: media/bmp_reader.cpp)
    /// The width and height fields of a BMP header.
    void read_bmp_size(const std::string& path, int32_t& width_out, int32_t& height_out);
    /// A new malloc'ed width x height x 3 RGB buffer, top row first, that the caller frees.
    void read_bmp_pixels(const std::string& path, uint8_t*& pixels_out, int32_t& width_out, int32_t& height_out,
                         int bytes_per_pixel);
    /// Replaces pixels by a new buffer with the rows in reverse order; frees the old one.
    void flip_rows(uint8_t*& pixels, int32_t width, int32_t height, int bytes_per_pixel);
    void bmp_to_texture(const std::string& path, uint32_t& texture_out);        ///< GL_RGB8
    void bmp_to_texture_keyed(const std::string& path, uint32_t& texture_out);  ///< black transparent
    void bmp_to_texture_glow(const std::string& path, uint32_t& texture_out);   ///< alpha = brightest channel
};

extern ImageLoader image_loader;
