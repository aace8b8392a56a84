// bitmap_font_description.cpp: the reader of bitmap-font descriptions. Blocks
// of three numbers (each after an "=") followed by glyph lines "c left right
// [extra]"; every read stops at the end of the text.
#include <cstdint>
#include <cstring>

#include "media/bitmap_font.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

struct Scanner {
    const char* at;
    const char* end;

    bool ended() const { return at >= end; }
    void skip_blanks() {
        while (!ended() && is_blank(*at)) ++at;
    }
    void skip_spaces() {
        while (!ended() && *at == ' ') ++at;
    }
    // Moves past the next "="; false when there is none.
    bool past_next_equals() {
        while (!ended() && *at != '=') ++at;
        if (ended()) return false;
        ++at;
        return true;
    }
    // The run of characters from allowed starting here, moved past.
    const char* run(const char* allowed, const char*& run_end) {
        const char* start = at;
        while (!ended() && std::strchr(allowed, *at) != nullptr) ++at;  // no zero byte before end
        run_end = at;
        return start;
    }
    // The longest run of "+", "-" and digits, converted as atoi would: an
    // optional sign, then digits; values beyond 32 bits are held at the limit.
    int32_t integer() {
        const char* stop = nullptr;
        const char* p = run("+-0123456789", stop);
        bool negative = false;
        if (p < stop && (*p == '+' || *p == '-')) negative = *p++ == '-';
        int64_t value = 0;
        for (; p < stop && is_digit(*p); ++p)
            if (value <= INT32_MAX) value = value * 10 + (*p - '0');
        if (negative) value = -value;
        return int32_t(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
    }
    // The longest run of "+", "-", "." and digits, read as a decimal number
    // whatever the locale: an optional sign, digits, a point, digits.
    float decimal() {
        const char* stop = nullptr;
        const char* p = run("+-.0123456789", stop);
        bool negative = false;
        if (p < stop && (*p == '+' || *p == '-')) negative = *p++ == '-';
        double value = 0, scale = 1;
        for (; p < stop && is_digit(*p); ++p) value = value * 10 + (*p - '0');
        if (p < stop && *p == '.')
            for (++p; p < stop && is_digit(*p); ++p) value += (*p - '0') * (scale /= 10);
        if (value > 3.4e38) value = 3.4e38;
        return float(negative ? -value : value);
    }
};

void raise_to(int32_t& maximum, int64_t value) {
    if (value > maximum) maximum = int32_t(value > INT32_MAX ? INT32_MAX : value);
}

// Reads one block from just past its first "="; false when the text ended.
bool read_block(BitmapFont& font, Scanner& s, std::bitset<BITMAP_GLYPHS>& given) {
    if (s.ended()) return false;
    int32_t top = s.integer();
    if (!s.past_next_equals() || s.ended()) return false;
    int32_t baseline = s.integer();
    if (!s.past_next_equals() || s.ended()) return false;
    int32_t bottom = s.integer();
    raise_to(font.max_line_height, int64_t(bottom) - top);
    for (;;) {
        s.skip_blanks();
        if (s.ended()) return false;
        unsigned char code = static_cast<unsigned char>(*s.at++);
        s.skip_blanks();
        if (s.ended()) return false;
        int32_t left = s.integer();
        s.skip_blanks();
        if (s.ended()) return false;
        int32_t right = s.integer();
        BitmapGlyph& glyph = font.glyphs[code];
        s.skip_spaces();
        if (!s.ended() && *s.at != '\r' && *s.at != '\n') glyph.extra_advance = s.decimal();
        s.skip_blanks();
        given.set(code);
        glyph.left_column = left;
        glyph.right_column = right;
        glyph.top_row = top;
        glyph.bottom_row = bottom;
        glyph.baseline_row = baseline;
        raise_to(font.max_width, int64_t(right) - left);
        raise_to(font.max_ascent, int64_t(baseline) - top);
        raise_to(font.max_descent, int64_t(bottom) - baseline);
        if (s.ended()) return false;
        if (s.at + 1 < s.end && s.at[1] == '%') return true;
    }
}

}  // namespace

std::bitset<BITMAP_GLYPHS> read_bitmap_font_description(BitmapFont& font, const char* text, size_t length) {
    font.max_width = 0;
    font.max_ascent = 0;
    font.max_descent = 0;
    font.max_line_height = 0;
    std::bitset<BITMAP_GLYPHS> given;
    if (length == 0) return given;
    const void* zero = std::memchr(text, '\0', length);
    Scanner s{text, zero != nullptr ? static_cast<const char*>(zero) : text + length};
    while (!s.ended()) {
        if (*s.at++ != '=') continue;
        if (!read_block(font, s, given)) break;
    }
    return given;
}
