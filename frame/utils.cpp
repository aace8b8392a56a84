// utils.cpp: fatal errors, the byte fill, and the small text, path and file helpers.
#include "frame/utils.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

TextUtils text_utils;
PathUtils path_utils;
FileUtils file_utils;

namespace {

const LoadingFile* loading_file = nullptr;

// The file being loaded, when the message does not already name it.
void name_loading_file(const std::string& message) {
    if (loading_file != nullptr && message.find(loading_file->path) == std::string::npos)
        std::fprintf(stderr, "while loading %s\n", loading_file->path.c_str());
}

}  // namespace

LoadingFile::LoadingFile(const std::string& loaded) : path(loaded), outer(loading_file) { loading_file = this; }
LoadingFile::~LoadingFile() { loading_file = outer; }

void fatal_error(const std::string& message) {
    if (FILE* f = std::fopen("ERROR.txt", "w")) {
        std::fwrite(message.data(), 1, message.size(), f);
        std::fclose(f);
    }
    std::fprintf(stderr, "%s\n", message.c_str());
    name_loading_file(message);
    std::exit(1);
}

void set_bytes(void* buffer, int32_t count, uint8_t value) {
    if (count < 1) return;
    std::memset(buffer, value, size_t(count));
}

void TextUtils::to_lower(std::string& text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
}

namespace {

template <typename T>
std::string format(const char* pattern, T value) {
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

}  // namespace

std::string TextUtils::int_to_text(int32_t value) { return format("%d", value); }
std::string TextUtils::float_to_text(float value) { return format("%f", double(value)); }
std::string TextUtils::float_to_text_2dp(float value) { return format("%.2f", double(value)); }

std::string PathUtils::file_extension(const std::string& path) {
    if (path.size() < 2) return "";
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == path.size()) return "";
    return path.substr(dot + 1);
}

bool FileUtils::file_exists(const std::string& path) {
    FILE* f = std::fopen(os_path(path).c_str(), "r");
    if (f == nullptr) return false;
    // fopen succeeds on a directory here; a directory is not a file.
    bool readable = std::fgetc(f) != EOF || !std::ferror(f);
    std::fclose(f);
    return readable;
}
