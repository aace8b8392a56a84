// terminal_text.cpp: messages for standard error in the encoding of the terminal they end up in.
#include "platform/platform.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>

namespace {

// Windows Latin-1 bytes 0x80-0x9F as Unicode code points (the five it leaves
// free keep their own value); every other byte is its own code point.
const uint16_t windows_latin1_high[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// "UTF-8", "utf8", "UTF8" ...: letters and digits only, lowered.
bool is_utf8_name(const char* codeset) {
    std::string name;
    for (const char* c = codeset; *c != '\0'; ++c)
        if ((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z'))
            name += *c;
        else if (*c >= 'A' && *c <= 'Z')
            name += static_cast<char>(*c - 'A' + 'a');
    return name == "utf8";
}

// The codeset of a locale name as the environment gives it: language_TERRITORY.codeset@modifier.
bool environment_names_utf8() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || value[0] == '\0') continue;
        const char* dot = std::strchr(value, '.');
        if (dot == nullptr) return false;
        std::string codeset(dot + 1);
        return is_utf8_name(codeset.substr(0, codeset.find('@')).c_str());
    }
    return false;
}

}  // namespace

void append_utf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ((code >> 18) & 0x07));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool terminal_takes_utf8() {
    // A program that chose a locale itself has it in force; otherwise the
    // environment's is read without changing the C library's (which stays "C").
    const char* in_force = setlocale(LC_CTYPE, nullptr);
    if (in_force != nullptr && std::strcmp(in_force, "C") != 0 && std::strcmp(in_force, "POSIX") != 0)
        return is_utf8_name(nl_langinfo(CODESET));
    locale_t environment = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    if (environment == static_cast<locale_t>(nullptr)) return environment_names_utf8();  // not installed here
    bool utf8 = is_utf8_name(nl_langinfo_l(CODESET, environment));
    freelocale(environment);
    return utf8;
}

std::string text_for_terminal(const std::string& text) {
    if (!terminal_takes_utf8()) return text;
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        auto byte = static_cast<uint8_t>(c);
        uint32_t code = byte >= 0x80 && byte < 0xA0 ? windows_latin1_high[byte - 0x80] : byte;
        append_utf8(out, code);
    }
    return out;
}

void write_error_line(const std::string& text) {
    std::string line = text_for_terminal(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}
