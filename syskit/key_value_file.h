/// @file
/// key_value_file.h: settings files of "key = value" lines with "//" comments.
/// A line is a run of bytes 15 to 127; every other byte but zero separates
/// lines, and a zero byte ends the text. Every call reads the file afresh:
/// get_config_value(path, key) and its number forms read, set_config_value rewrites.
/// Errors: a missing file ends the program through fatal_error (frame/utils.h):
/// status 1, the path on standard error and in ERROR.txt; a missing key returns "" or 0.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ConfigFile {
    std::vector<std::string> lines;             ///< as loaded, then cleaned
    std::map<std::string, std::string> values;  ///< key to value, the last line of a key winning

    void load_lines(const std::string& path, bool parse);  ///< fatal_error(path) when it is missing
    void load_text(const std::string& text, bool parse);   ///< the lines of text, split as load_lines splits a file
    void clean_lines();                                    ///< comments cut, empty lines dropped
    void parse_values();                                   ///< clean_lines, then values from the "key = value" lines
};

/// The key and value of a "key = value" line: exactly two pieces at "=",
/// both trimmed; false for any other line.
bool parse_config_line(const std::string& line, std::string& key, std::string& value);

std::string get_config_value(const std::string& path, const std::string& key);  ///< "" when absent
int32_t get_config_int(const std::string& path, const std::string& key);        ///< 0 when absent
float get_config_float(const std::string& path, const std::string& key);        ///< 0 when absent
/// parse_ints of the value; a single 0 when absent.
void get_config_ints(const std::string& path, const std::string& key, std::vector<int32_t>& values);
/// Rewrites the file's cleaned lines, each line of the key holding the new
/// value; a missing key is not added. The old file stays whole if writing fails.
void set_config_value(const std::string& path, const std::string& key, const std::string& value);
