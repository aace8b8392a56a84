// text_reader.cpp: the text reader's loading and reads.
#include "syskit/text_reader.h"

#include "frame/utils.h"
#include "platform/os_path.h"
#include "syskit/file_records.h"

namespace {

// Moves one cursor over the loaded bytes with two scans, copy_until to take text and skip_while to
// pass over it, each steered by one of these character tests. Numbers are taken as text first and
// then converted by text_utils. The reads named after the equals sign call move_past_equals and
// then an ordinary read. Reading at the end of the text is no error: it gives an empty string or
// 0.
bool is_blank(char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }
bool is_line_end(char c) { return c == '\0' || c == '\n' || c == '\r'; }
bool is_word_end(char c) { return c == '\0' || is_blank(c); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_int_char(char c) { return c == '+' || c == '-' || is_digit(c); }
bool is_float_char(char c) { return c == '.' || is_int_char(c); }

// Characters from the cursor while within the text, not stop(c), and fewer
// than limit; the cursor moves past them when move is set.
template <typename Stop>
std::string copy_until(TextReader& r, int32_t limit, Stop stop, bool move) {
    int32_t i = r.cursor;
    while (i < r.length && i - r.cursor < limit && !stop(r.data[size_t(i)])) ++i;
    // The cursor may be length + 1, where substr would throw, so an empty copy never reaches it.
    std::string copied = r.cursor < i ? r.data.substr(size_t(r.cursor), size_t(i - r.cursor)) : "";
    // A copy stopped by limit leaves the cursor inside the text: a line of 1200 characters comes
    // as 1000, then 200.
    if (move) r.cursor = i;
    return copied;
}

template <typename Skip>
void skip_while(TextReader& r, Skip skip) {
    while (r.cursor < r.length && skip(r.data[size_t(r.cursor)])) ++r.cursor;
}

// Past the next "=" (or one past where the scan stopped), then past blanks.
void move_past_equals(TextReader& r) {
    skip_while(r, [](char c) { return c != '\0' && c != '='; });
    // Steps over the "=". The test keeps the cursor from growing beyond length + 1 when this is
    // repeated at the end.
    if (r.cursor <= r.length) ++r.cursor;
    skip_while(r, is_blank);
}

}  // namespace

bool TextReader::open_text(const std::string& path) {
    if (!file_utils.file_exists(path)) fatal_error(path);
    file = std::fopen(os_path(path).c_str(), "rb");
    if (file == nullptr) fatal_error(path);
    int64_t size = stream_size(file);
    std::string refusal = whole_file_refusal(size);
    if (!refusal.empty()) {
        std::fclose(file);
        file = nullptr;
        fatal_error(path + ": " + refusal);
    }
    length = int32_t(size);
    data.assign(size_t(length), '\0');
    // Takes the count really read, so that length and data.size() agree; the scans index data up
    // to length.
    length = int32_t(std::fread(&data[0], 1, data.size(), file));
    data.resize(size_t(length));  // std::string keeps a zero byte after them
    cursor = 0;
    std::fclose(file);
    file = nullptr;
    return true;
}

std::string TextReader::peek_line() { return copy_until(*this, TEXT_COPY_LIMIT, is_line_end, false); }

std::string TextReader::read_line() {
    std::string line = copy_until(*this, TEXT_COPY_LIMIT, is_line_end, true);
    // Takes the whole run of line ends, so CR LF counts as one and empty lines after a line are
    // passed over: "a\r\n\r\nb" reads as "a", "b". A zero byte is not skipped, and reads stay
    // there.
    skip_while(*this, [](char c) { return c == '\n' || c == '\r'; });
    return line;
}

// The blank is left in place, so a second read_word straight after this one returns an empty
// string.
std::string TextReader::read_word() { return copy_until(*this, TEXT_COPY_LIMIT, is_word_end, true); }

std::string TextReader::read_word_skip_blanks() {
    std::string word = read_word();
    skip_while(*this, is_blank);
    return word;
}

std::string TextReader::read_word_after_equals() {
    move_past_equals(*this);
    return read_word_skip_blanks();
}

std::string TextReader::read_line_after_equals() {
    move_past_equals(*this);
    return read_line();
}

int32_t TextReader::read_int_after_equals() {
    move_past_equals(*this);
    return text_utils.text_to_int(read_word());
}

float TextReader::read_float_after_equals() {
    move_past_equals(*this);
    return text_utils.text_to_float(read_word());
}

int32_t TextReader::read_int_token() {
    // Without a matching character at the cursor this gives 0 and the cursor stays, so a loop over
    // tokens has to skip the rest itself.
    return text_utils.text_to_int(copy_until(
        *this, NUMBER_TOKEN_LIMIT, [](char c) { return !is_int_char(c); }, true));
}

float TextReader::read_float_token() {
    return text_utils.text_to_float(copy_until(
        *this, NUMBER_TOKEN_LIMIT, [](char c) { return !is_float_char(c); }, true));
}

float TextReader::read_float_token_skip_blanks() {
    float value = read_float_token();
    skip_while(*this, is_blank);
    return value;
}
