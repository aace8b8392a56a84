// text_helpers.cpp: trimming, splitting, search and replace, case, and number reading on text_utils.
#include <cctype>
#include <cstdlib>
#include <limits>

#include "frame/utils.h"

namespace {

// Edits and reads text as single bytes, some methods changing the caller's string in place and
// others returning a new one. Number lists take one of two paths: split_to_ints cuts at a given
// separator and trims the pieces, while parse_ints and parse_floats first overwrite with blanks
// what cannot belong to a number, then cut at the blanks. Both end in text_to_int or
// text_to_float. split and split_to_ints append to the vector they get; the parse methods clear it
// first.
bool is_trimmed(char c) { return c == '\n' || c == '\r' || c == ' '; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// The comma is here as a decimal comma, so it does not separate numbers in the parse methods: "1,5
// 2" holds two numbers, 1.5 and 2.
bool is_number_char(char c) { return is_digit(c) || c == '.' || c == ',' || c == '-'; }

// The run of text from i over the characters that keep(c) accepts, at most limit long.
template <typename Keep>
std::string run_from(const std::string& text, size_t& i, size_t limit, Keep keep) {
    size_t start = i;
    while (i < text.size() && i - start < limit && keep(text[i])) ++i;
    return text.substr(start, i - start);
}

}  // namespace

void TextUtils::trim(std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && is_trimmed(text[first])) ++first;
    if (first == last) return;  // nothing but line ends and blanks: kept as it is
    while (is_trimmed(text[last - 1])) --last;
    // The loop above needs no lower bound: text[first] is a character to keep, so last stops just
    // after it at the latest.
    text = text.substr(first, last - first);
}

void TextUtils::strip_comment(std::string& text) {
    size_t at = text.find("//");
    if (at != std::string::npos) text.erase(at);
}

void TextUtils::split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces) {
    // An empty separator would be found at the same place for ever, so the whole text becomes one
    // piece instead.
    size_t at = separator.empty() ? std::string::npos : text.find(separator);
    size_t start = 0;
    while (at != std::string::npos) {
        // Empty pieces before a separator are dropped: "a,,b," gives "a", "b" and the empty last
        // piece.
        if (at > start) pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
        at = text.find(separator, start);
    }
    pieces.push_back(text.substr(start));  // the last piece, even when empty
}

std::string TextUtils::replace_all(const std::string& text, const std::string& search, const std::string& replacement) {
    std::string result = text;
    if (search.empty()) return result;
    // The search resumes after the inserted text, so replacing "a" by "aa" ends, and "aaa" with
    // "aa" replaced by "b" gives "ba".
    for (size_t at = result.find(search); at != std::string::npos; at = result.find(search, at + replacement.size()))
        result.replace(at, search.size(), replacement);
    return result;
}

bool TextUtils::contains_char(char c, const std::string& text) { return text.find(c) != std::string::npos; }

bool TextUtils::prefix_equal(const std::string& a, const std::string& b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    // Only the shorter length is compared, so either text may be the prefix, and an empty one
    // matches everything.
    return a.compare(0, n, b, 0, n) == 0;
}

void TextUtils::to_upper(std::string& text) {
    // toupper is undefined for negative values other than EOF, hence the cast for bytes above 127.
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
}

char char_to_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string TextUtils::lowered_copy(const std::string& text) {
    std::string result = text;
    for (char& c : result) c = char_to_lower(c);
    return result;
}

