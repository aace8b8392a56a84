// font_files.cpp: damaged copies of a real TrueType font, changed in place.
#include "tests/support/font_files.h"

#include <cstddef>
#include <cstdint>

namespace {

uint32_t big_endian(const std::string& bytes, size_t at, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i) v = v << 8 | uint8_t(bytes[at + size_t(i)]);
    return v;
}

void put_big_endian_16(std::string& bytes, size_t at, uint32_t value) {
    bytes[at] = char((value >> 8) & 0xFF);
    bytes[at + 1] = char(value & 0xFF);
}

// The offset of a table in a TrueType font, from its directory of 16-byte
// entries (tag, checksum, offset, length) after the 12-byte header; 0 when absent.
size_t table_offset(const std::string& font, const char* tag) {
    for (size_t table = 0; table < big_endian(font, 4, 2); ++table) {
        size_t entry = 12 + 16 * table;
        if (font.compare(entry, 4, tag) != 0) continue;
        return big_endian(font, entry + 8, 4);
    }
    return 0;
}

}  // namespace

std::string font_with_em_divided(const std::string& font, int divisor) {
    std::string divided = font;
    size_t em_at = table_offset(font, "head") + 18;  // unitsPerEm
    put_big_endian_16(divided, em_at, big_endian(font, em_at, 2) / uint32_t(divisor));
    return divided;
}

std::string font_without_horizontal_metrics(const std::string& font) {
    std::string changed = font;
    put_big_endian_16(changed, table_offset(font, "hhea") + 34, 0);  // numberOfHMetrics
    return changed;
}

std::string font_with_zero_advances(const std::string& font) {
    std::string changed = font;
    size_t metrics = big_endian(font, table_offset(font, "hhea") + 34, 2);
    size_t at = table_offset(font, "hmtx");
    // Long metrics of 4 bytes: the advance width, then the left side bearing.
    for (size_t i = 0; i < metrics; ++i) put_big_endian_16(changed, at + 4 * i, 0);
    return changed;
}
