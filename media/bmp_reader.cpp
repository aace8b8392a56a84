// bmp_reader.cpp: our own reader of 24-bit BMP files, and the three
// BMP-to-texture operations (opaque, black keyed transparent, glow alpha).
// A file must hold every row its header claims, so a damaged header cannot
// make the reader allocate more than the file's own size.
#include <GL/gl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/utils.h"
#include "media/image.h"
#include "media/detail/texture_upload.h"
#include "platform/platform.h"

namespace {

// Width and height sit in the header; the rows always start right after it.
const int BMP_HEADER_BYTES = 54;
const int WIDTH_OFFSET = 18;
const int HEIGHT_OFFSET = 22;
// The pixel buffer's size, width x 3 x height, must fit a signed 32-bit count.
const int64_t MAX_PIXEL_BYTES = INT32_MAX;

void require_file(const std::string& path) {
    if (!file_utils.file_exists(path)) fatal_error(path);
}

FILE* open_or_fail(const std::string& path) {
    FILE* file = std::fopen(os_path(path).c_str(), "rb");
    if (file == nullptr) fatal_error(path);
    return file;
}

int32_t little_endian_32(const uint8_t* bytes) {
    return int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 |
                   uint32_t(bytes[3]) << 24);
}

// Reads the header into a zeroed block, so the fields of a short file read as 0;
// the number of bytes read.
size_t read_header(FILE* file, uint8_t (&header)[BMP_HEADER_BYTES], int32_t& width, int32_t& height) {
    std::memset(header, 0, sizeof header);
    size_t read = std::fread(header, 1, sizeof header, file);
    width = little_endian_32(header + WIDTH_OFFSET);
    height = little_endian_32(header + HEIGHT_OFFSET);
    return read;
}

enum class AlphaRule { NONE, KEYED, GLOW };

uint8_t alpha_of(const uint8_t* rgb, AlphaRule rule) {
    if (rule == AlphaRule::KEYED) return (rgb[0] | rgb[1] | rgb[2]) != 0 ? 255 : 0;
    uint8_t brightest = rgb[0] > rgb[1] ? rgb[0] : rgb[1];
    return brightest > rgb[2] ? brightest : rgb[2];
}

// The file's pixels as they are uploaded: RGB as read, or RGBA by the rule.
PictureRows bmp_rows(const std::string& path, AlphaRule rule) {
    require_file(path);
    uint8_t* rgb = nullptr;
    PictureRows picture{GL_RGB8, GL_RGB, 0, 0, nullptr, nullptr};
    image_loader.read_bmp_pixels(path, rgb, picture.width, picture.height, 3);
    picture.owner.reset(rgb, std::free);
    picture.pixels = rgb;
    if (rule == AlphaRule::NONE) return picture;
    size_t count = size_t(picture.width) * size_t(picture.height);
    std::shared_ptr<void> read = picture.owner;  // the RGB rows, kept while RGBA is made
    picture.internal_format = GL_RGBA8;
    picture.format = GL_RGBA;
    uint8_t* rgba = picture_buffer(path, count * 4, picture);
    for (size_t i = 0; i < count; ++i) {
        std::memcpy(rgba + i * 4, rgb + i * 3, 3);
        rgba[i * 4 + 3] = alpha_of(rgb + i * 3, rule);
    }
    return picture;
}

// The size of an open file in bytes.
int64_t file_size(FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    return std::ftell(file);
}

}  // namespace

void ImageLoader::read_bmp_size(const std::string& path, int32_t& width_out, int32_t& height_out) {
    require_file(path);
    FILE* file = open_or_fail(path);
    uint8_t header[BMP_HEADER_BYTES];
    read_header(file, header, width_out, height_out);
    std::fclose(file);
}

