// file_bytes.cpp: a media file read into memory, whole or its first bytes.
#include "media/detail/file_bytes.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "platform/directories.h"
#include "platform/os_path.h"

std::string load_file_bytes(const std::string& path, std::string& bytes, uint64_t most, uint64_t* whole_size) {
    bytes.clear();
    if (whole_size != nullptr) *whole_size = 0;
    // Opening a pipe waits for its writer, and /dev/zero never ends.
    if (is_pipe_or_device(path)) return "is a pipe or a device, not a file";
    FILE* file = std::fopen(os_path(path).c_str(), "rb");
    if (file == nullptr) return "cannot be opened";
    struct stat info {};
    uint64_t size = fstat(fileno(file), &info) == 0 && info.st_size > 0 ? uint64_t(info.st_size) : 0;
    if (whole_size != nullptr) *whole_size = size;
    uint64_t wanted = std::min(size, most);
    if (wanted > LARGEST_MEDIA_FILE) {
        std::fclose(file);
        return "is larger than 2 GiB, too large to read";
    }
    bytes.reserve(size_t(wanted));
    char block[65536];
    size_t read = 0;
    // The size is only a hint: a file that grows is read up to most, and no further than the largest.
    uint64_t limit = std::min(most, LARGEST_MEDIA_FILE + 1);
    while (bytes.size() < limit &&
           (read = std::fread(block, 1, size_t(std::min<uint64_t>(sizeof block, limit - bytes.size())), file)) > 0)
        bytes.append(block, read);
    // Opening a folder succeeds here; reading it does not.
    bool failed = std::ferror(file) != 0;
    bool folder = failed && errno == EISDIR;
    std::fclose(file);
    if (failed) {
        bytes.clear();
        return folder ? "is a folder" : "cannot be read";
    }
    if (bytes.size() > LARGEST_MEDIA_FILE) {
        bytes.clear();
        return "is larger than 2 GiB, too large to read";
    }
    return "";
}