int32_t TextUtils::hex_to_int(const std::string& text) {
    uint32_t value = 0, weight = 1;
    // Runs from the last digit: "1A" is 10 * 1 + 1 * 16 = 26. weight wraps to 0 after eight
    // digits, so longer texts keep their low 32 bits. A character that is no hex digit, such as
    // the x of "0x1A", gives -1; an empty text gives 0.
    for (size_t i = text.size(); i-- > 0; weight *= 16) {
        char c = text[i];
        uint32_t digit;
        if (is_digit(c))
            digit = uint32_t(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = uint32_t(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = uint32_t(c - 'A' + 10);
        else
            return -1;
        value += digit * weight;
    }
    return int32_t(value);
}

int32_t TextUtils::text_to_int(const std::string& text) { return std::atoi(text.c_str()); }

float TextUtils::text_to_float(const std::string& text) {
    size_t i = 0;
    float sign = 1.0f;
    if (i < text.size() && text[i] == '-') sign = -1.0f, ++i;
    if (i < text.size() && text[i] == '+') ++i;
    while (i < text.size() && !is_digit(text[i])) ++i;

    // The integer part is read as atoi reads it (its leading digits), but
    // without the 32-bit overflow: a long run keeps its magnitude.
    std::string whole = run_from(text, i, std::string::npos, [](char c) { return is_digit(c) || c == '-'; });
    double integer = 0.0;
    // The run may hold a minus sign, where the sum stops: "12-5" counts as 12, though i is already
    // past the 5.
    for (size_t d = 0; d < whole.size() && is_digit(whole[d]); ++d) integer = integer * 10.0 + (whole[d] - '0');

    std::string fraction;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        // Eight characters at most keep the value within an int32_t: the largest is 99999999.
        fraction = run_from(text, i, 8, is_number_char);
    }
    float scale = 1.0f;
    // Leading zeros vanish in text_to_int, so scale remembers them. For "3.05" scale is 0.1 and f
    // goes from 5 to 0.5, which adds 0.05 to the 3.
    for (size_t z = 0; z < fraction.size() && fraction[z] == '0'; ++z) scale *= 0.1f;
    float f = float(text_to_int(fraction));
    while (f >= 1.0f) f /= 10.0f;
    // Converting a double beyond the float range is undefined, so infinity is chosen explicitly.
    float whole_value = integer > double(std::numeric_limits<float>::max()) ? std::numeric_limits<float>::infinity()
                                                                            : float(integer);
    return sign * (f * scale + whole_value);
}

void TextUtils::split_to_ints(const std::string& text, const std::string& separator, std::vector<int32_t>& values) {
    std::vector<std::string> pieces;
    split(text, separator, pieces);
    for (std::string& piece : pieces) {
        trim(piece);
        // The empty last piece of "1,2," is dropped here, but a piece of blanks alone survives
        // trim and counts as 0.
        if (!piece.empty()) values.push_back(text_to_int(piece));
    }
}

namespace {

// Blanks every character of text that cannot belong to a number; the pieces between blanks.
std::vector<std::string> number_pieces(std::string& text) {
    for (char& c : text)
        if (!is_number_char(c)) c = ' ';
    std::vector<std::string> pieces;
    text_utils.split(text, " ", pieces);
    return pieces;
}

}  // namespace

void TextUtils::parse_ints(std::string& text, std::vector<int32_t>& values) {
    values.clear();
    // Text ending in a character that was blanked leaves an empty last piece, which reads as 0: "4
    // 5;" gives 4, 5, 0.
    for (const std::string& piece : number_pieces(text)) values.push_back(text_to_int(piece));
}

void TextUtils::parse_floats(std::string& text, std::vector<float>& values) {
    values.clear();
    for (const std::string& piece : number_pieces(text)) values.push_back(text_to_float(piece));
}

std::string TextUtils::floats3_to_text(float x, float y, float z) {
    return float_to_text_2dp(x) + " " + float_to_text_2dp(y) + " " + float_to_text_2dp(z) + " ";
}

namespace {

void copy_bytes(const std::string& text, size_t count, char* buffer, size_t size) {
    if (size == 0) return;
    // One place is kept for the closing zero: "hello" into 4 bytes becomes "hel". With size 0 the
    // subtraction would wrap, hence the return above.
    if (count > size - 1) count = size - 1;
    text.copy(buffer, count);
    buffer[count] = '\0';
}

}  // namespace

void TextUtils::copy_to_chars(const std::string& text, char* buffer, size_t size) {
    size_t zero = text.find('\0');
    copy_bytes(text, zero == std::string::npos ? text.size() : zero, buffer, size);
}

void TextUtils::copy_all_to_chars(const std::string& text, char* buffer, size_t size) {
    copy_bytes(text, text.size(), buffer, size);
}