void ImageLoader::read_bmp_pixels(const std::string& path, uint8_t*& pixels_out, int32_t& width_out,
                                  int32_t& height_out, int) {
    require_file(path);
    LoadingFile loading(path);
    FILE* file = open_or_fail(path);
    uint8_t header[BMP_HEADER_BYTES];
    int32_t width = 0, height = 0;
    size_t header_read = read_header(file, header, width, height);
    // The tests run before anything is allocated, the size test first.
    if (width == 0 || height == 0) {
        std::fclose(file);
        fatal_error("FOUTAGE DE GUEULE !!!!!");
    }
    if (width < 0 || height < 0 || int64_t(width) * 3 > MAX_PIXEL_BYTES / height) {
        std::fclose(file);
        fatal_error(path + ": BMP width or height out of range");
    }
    if (header_read != BMP_HEADER_BYTES) {
        std::fclose(file);
        fatal_error("Oups ! BMP != 54... I did it again!");
    }
    size_t stride = size_t(width) * 3;
    size_t filler = (4 - stride % 4) % 4;
    // A header can claim any size: the file must hold every row it claims.
    int64_t rows_bytes = int64_t(stride + filler) * height;
    if (file_size(file) < BMP_HEADER_BYTES + rows_bytes || std::fseek(file, BMP_HEADER_BYTES, SEEK_SET) != 0) {
        std::fclose(file);
        fatal_error(path + ": BMP pixel rows cut short");
    }
    check_texture_size(path, width, height);
    uint8_t* pixels = static_cast<uint8_t*>(std::malloc(stride * size_t(height)));
    if (pixels == nullptr) {
        std::fclose(file);
        fatal_error(path + ": not enough memory for the picture");
    }
    // The file holds the bottom row first: each row goes straight to its
    // place from the top, blue-green-red turned into red-green-blue.
    for (int32_t row = height - 1; row >= 0; --row) {
        uint8_t* at = pixels + stride * size_t(row);
        uint8_t skipped[3];
        if (std::fread(at, 1, stride, file) != stride || std::fread(skipped, 1, filler, file) != filler) {
            std::fclose(file);
            std::free(pixels);
            fatal_error(path + ": BMP pixel rows cut short");
        }
        for (size_t i = 0; i < stride; i += 3) {
            uint8_t blue = at[i];
            at[i] = at[i + 2];
            at[i + 2] = blue;
        }
    }
    std::fclose(file);
    pixels_out = pixels;
    width_out = width;
    height_out = height;
}

void ImageLoader::flip_rows(uint8_t*& pixels, int32_t width, int32_t height, int bytes_per_pixel) {
    size_t row_bytes = width > 0 && bytes_per_pixel > 0 ? size_t(width) * size_t(bytes_per_pixel) : 0;
    size_t rows = height > 0 ? size_t(height) : 0;
    uint8_t* flipped = static_cast<uint8_t*>(std::malloc(row_bytes * rows > 0 ? row_bytes * rows : 1));
    if (flipped == nullptr) fatal_error("Not enough memory to turn a picture's rows");
    for (size_t i = 0; i < rows; ++i)
        std::memcpy(flipped + i * row_bytes, pixels + (rows - 1 - i) * row_bytes, row_bytes);
    std::free(pixels);
    pixels = flipped;
}

PictureRows read_bmp_rows(const std::string& path, bool keyed) {
    return bmp_rows(path, keyed ? AlphaRule::KEYED : AlphaRule::NONE);
}

void ImageLoader::bmp_to_texture(const std::string& path, uint32_t& texture_out) {
    texture_out = picture_texture(path, bmp_rows(path, AlphaRule::NONE));
}

void ImageLoader::bmp_to_texture_keyed(const std::string& path, uint32_t& texture_out) {
    texture_out = picture_texture(path, bmp_rows(path, AlphaRule::KEYED));
}

void ImageLoader::bmp_to_texture_glow(const std::string& path, uint32_t& texture_out) {
    texture_out = picture_texture(path, bmp_rows(path, AlphaRule::GLOW));
}
