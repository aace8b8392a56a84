// Fuzzes the UTF-8 decoding of the fast text path and its measuring on
// arbitrary bytes. Each code point takes one to four bytes, is a scalar value
// (invalid bytes give U+FFFD), and a valid one is the bytes it was read from;
// text_width_fast is the sum of its pieces' widths. Needs a display (Xvfb)
// for the font's GL objects.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "frame/window.h"
#include "media/font.h"
#include "media/text_fast.h"
#include "media/utf8.h"

namespace {

Font& fuzz_font() { return font_table[1]; }

std::string encoded(uint32_t code) {
    if (code < 0x80) return std::string(1, char(code));
    if (code < 0x800) return {char(0xC0 | code >> 6), char(0x80 | (code & 0x3F))};
    if (code < 0x10000) return {char(0xE0 | code >> 12), char(0x80 | (code >> 6 & 0x3F)), char(0x80 | (code & 0x3F))};
    return {char(0xF0 | code >> 18), char(0x80 | (code >> 12 & 0x3F)), char(0x80 | (code >> 6 & 0x3F)),
            char(0x80 | (code & 0x3F))};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    window_size.open_window(320, 200, "fuzz");
    create_font(fuzz_font(), std::string(GLACIBALL_SOURCE_DIR) + "/Images/KG.ttf", 40);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    float pieces = 0;
    for (const char *p = text.data(), *end = p + text.size(); p < end;) {
        const char* start = p;
        uint32_t code = next_code_point(p, end);
        if (p <= start || p - start > 4 || p > end) std::abort();
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) std::abort();
        std::string read(start, size_t(p - start));
        if (code != REPLACEMENT_CHARACTER && read != encoded(code)) std::abort();
        pieces += text_width_fast(fuzz_font(), read, 1);
    }
    float width = text_width_fast(fuzz_font(), text, 1);
    if (!std::isfinite(width) || width < 0 || std::fabs(width - pieces) > 1e-3f * (1 + width)) std::abort();
    return 0;
}
