// picture_header.cpp: the size a JPEG or PNG file's header gives, read by the
// format's own library from the file's bytes before anything is decoded, and
// whether a JPEG's data can give the picture its header claims.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs size_t and FILE declared before it, and jerror.h needs jpeglib.h.
#include <jpeglib.h>

#include <jerror.h>
#include <png.h>

#include "media/detail/picture_readers.h"
#include "media/detail/texture_upload.h"

namespace {

const char* const CUT_SHORT = "JPEG data cut short";
// The quick decoding of a progressive JPEG holds every coefficient; a budget
// far above any picture a texture can take, so that damaged data cannot make
// it grow without end (libjpeg then stops with an error).
const long JPEG_CHECK_MEMORY = 1L << 30;

// libjpeg ends the process on an error unless its handler jumps back; its
// warnings are sorted here: the end of the bytes, the end of the data while
// the picture still needed some, and damaged data.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf back;
    bool bytes_ended;              // the source met the end of the bytes and made up an end marker
    bool ended_early;              // the decoder met a marker (or the end) while the picture still needed data
    char damage[JMSG_LENGTH_MAX];  // libjpeg's words about the first damaged data; "" while none
    char error[JMSG_LENGTH_MAX];   // its words about the error that stopped it
};

JpegErrors& errors_of(j_common_ptr info) { return *reinterpret_cast<JpegErrors*>(info->err); }

void jpeg_error_back(j_common_ptr info) {
    JpegErrors& errors = errors_of(info);
    (*info->err->format_message)(info, errors.error);
    std::longjmp(errors.back, 1);
}

void jpeg_message_unused(j_common_ptr) {}

// The warnings that say the data are damaged; others (an unknown JFIF
// revision, an odd colour transform) leave the picture as it should be.
bool is_damage(int code) {
    return code == JWRN_EXTRANEOUS_DATA || code == JWRN_HUFF_BAD_CODE || code == JWRN_ARITH_BAD_CODE ||
           code == JWRN_MUST_RESYNC || code == JWRN_BOGUS_PROGRESSION || code == JWRN_NOT_SEQUENTIAL;
}

void jpeg_sort_warning(j_common_ptr info, int level) {
    if (level >= 0) return;  // trace messages
    JpegErrors& errors = errors_of(info);
    int code = info->err->msg_code;
    if (code == JWRN_JPEG_EOF) errors.bytes_ended = true;
    if (code == JWRN_HIT_MARKER) errors.ended_early = true;
    if (is_damage(code) && errors.damage[0] == '\0') (*info->err->format_message)(info, errors.damage);
}

void quiet_errors(jpeg_decompress_struct& info, JpegErrors& errors) {
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpeg_error_back;
    errors.manager.output_message = jpeg_message_unused;
    errors.manager.emit_message = jpeg_sort_warning;
    errors.bytes_ended = false;
    errors.ended_early = false;
    errors.damage[0] = '\0';
    errors.error[0] = '\0';
}

// The bytes handed to libjpeg a small piece at a time. With the whole file in
// its buffer libjpeg takes its fast Huffman decoding, which reads a code that
// is none of the tables' as a zero without a warning; with less than a few
// blocks' worth of bytes it decodes every code the careful way, and warns.
struct JpegPieces {
    jpeg_source_mgr manager;
    const uint8_t* bytes;
    size_t size;
    size_t at;
};
const size_t JPEG_PIECE = 256;
const JOCTET FAKE_END[] = {0xFF, JPEG_EOI};

boolean next_jpeg_piece(j_decompress_ptr info) {
    JpegPieces& source = *reinterpret_cast<JpegPieces*>(info->src);
    if (source.at >= source.size) {
        // Past the end: an end marker made up, as libjpeg's own sources do.
        WARNMS(info, JWRN_JPEG_EOF);
        source.manager.next_input_byte = FAKE_END;
        source.manager.bytes_in_buffer = 2;
        return TRUE;
    }
    size_t piece = std::min(JPEG_PIECE, source.size - source.at);
    source.manager.next_input_byte = source.bytes + source.at;
    source.manager.bytes_in_buffer = piece;
    source.at += piece;
    return TRUE;
}

void skip_jpeg_bytes(j_decompress_ptr info, long count) {
    jpeg_source_mgr& manager = *info->src;
    for (; count > long(manager.bytes_in_buffer); count -= long(manager.bytes_in_buffer)) next_jpeg_piece(info);
    if (count > 0) {
        manager.next_input_byte += count;
        manager.bytes_in_buffer -= size_t(count);
    }
}

