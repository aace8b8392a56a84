// utf8.cpp: UTF-8 decoding with invalid bytes replaced, and Latin-1 into UTF-8.
#include "media/utf8.h"

#include "platform/terminal_text.h"

uint32_t next_code_point(const char*& p, const char* end) {
    auto byte = [](const char* at) { return static_cast<unsigned char>(*at); };
    unsigned lead = byte(p++);
    if (lead < 0x80) return lead;
    int more = 0;
    uint32_t code = 0;
    unsigned low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // over-long below U+0800
        if (lead == 0xED) high = 0x9F;  // surrogates U+D800-U+DFFF
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // over-long below U+10000
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return REPLACEMENT_CHARACTER;
    }
    for (int i = 0; i < more; ++i) {
        if (p == end) return REPLACEMENT_CHARACTER;
        unsigned next = byte(p);
        if (next < low || next > high) return REPLACEMENT_CHARACTER;  // not consumed: it may start the next one
        code = (code << 6) | (next & 0x3F);
        ++p;
        low = 0x80;
        high = 0xBF;
    }
    return code;
}

std::string latin1_to_utf8(const std::string& latin1) {
    std::string utf8;
    utf8.reserve(latin1.size() * 2);
    for (char c : latin1) append_utf8(utf8, static_cast<unsigned char>(c));
    return utf8;
}
