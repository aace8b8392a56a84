// bmp_reader.cpp: our own reader of 24-bit BMP files, and the three
// BMP-to-texture operations (opaque, black keyed transparent, glow alpha).
// The bytes must hold every row their header claims, so a damaged header
// cannot make the reader allocate more than the file's own size.
#include <GL/gl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/utils.h"
#include "media/detail/file_bytes.h"
#include "media/detail/picture_readers.h"
#include "media/detail/texture_upload.h"
#include "media/image.h"
#include "platform/os_path.h"

namespace {

// Width and height sit in the header; the rows always start right after it.
const size_t BMP_HEADER_BYTES = 54;
const size_t WIDTH_OFFSET = 18;
const size_t HEIGHT_OFFSET = 22;
// The pixel buffer's size, width x 3 x height, must fit a signed 32-bit count.
const int64_t MAX_PIXEL_BYTES = INT32_MAX;

void require_file(const std::string& path) {
    if (!file_utils.file_exists(path)) fatal_error(path);
}

int32_t little_endian_32(const uint8_t* bytes) {
    return int32_t(uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24);
}

// The header's width and height; the fields of a short file read as 0 past its end.
void header_size(const uint8_t* bytes, size_t size, int32_t& width, int32_t& height) {
    uint8_t header[BMP_HEADER_BYTES] = {};
    std::memcpy(header, bytes, size < BMP_HEADER_BYTES ? size : BMP_HEADER_BYTES);
    width = little_endian_32(header + WIDTH_OFFSET);
    height = little_endian_32(header + HEIGHT_OFFSET);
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

}  // namespace

BmpPixels judge_bmp_header(const uint8_t* bytes, size_t size, uint64_t file_size, int64_t largest_side) {
    BmpPixels read{BmpFault::NONE, 0, 0, nullptr};
    header_size(bytes, size, read.width, read.height);
    const int32_t width = read.width, height = read.height;
    auto refused = [&read](BmpFault fault) {
        read.fault = fault;
        return read;
    };
    // The size test comes first, then the header's length.
    if (width == 0 || height == 0) return refused(BmpFault::NO_SIZE);
    if (width < 0 || height < 0 || int64_t(width) * 3 > MAX_PIXEL_BYTES / height)
        return refused(BmpFault::OUT_OF_RANGE);
    if (file_size < BMP_HEADER_BYTES) return refused(BmpFault::SHORT_HEADER);
    // A header can claim any size: the file must hold every row it claims.
    if (file_size - BMP_HEADER_BYTES < bmp_row_bytes(width, height)) return refused(BmpFault::CUT_SHORT);
    if (largest_side > 0 && (width > largest_side || height > largest_side)) return refused(BmpFault::TOO_LARGE);
    return read;
}

uint64_t bmp_row_bytes(int32_t width, int32_t height) {
    uint64_t stride = uint64_t(width) * 3;
    return (stride + (4 - stride % 4) % 4) * uint64_t(height);
}

BmpPixels read_bmp_bytes(const uint8_t* bytes, size_t size, int64_t largest_side) {
    BmpPixels read = judge_bmp_header(bytes, size, size, largest_side);
    if (read.fault != BmpFault::NONE) return read;
    const int32_t width = read.width, height = read.height;
    size_t stride = size_t(width) * 3;
    size_t filler = (4 - stride % 4) % 4;
    uint8_t* pixels = static_cast<uint8_t*>(std::malloc(stride * size_t(height)));
    if (pixels == nullptr) {
        read.fault = BmpFault::NO_MEMORY;
        return read;
    }
    // The file holds the bottom row first: each row goes straight to its
    // place from the top, blue-green-red turned into red-green-blue.
    const uint8_t* from = bytes + BMP_HEADER_BYTES;
    for (int32_t row = height - 1; row >= 0; --row, from += stride + filler) {
        uint8_t* at = pixels + stride * size_t(row);
        for (size_t i = 0; i < stride; i += 3) {
            at[i] = from[i + 2];
            at[i + 1] = from[i + 1];
            at[i + 2] = from[i];
        }
    }
    read.pixels = pixels;
    return read;
}

std::string bmp_fault_message(const std::string& path, const BmpPixels& read, int64_t largest_side) {
    switch (read.fault) {
    case BmpFault::NONE: return "";
    case BmpFault::NO_SIZE: return "FOUTAGE DE GUEULE !!!!!";
    case BmpFault::OUT_OF_RANGE: return path + ": BMP width or height out of range";
    case BmpFault::SHORT_HEADER: return "Oups ! BMP != 54... I did it again!";
    case BmpFault::CUT_SHORT: return path + ": BMP pixel rows cut short";
    case BmpFault::TOO_LARGE: return too_large_message(path, read.width, read.height, largest_side);
    case BmpFault::NO_MEMORY: break;
    }
    return path + ": not enough memory for the picture";
}

void ImageLoader::read_bmp_size(const std::string& path, int32_t& width_out, int32_t& height_out) {
    require_file(path);
    FILE* file = std::fopen(os_path(path).c_str(), "rb");
    if (file == nullptr) fatal_error(path);
    uint8_t header[BMP_HEADER_BYTES];
    size_t read = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    header_size(header, read, width_out, height_out);
}

void ImageLoader::read_bmp_pixels(const std::string& path, uint8_t*& pixels_out, int32_t& width_out,
                                  int32_t& height_out, int) {
    require_file(path);
    LoadingFile loading(path);
    const int64_t largest = largest_texture_side();
    // The header is judged against the file's size before the rows are read,
    // and only the rows it claims are read: a header claiming more than the
    // GL takes costs no memory, whatever follows it.
    std::string bytes;
    uint64_t file_size = 0;
    std::string unread = load_file_bytes(path, bytes, BMP_HEADER_BYTES, &file_size);
    if (!unread.empty()) fatal_error(path + ": " + unread);
    BmpPixels judged = judge_bmp_header(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), file_size,
                                        largest);
    if (judged.fault != BmpFault::NONE) fatal_error(bmp_fault_message(path, judged, largest));
    unread = load_file_bytes(path, bytes, BMP_HEADER_BYTES + bmp_row_bytes(judged.width, judged.height));
    if (!unread.empty()) fatal_error(path + ": " + unread);
    BmpPixels read = read_bmp_bytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), largest);
    if (read.fault != BmpFault::NONE) fatal_error(bmp_fault_message(path, read, largest));
    pixels_out = read.pixels;
    width_out = read.width;
    height_out = read.height;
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
