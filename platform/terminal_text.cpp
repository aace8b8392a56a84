// terminal_text.cpp: messages for standard error in the encoding of the terminal they end up
// in, with the control characters they carry shown as text.
#include "platform/terminal_text.h"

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

namespace {

// C0 controls but the line feed and the tab, which only lay the text out (a
// message box's text has lines), DEL and the C1 controls: what a terminal may
// take as a command.
bool is_control(uint32_t code) {
    return (code < 0x20 && code != '\n' && code != '\t') || (code >= 0x7F && code < 0xA0);
}

// The bytes as text a terminal shows, "\x1b" for the escape character.
void append_visible(std::string& out, const uint8_t* bytes, size_t count) {
    static const char HEX[] = "0123456789abcdef";
    for (size_t i = 0; i < count; ++i) {
        out += "\\x";
        out += HEX[bytes[i] >> 4];
        out += HEX[bytes[i] & 0x0F];
    }
}

bool is_continuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence of two bytes or more at the
// start of the bytes (no overlong form, no surrogate, nothing past U+10FFFF),
// and its code point; 0, code unchanged, when there is none.
size_t utf8_sequence(const uint8_t* bytes, size_t left, uint32_t& code) {
    uint8_t first = bytes[0];
    size_t length = first >= 0xC2 && first <= 0xDF   ? 2
                    : first >= 0xE0 && first <= 0xEF ? 3
                    : first >= 0xF0 && first <= 0xF4 ? 4
                                                     : 0;
    if (length == 0 || left < length) return 0;
    // The second byte's range narrows after E0, ED, F0 and F4.
    uint8_t second = bytes[1];
    uint8_t low = first == 0xE0 ? 0xA0 : first == 0xF0 ? 0x90 : 0x80;
    uint8_t high = first == 0xED ? 0x9F : first == 0xF4 ? 0x8F : 0xBF;
    if (second < low || second > high) return 0;
    uint32_t decoded = first & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (!is_continuation(bytes[i])) return 0;
        decoded = decoded << 6 | (bytes[i] & 0x3F);
    }
    code = decoded;
    return length;
}

}  // namespace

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
    bool utf8 = terminal_takes_utf8();
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (size_t at = 0; at < text.size();) {
        uint32_t code = bytes[at];
        size_t length = utf8 && code >= 0x80 ? utf8_sequence(bytes + at, text.size() - at, code) : 0;
        if (length == 0) {
            // One byte: Windows Latin-1, re-encoded for a UTF-8 terminal.
            length = 1;
            if (utf8 && code >= 0x80 && code < 0xA0) code = windows_latin1_high[code - 0x80];
        }
        if (is_control(code))
            append_visible(out, bytes + at, length);
        else if (length > 1 || !utf8)
            out.append(text, at, length);  // already UTF-8, or for a terminal that takes the bytes
        else
            append_utf8(out, code);
        at += length;
    }
    return out;
}

void write_error_line(const std::string& text) {
    std::string line = text_for_terminal(text) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}
