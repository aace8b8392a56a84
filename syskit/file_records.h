/// @file
/// file_records.h: a writer and a reader over a C stream, with the framework's
/// formats: CR LF lines, numbers as text, length-prefixed strings, fixed
/// 100-byte text fields, and whole-file loading. Open a file, write or read its
/// records in the same order, close it; read_whole_file loads one into data at once.
/// Errors: nothing here ends the program; every call answers false (or
/// fclose's result) when it fails.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

/// Size of a fixed text field: at most 99 bytes of text, then zeros.
constexpr int FIXED_TEXT_SIZE = 100;

/// The largest file read_whole_file loads: the most a signed 32-bit size holds.
constexpr int64_t WHOLE_FILE_LIMIT = INT32_MAX;

/// Size in bytes of an open stream, left where it was; -1 when it cannot be
/// read (a folder opens but cannot) or has no end to seek to.
int64_t stream_size(FILE* file);
/// Why a stream of that size (stream_size's answer) cannot be loaded whole:
/// "is a folder or cannot be read", "is larger than 2 GiB, too large to read
/// whole"; "" when it can.
std::string whole_file_refusal(int64_t size);

struct FileWriter {
    FILE* file = nullptr;  ///< null while closed

    [[nodiscard]] bool open_for_writing(const std::string& path);  ///< "wb": created or truncated
    int close();                                                   ///< fclose's result; 0 when nothing was open
    bool write_text(const std::string& text, bool newline);        ///< false when closed or not all written
    bool write_newlines(int32_t count);                            ///< count CR LF
    bool write_lines(const std::vector<std::string>& lines);       ///< each followed by CR LF
    bool write_counted_string(const std::string& text);            ///< 32-bit little-endian length, then the bytes
    bool write_fixed_text(const std::string& text);  ///< the first 99 bytes up to a zero, zero-filled to 100
    /// Values as "%f" (six_decimals) or "%.2f", blank-separated.
    bool write_floats(const float* values, int32_t count, bool six_decimals, bool newline);
    bool write_int(int32_t value, bool newline);  ///< "%d"
};

struct FileReader {
    FILE* file = nullptr;  ///< null while closed
    std::string data;      ///< filled by read_whole_file, exactly the file's bytes

    [[nodiscard]] bool open_for_reading(const std::string& path);  ///< "rb"
    int close();                                                   ///< fclose's result; 0 when nothing was open
    /// Opens, loads data, closes. False, with a message naming the path on
    /// standard error, for a folder or a file above WHOLE_FILE_LIMIT (data
    /// then stays as it was); false without one when it cannot be opened.
    [[nodiscard]] bool read_whole_file(const std::string& path);
    bool read_fixed_text(std::string& text);      ///< a 100-byte field, up to its first zero
    bool read_counted_string(std::string& text);  ///< length-prefixed; a short read gives what was read
};
