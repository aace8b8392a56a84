// key_value_file.cpp: loading, reading and rewriting key-value settings files.
#include "syskit/key_value_file.h"

#include <algorithm>
#include <cstdio>

#include "frame/utils.h"
#include "platform/file_replacement.h"
#include "syskit/file_records.h"

namespace {

// Bytes 15 to 127 (greater than 14 as a signed byte) make up lines.
bool is_line_byte(char c) { return static_cast<signed char>(c) > 14; }

// The lines of text, by the byte rule: a run of separators holding n line
// feeds stands for n - 1 empty lines; leading separators for one more.
void split_lines(const std::string& text, std::vector<std::string>& lines) {
    size_t end = std::min(text.find('\0'), text.size());
    size_t i = 0;
    auto separator_run = [&]() {
        size_t feeds = 0;
        for (; i < end && !is_line_byte(text[i]); ++i) feeds += text[i] == '\n';
        return feeds;
    };
    if (i < end && !is_line_byte(text[i])) lines.push_back("");
    for (;;) {
        size_t feeds = separator_run();
        for (size_t k = 1; k < feeds; ++k) lines.push_back("");
        if (i >= end) return;
        size_t start = i;
        while (i < end && is_line_byte(text[i])) ++i;
        lines.push_back(text.substr(start, i - start));
    }
}

// Writes lines into a new file beside path and renames it over path, so that
// a failed write leaves the old file whole.
void replace_file_lines(const std::string& path, const std::vector<std::string>& lines) {
    FileReplacement replacement;
    FileWriter writer;
    writer.file = begin_replacement(path, replacement);
    if (writer.file == nullptr) return;  // a file that cannot be written stays as it was
    bool written = writer.write_lines(lines);
    written = writer.close() == 0 && written;
    static_cast<void>(finish_replacement(replacement, written));  // false: the old file is kept
}

}  // namespace

bool parse_config_line(const std::string& line, std::string& key, std::string& value) {
    std::vector<std::string> pieces;
    text_utils.split(line, "=", pieces);
    if (pieces.size() != 2) return false;
    key = pieces[0];
    value = pieces[1];
    text_utils.trim(key);
    text_utils.trim(value);
    return true;
}

void ConfigFile::load_lines(const std::string& path, bool parse) {
    if (!file_utils.file_exists(path)) fatal_error(path);
    FileReader reader;
    if (!reader.read_whole_file(path)) fatal_error(path);
    load_text(reader.data, parse);
}

void ConfigFile::load_text(const std::string& text, bool parse) {
    lines.clear();
    split_lines(text, lines);
    if (parse) parse_values();
}

void ConfigFile::clean_lines() {
    std::vector<std::string> kept;
    for (std::string& line : lines) {
        text_utils.strip_comment(line);
        if (!line.empty()) kept.push_back(line);
    }
    lines.swap(kept);
}

void ConfigFile::parse_values() {
    clean_lines();
    values.clear();
    std::string key, value;
    for (const std::string& line : lines)
        if (parse_config_line(line, key, value)) values[key] = value;
}

std::string get_config_value(const std::string& path, const std::string& key) {
    ConfigFile config;
    config.load_lines(path, true);
    auto found = config.values.find(key);
    return found == config.values.end() ? "" : found->second;
}

int32_t get_config_int(const std::string& path, const std::string& key) {
    return text_utils.text_to_int(get_config_value(path, key));
}

float get_config_float(const std::string& path, const std::string& key) {
    return text_utils.text_to_float(get_config_value(path, key));
}

void get_config_ints(const std::string& path, const std::string& key, std::vector<int32_t>& values) {
    std::string value = get_config_value(path, key);
    text_utils.parse_ints(value, values);
}

void set_config_value(const std::string& path, const std::string& key, const std::string& value) {
    ConfigFile config;
    config.load_lines(path, true);
    std::string line_key, line_value;
    for (std::string& line : config.lines)
        if (parse_config_line(line, line_key, line_value) && line_key == key)
            line = line.substr(0, line.find('=') + 1) + " " + value;
    replace_file_lines(path, config.lines);
}
