// console_code_page.cpp: the accented Latin-1 letters and their console code-page bytes.
#include "platform/console_code_page.h"

namespace {

struct CodePageLetter {
    uint8_t latin1;
    uint8_t console;
};

// ü é â ä à ç ê ë è ï î ô ö û ù
const CodePageLetter code_page_letters[] = {
    // clang-format off
    {0xFC, 0x81}, {0xE9, 0x82}, {0xE2, 0x83}, {0xE4, 0x84}, {0xE0, 0x85},
    {0xE7, 0x87}, {0xEA, 0x88}, {0xEB, 0x89}, {0xE8, 0x8A}, {0xEF, 0x8B},
    {0xEE, 0x8C}, {0xF4, 0x93}, {0xF6, 0x94}, {0xFB, 0x96}, {0xF9, 0x97},
    // clang-format on
};

}  // namespace

uint8_t latin1_to_console(uint8_t byte) {
    for (const CodePageLetter& l : code_page_letters)
        if (l.latin1 == byte) return l.console;
    return byte;
}

uint8_t console_to_latin1(uint8_t byte) {
    for (const CodePageLetter& l : code_page_letters)
        if (l.console == byte) return l.latin1;
    return byte;
}
