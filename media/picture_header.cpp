// picture_header.cpp: the size a JPEG or PNG file's header gives, read by the
// format's own library before anything is decoded.
#include <csetjmp>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

#include "media/texture_upload.h"
#include "platform/platform.h"

namespace {

// libjpeg ends the process on an error unless its handler jumps back.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

void jpeg_error_back(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1); }
void jpeg_message_unused(j_common_ptr) {}

bool jpeg_size(FILE* file, int64_t& width, int64_t& height) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpeg_error_back;
    errors.manager.output_message = jpeg_message_unused;
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    bool read = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    if (read) {
        width = info.image_width;
        height = info.image_height;
    }
    jpeg_destroy_decompress(&info);
    return read;
}

bool png_size(FILE* file, int64_t& width, int64_t& height) {
    png_byte signature[8];
    if (std::fread(signature, 1, sizeof signature, file) != sizeof signature ||
        png_sig_cmp(signature, 0, sizeof signature) != 0)
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // The decoder's own limits would refuse large pictures with a message of its own.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_init_io(png, file);
    png_set_sig_bytes(png, sizeof signature);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool read_header_size(const std::string& path, int64_t& width, int64_t& height) {
    FILE* file = std::fopen(os_path(path).c_str(), "rb");
    if (file == nullptr) return false;
    bool read = png_size(file, width, height);
    if (!read) {
        std::rewind(file);
        read = jpeg_size(file, width, height);
    }
    std::fclose(file);
    return read;
}

