// file_bytes.cpp: a media file read whole into memory.
#include "media/detail/file_bytes.h"

#include <cerrno>
#include <cstdio>

#include "platform/platform.h"

std::string load_file_bytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    FILE* file = std::fopen(os_path(path).c_str(), "rb");
    if (file == nullptr) return "cannot be opened";
    char block[65536];
    size_t read = 0;
    while ((read = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, read);
    // Opening a folder succeeds here; reading it does not.
    bool failed = std::ferror(file) != 0;
    bool folder = failed && errno == EISDIR;
    std::fclose(file);
    if (failed) {
        bytes.clear();
        return folder ? "is a folder" : "cannot be read";
    }
    return "";
}