void jpeg_source_unused(j_decompress_ptr) {}

void read_jpeg_in_pieces(jpeg_decompress_struct& info, JpegPieces& source, const uint8_t* bytes, size_t size) {
    source = JpegPieces{{}, bytes, size, 0};
    source.manager.init_source = jpeg_source_unused;
    source.manager.fill_input_buffer = next_jpeg_piece;
    source.manager.skip_input_data = skip_jpeg_bytes;
    source.manager.resync_to_restart = jpeg_resync_to_restart;
    source.manager.term_source = jpeg_source_unused;
    info.src = &source.manager;
}

bool is_jpeg(const uint8_t* bytes, size_t size) { return size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8; }

bool jpeg_size(const uint8_t* bytes, size_t size, int64_t& width, int64_t& height) {
    if (!is_jpeg(bytes, size)) return false;
    jpeg_decompress_struct info;
    JpegErrors errors;
    quiet_errors(info, errors);
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes, static_cast<unsigned long>(size));
    bool read = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    if (read) {
        width = info.image_width;
        height = info.image_height;
    }
    jpeg_destroy_decompress(&info);
    return read;
}

// Decodes at an eighth of the size into one small row, to the end of the
// data; stops at the first sign that they end early or are damaged.
void decode_quickly(jpeg_decompress_struct& info, const JpegErrors& errors) {
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    info.mem->max_memory_to_use = JPEG_CHECK_MEMORY;
    jpeg_start_decompress(&info);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height && !errors.ended_early && errors.damage[0] == '\0')
        jpeg_read_scanlines(&info, row, 1);
    // Bytes between the last data and the end marker show only here.
    if (info.output_scanline == info.output_height && !errors.ended_early && errors.damage[0] == '\0')
        jpeg_finish_decompress(&info);
}

// The PNG's bytes handed to libpng as it asks for them; a read past their
// end stops it with an error.
struct PngBytes {
    const uint8_t* bytes;
    size_t size;
    size_t at;
};

void read_png_bytes(png_structp png, png_bytep into, png_size_t count) {
    PngBytes& source = *static_cast<PngBytes*>(png_get_io_ptr(png));
    if (count > source.size - source.at) png_error(png, "cut short");
    std::memcpy(into, source.bytes + source.at, count);
    source.at += count;
}

// libpng's errors end the header read without a word; a damaged header is the caller's to report.
void png_error_back(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void png_warning_unused(png_structp, png_const_charp) {}

bool png_size(const uint8_t* bytes, size_t size, int64_t& width, int64_t& height) {
    const size_t signature = 8;
    if (size < signature || png_sig_cmp(bytes, 0, signature) != 0) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, png_error_back, png_warning_unused);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // The decoder's own limits would refuse large pictures with a message of its own.
    png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    PngBytes source{bytes, size, signature};
    png_set_read_fn(png, &source, read_png_bytes);
    png_set_sig_bytes(png, int(signature));
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool read_header_size(const uint8_t* bytes, size_t size, int64_t& width, int64_t& height) {
    return png_size(bytes, size, width, height) || jpeg_size(bytes, size, width, height);
}

std::string jpeg_data_fault(const uint8_t* bytes, size_t size) {
    if (!is_jpeg(bytes, size)) return "";
    jpeg_decompress_struct info;
    JpegErrors errors;
    JpegPieces source;
    quiet_errors(info, errors);
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        // An error after the bytes ran out (a header cut in two, say) comes of the cut.
        return errors.bytes_ended || errors.ended_early ? CUT_SHORT : errors.error;
    }
    jpeg_create_decompress(&info);
    read_jpeg_in_pieces(info, source, bytes, size);
    jpeg_read_header(&info, TRUE);
    // Every 8 x 8 block of every component carries at least one Huffman code
    // of at least a bit, so fewer bits than blocks cannot hold the picture.
    // Arithmetic coding has no such floor. Otherwise the data are decoded
    // once, quickly, to see whether they end before the picture does.
    int64_t blocks = 0;
    for (int c = 0; c < info.num_components; ++c)
        blocks += int64_t(info.comp_info[c].width_in_blocks) * int64_t(info.comp_info[c].height_in_blocks);
    bool too_short = !info.arith_code && int64_t(size) * 8 < blocks;
    if (!too_short) decode_quickly(info, errors);
    jpeg_destroy_decompress(&info);
    if (too_short || errors.ended_early) return CUT_SHORT;
    return errors.damage;
}
