// picture_files.cpp: BMP and PNG files written by hand, and texture read-back.
#include "tests/support/picture_files.h"

#include <GL/gl.h>

#include <algorithm>

namespace {

// Lowest byte first: the value 54 in 4 bytes becomes 36 00 00 00 in hexadecimal. A negative size
// cast to uint32_t keeps its two's complement bits.
void put_le(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xFF);
}

void put_be32(std::string& out, uint32_t value) {
    for (int i = 3; i >= 0; --i) out += char((value >> (8 * i)) & 0xFF);
}

// The CRC-32 that PNG uses, worked out bit by bit without a table.
uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// The length counts the data alone, but the checksum covers the four type letters as well.
void put_chunk(std::string& out, const char* type, const std::string& data) {
    put_be32(out, uint32_t(data.size()));
    std::string typed = std::string(type) + data;
    out += typed;
    put_be32(out, crc32(typed));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::string zlib_stored(const std::string& data) {
    std::string out = "\x78\x01";
    size_t at = 0;
    // The body runs at least once, so empty data still gets a final block of length 0.
    do {
        // A stored block has a 16-bit length. 70000 bytes become a block of 65535 with flag 0 and
        // one of 4465 with flag 1, the mark of the last block.
        size_t n = std::min<size_t>(data.size() - at, 65535);
        out += char(at + n == data.size() ? 1 : 0);
        put_le(out, uint32_t(n), 2);
        put_le(out, uint32_t(~n & 0xFFFF), 2);
        out += data.substr(at, n);
        at += n;
    } while (at < data.size());
    // Adler-32 of the uncompressed data. It is stored high byte first, unlike the block lengths
    // above.
    uint32_t a = 1, b = 0;
    for (char byte : data) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    put_be32(out, b << 16 | a);
    return out;
}

}  // namespace

std::string bmp_header(int32_t width, int32_t height, uint16_t bits_per_pixel) {
    std::string h = "BM";
    put_le(h, 0, 4);   // file size: not read
    put_le(h, 0, 4);   // reserved
    put_le(h, 54, 4);  // pixel data offset
    put_le(h, 40, 4);  // information header size
    put_le(h, uint32_t(width), 4);
    put_le(h, uint32_t(height), 4);
    put_le(h, 1, 2);
    put_le(h, bits_per_pixel, 2);
    h += std::string(24, '\0');  // compression, image size, resolutions, colour counts
    return h;
}

// The bits value goes into the header only; the pixels are written as three bytes whatever it
// says. top_first must hold width * height entries.
std::string bmp_file(int32_t width, int32_t height, const std::vector<Rgb>& top_first, uint16_t bits) {
    std::string file = bmp_header(width, height, bits);
    // A width of 3 gives 9 bytes and 3 of filler; a width of 4 gives 12 bytes, and the outer % 4
    // turns the 4 into 0.
    int filler = (4 - width * 3 % 4) % 4;
    for (int32_t row = height - 1; row >= 0; --row) {
        for (int32_t x = 0; x < width; ++x) {
            const Rgb& p = top_first[size_t(row * width + x)];
            file += char(p.b);
            file += char(p.g);
            file += char(p.r);
        }
        file += std::string(size_t(filler), '\xEE');
    }
    return file;
}

std::string png_file(int width, int height, int colour_type, const std::string& samples, const std::string& palette,
                     const std::string& transparency) {
    std::string file = "\x89PNG\r\n\x1A\n";
    std::string header;
    put_be32(header, uint32_t(width));
    put_be32(header, uint32_t(height));
    header += char(8);
    header += char(colour_type);
    header += std::string(3, '\0');  // deflate, adaptive filters, no interlace
    put_chunk(file, "IHDR", header);
    if (!palette.empty()) put_chunk(file, "PLTE", palette);
    if (!transparency.empty()) put_chunk(file, "tRNS", transparency);
    // The row length comes from the samples, so it suits any colour type; height must not be 0.
    // Two rows of two RGB pixels are 12 bytes, hence 6 a row.
    size_t row_bytes = samples.size() / size_t(height);
    std::string filtered;
    // Each row is preceded by filter type 0, which means unfiltered, so those 12 bytes become 14.
    for (int y = 0; y < height; ++y) filtered += '\0' + samples.substr(size_t(y) * row_bytes, row_bytes);
    put_chunk(file, "IDAT", zlib_stored(filtered));
    put_chunk(file, "IEND", "");
    return file;
}

// Only the four size bytes change, so the compressed data still belongs to the old size. Without
// either frame marker the result is empty.
std::string jpeg_claiming(const std::string& jpeg, int width, int height) {
    std::string claiming = jpeg;
    size_t frame = claiming.find("\xFF\xC0");  // baseline, else progressive
    if (frame == std::string::npos) frame = claiming.find("\xFF\xC2");
    if (frame == std::string::npos) return "";
    // Marker, length (2), precision (1), then height and width, big-endian.
    claiming[frame + 5] = char(height >> 8);
    claiming[frame + 6] = char(height & 0xFF);
    claiming[frame + 7] = char(width >> 8);
    claiming[frame + 8] = char(width & 0xFF);
    return claiming;
}

std::string fixture_path(const std::string& name) {
    return std::string(GLACIBALL_SOURCE_DIR) + "/tests/media/fixtures/" + name;
}

// The texture stays bound afterwards, and texture_bytes relies on that for its glGetTexImage call.
int texture_level_value(uint32_t texture, unsigned parameter) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint value = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, parameter, &value);
    return value;
}

std::vector<uint8_t> texture_bytes(uint32_t texture, unsigned format, int bytes_per_pixel) {
    int w = texture_level_value(texture, GL_TEXTURE_WIDTH);
    int h = texture_level_value(texture, GL_TEXTURE_HEIGHT);
    std::vector<uint8_t> bytes(size_t(w) * size_t(h) * size_t(bytes_per_pixel));
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // The default alignment of 4 would pad rows: 3 RGB pixels take 9 bytes but would be written as
    // 12, past the end of the vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, format, GL_UNSIGNED_BYTE, bytes.data());
    glPopClientAttrib();
    return bytes;
}
