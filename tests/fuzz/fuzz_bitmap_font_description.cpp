// Fuzzes the bitmap-font description reader on the input's bytes, exactly
// as long as the input: it must stay inside them and inside the glyph table.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "media/bitmap_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static BitmapFont font;
    static BitmapFont before;
    std::memset(&font.styles, 0x5A, sizeof font.styles);
    std::memcpy(&before, &font, sizeof font);
    read_bitmap_font_description(font, reinterpret_cast<const char*>(data), size);
    // The styles, the sheet size and the texture are not the reader's.
    if (std::memcmp(font.styles, before.styles, sizeof font.styles) != 0 || font.sheet_width != before.sheet_width ||
        font.sheet_height != before.sheet_height || font.texture != before.texture)
        std::abort();
    if (font.max_width < 0 || font.max_line_height < 0 || font.max_ascent < 0 || font.max_descent < 0) std::abort();
    return 0;
}
