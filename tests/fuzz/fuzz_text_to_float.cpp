// Fuzzes the number readers of text_utils: text_to_float and the list parsers built on it, hex_to_int.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>

#include "frame/utils.h"

namespace {

// Plain decimals ("123.4567", "0,05") must read as their value.
bool plain_decimal(const std::string& text) {
    static const std::regex form("[0-9]{1,6}[.,][0-9]{1,6}");
    return std::regex_match(text, form);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    float value = text_utils.text_to_float(text);
    if (text.find_first_of("0123456789") == std::string::npos && value != 0.0f) std::abort();
    if (size <= 13 && plain_decimal(text)) {
        std::string point = text;
        for (char& c : point)
            if (c == ',') c = '.';
        double exact = std::strtod(point.c_str(), nullptr);
        if (std::fabs(value - exact) > 1e-5 * std::fmax(1.0, exact)) std::abort();
    }

    std::string floats_text = text, ints_text = text;
    std::vector<float> floats;
    std::vector<int32_t> ints;
    text_utils.parse_floats(floats_text, floats);
    text_utils.parse_ints(ints_text, ints);
    // Both blank the same characters and read the same pieces.
    if (floats_text != ints_text || floats_text.size() != text.size() || floats.size() != ints.size()) std::abort();
    if (floats.empty()) std::abort();  // split keeps at least one piece

    text_utils.hex_to_int(text);
    return 0;
}
