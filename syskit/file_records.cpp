// file_records.cpp: the file writer and reader records.
#include "syskit/file_records.h"

#include <algorithm>

#include "frame/utils.h"
#include "platform/os_path.h"
#include "platform/terminal_text.h"

namespace {

// Writes and reads records over binary C streams, which is why line ends are spelled out as CR LF
// here. Writer and reader each hold one stream that is null while closed; opening closes any
// earlier one, and the record methods check for null before touching it. Records carry no type
// tags, so a reader must ask for them in the order they were written.
const char CR_LF[] = "\r\n";

// Closes the stream if open; fclose's result, 0 when nothing was open.
int close_stream(FILE*& file) {
    if (file == nullptr) return 0;
    int result = std::fclose(file);
    // Nulling the caller's pointer makes a second close a harmless 0 and stops later calls from
    // using a dead stream.
    file = nullptr;
    return result;
}

}  // namespace

// Probes with a one-byte read, which sets the error flag on a folder but only end-of-file on an
// empty file, so an empty file still measures 0. The flags are then cleared and the starting
// position restored, undoing the probe and the seek.
int64_t stream_size(FILE* file) {
    long start = std::ftell(file);
    // A folder opens here but cannot be read.
    std::fgetc(file);
    long size = -1;
    if (start >= 0 && !std::ferror(file) && std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    std::clearerr(file);
    if (start >= 0) std::fseek(file, start, SEEK_SET);
    return size;
}

std::string whole_file_refusal(int64_t size) {
    if (size < 0) return "is a folder or cannot be read";
    // The limit itself is accepted: 2147483647 bytes load, one more is refused.
    return size > WHOLE_FILE_LIMIT ? "is larger than 2 GiB, too large to read whole" : "";
}

bool FileWriter::open_for_writing(const std::string& path) {
    close();
    file = std::fopen(os_path(path).c_str(), "wb");
    return file != nullptr;
}

int FileWriter::close() { return close_stream(file); }

bool FileWriter::write_text(const std::string& text, bool newline) {
    if (file == nullptr) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The write stands left of && so that the line end goes out even after a short text write;
    // swapped, a failure would skip it.
    if (newline) written = std::fwrite(CR_LF, 1, 2, file) == 2 && written;
    return written;
}

bool FileWriter::write_newlines(int32_t count) {
    if (file == nullptr) return false;
    bool written = true;
    for (int32_t i = 0; i < count; ++i) written = std::fwrite(CR_LF, 1, 2, file) == 2 && written;
    return written;
}

bool FileWriter::write_lines(const std::vector<std::string>& lines) {
    if (file == nullptr) return false;
    bool written = true;
    // Later lines are still attempted after one fails, and the failure stays in the result.
    for (const std::string& line : lines) written = write_text(line, true) && written;
    return written;
}

bool FileWriter::write_counted_string(const std::string& text) {
    if (file == nullptr) return true;
    uint32_t n = uint32_t(text.size());
    // Shifts fix the byte order whatever the host's: a length of 300 is stored as 44, 1, 0, 0.
    const unsigned char length[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
    std::fwrite(length, 1, 4, file);
    std::fwrite(text.data(), 1, text.size(), file);
    return true;
}

bool FileWriter::write_fixed_text(const std::string& text) {
    // Starts zeroed, since all 100 bytes are written, including those past the text.
    char field[FIXED_TEXT_SIZE] = {};
    text_utils.copy_to_chars(text, field, sizeof field);
    if (file != nullptr) std::fwrite(field, 1, sizeof field, file);
    return true;
}

bool FileWriter::write_floats(const float* values, int32_t count, bool six_decimals, bool newline) {
    for (int32_t i = 0; i < count; ++i) {
        float v = values[i];
        write_text(six_decimals ? text_utils.float_to_text(v) : text_utils.float_to_text_2dp(v), false);
        // Blanks go only between values, so 1.5 and 2 with two decimals give "1.50 2.00" with no
        // trailing blank.
        if (i + 1 < count) write_text(" ", false);
    }
    if (newline) write_newlines(1);
    return true;
}

bool FileWriter::write_int(int32_t value, bool newline) { return write_text(text_utils.int_to_text(value), newline); }

bool FileReader::open_for_reading(const std::string& path) {
    close();
    file = std::fopen(os_path(path).c_str(), "rb");
    return file != nullptr;
}

int FileReader::close() { return close_stream(file); }

bool FileReader::read_whole_file(const std::string& path) {
    if (!open_for_reading(path)) return false;
    int64_t size = stream_size(file);
    // Checked before data is touched, so a refused file leaves the earlier contents in place.
    if (!whole_file_refusal(size).empty()) {
        close();
        write_error_line(path + ": " + whole_file_refusal(size));
        return false;
    }
    data.assign(size_t(size), '\0');
    // A file that shrank since its size was taken keeps only what was there.
    data.resize(std::fread(&data[0], 1, data.size(), file));
    close();
    return true;
}

bool FileReader::read_fixed_text(std::string& text) {
    text.clear();
    if (file == nullptr) return true;
    char field[FIXED_TEXT_SIZE];
    size_t got = std::fread(field, 1, sizeof field, file);
    text.assign(field, got);
    // Without a zero, find gives npos, and erase would throw on that; the min turns it into the
    // size, which erases nothing.
    text.erase(std::min(text.find('\0'), text.size()));
    return true;
}

bool FileReader::read_counted_string(std::string& text) {
    text.clear();
    if (file == nullptr) return true;
    unsigned char length[4];
    if (std::fread(length, 1, 4, file) != 4) return true;
    int32_t n = int32_t(uint32_t(length[0]) | uint32_t(length[1]) << 8 | uint32_t(length[2]) << 16 |
                        uint32_t(length[3]) << 24);
    // Read in pieces, so that a length larger than the file allocates no more than the file holds.
    char chunk[4096];
    // A negative length counts as 0. A length of 5000 is read as 4096 and then 904 bytes, and a
    // read of nothing ends the loop early.
    for (size_t left = n > 0 ? size_t(n) : 0; left > 0;) {
        size_t got = std::fread(chunk, 1, left < sizeof chunk ? left : sizeof chunk, file);
        text.append(chunk, got);
        if (got == 0) break;
        left -= got;
    }
    // Bytes after a zero are dropped only after the full length was consumed, so the stream
    // already stands at the next record.
    text.erase(std::min(text.find('\0'), text.size()));
    return true;
}
