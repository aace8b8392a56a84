/// @file
/// text_reader.h: a cursor over a whole text file in memory, reading words,
/// lines and numbers. Blanks are tab, LF, CR and space; a line ends at a
/// zero byte, LF or CR. Copies hold at most 1000 characters, number tokens 99.
/// open_text(path) loads the file; each read then moves the cursor past what it read.
/// Errors: open_text of a missing file ends the program through fatal_error
/// (frame/utils.h): status 1, the path on standard error and in ERROR.txt; of
/// a file above 2 GiB (WHOLE_FILE_LIMIT), the path and "is larger than 2 GiB,
/// too large to read whole".
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

constexpr int32_t TEXT_COPY_LIMIT = 1000;
constexpr int32_t NUMBER_TOKEN_LIMIT = 99;

struct TextReader {
    FILE* file = nullptr;  ///< the stream while loading; null afterwards
    int32_t length = 0;    ///< bytes loaded
    std::string data;      ///< the loaded bytes (a zero byte follows them)
    int32_t cursor = 0;    ///< where the next read starts; length + 1 once past the text

    bool open_text(const std::string& path);  ///< loads the file; fatal_error when it is missing or too large
    std::string peek_line();                  ///< the current line; the cursor stays
    std::string read_line();                  ///< the line; then past the line ends that follow
    std::string read_word();                  ///< up to a blank or zero byte; the cursor on it
    std::string read_word_skip_blanks();      ///< read_word, then past blanks
    std::string read_word_after_equals();     ///< read_word_skip_blanks after the next "="
    std::string read_line_after_equals();     ///< read_line after the next "="
    int32_t read_int_after_equals();          ///< atoi of read_word after the next "="
    float read_float_after_equals();          ///< text_to_float of read_word after the next "="
    int32_t read_int_token();                 ///< atoi of the '+', '-' and digits at the cursor
    float read_float_token();                 ///< text_to_float of the '+', '-', '.' and digits at the cursor
    float read_float_token_skip_blanks();     ///< read_float_token, then past blanks
};
