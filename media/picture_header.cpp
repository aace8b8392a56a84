// picture_header.cpp: the size a JPEG or PNG file's header gives, read by the
// format's own library before anything is decoded, and whether a JPEG file's
// data can hold the picture its header claims.
#include <csetjmp>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <jerror.h>
#include <png.h>

#include "media/detail/texture_upload.h"
#include "platform/platform.h"

namespace {

// Every 8 x 8 block of every component carries at least one Huffman code of
// at least a bit, so fewer bits than blocks cannot hold the picture.
// libjpeg ends the process on an error unless its handler jumps back; a
// warning that the data end before the picture is noted.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    bool ended_early;
};

void jpeg_error_back(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1); }
void jpeg_message_unused(j_common_ptr) {}
// The decoder met the end of the data (the file's or a marker) while the
// picture still needed some; the file ending after the last of them, with
// only its end marker missing, is no such warning.
void jpeg_note_early_end(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_HIT_MARKER)
        reinterpret_cast<JpegErrors*>(info->err)->ended_early = true;
}

void quiet_errors(jpeg_decompress_struct& info, JpegErrors& errors) {
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpeg_error_back;
    errors.manager.output_message = jpeg_message_unused;
    errors.manager.emit_message = jpeg_note_early_end;
    errors.ended_early = false;
}

// Decodes at an eighth of the size into one small row, only to reach the end
// of the data; true when they ended before the last row.
bool jpeg_data_end_early(jpeg_decompress_struct& info, const JpegErrors& errors) {
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height && !errors.ended_early) jpeg_read_scanlines(&info, row, 1);
    return errors.ended_early;
}

bool jpeg_size(FILE* file, int64_t& width, int64_t& height) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    quiet_errors(info, errors);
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


bool jpeg_data_too_short(const std::string& path) {
    FILE* file = std::fopen(os_path(path).c_str(), "rb");
    if (file == nullptr) return false;
    std::fseek(file, 0, SEEK_END);
    const int64_t bits = int64_t(std::ftell(file)) * 8;
    std::rewind(file);
    jpeg_decompress_struct info;
    JpegErrors errors;
    quiet_errors(info, errors);
    // A file that is no JPEG, or one libjpeg cannot read, is SDL_image's to judge.
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    int64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks += int64_t(info.comp_info[c].width_in_blocks) * int64_t(info.comp_info[c].height_in_blocks);
    // Arithmetic coding has no such floor. Otherwise the data are decoded
    // once, quickly, to see whether they end before the picture does.
    bool too_short = (!info.arith_code && bits < blocks) || jpeg_data_end_early(info, errors);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return too_short;
}
