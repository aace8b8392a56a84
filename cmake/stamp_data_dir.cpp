// stamp_data_dir.cpp: writes an install's data folder into the installed frame
// library, over the room that framework_data.cpp keeps for it, so that
// file_utils.framework_data_file finds the data of the prefix the library was
// installed to (the Debian package's /usr, a --prefix install's own).
//   glaciball_stamp_data_dir LIBRARY DATA_DIR
#include <cstdio>
#include <string>

#include "frame/detail/installed_data_dir.h"

namespace {

int refuse(const std::string& message) {
    std::fprintf(stderr, "glaciball_stamp_data_dir: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return refuse("usage: glaciball_stamp_data_dir LIBRARY DATA_DIR");
    const std::string library = argv[1], data_dir = argv[2];
    const std::string marker = GLACIBALL_INSTALLED_DATA_DIR_MARKER;
    const size_t room = size_t(INSTALLED_DATA_DIR_ROOM) - marker.size();
    if (data_dir.size() >= room) return refuse(data_dir + ": longer than the library's room for it");
    std::FILE* in = std::fopen(library.c_str(), "rb");
    if (in == nullptr) return refuse(library + ": cannot be read");
    std::string bytes;
    char block[65536];
    for (size_t n; (n = std::fread(block, 1, sizeof block, in)) > 0;) bytes.append(block, n);
    bool read_whole = std::ferror(in) == 0;
    std::fclose(in);
    if (!read_whole) return refuse(library + ": cannot be read");
    std::string filled = data_dir + std::string(room - data_dir.size(), '\0');
    int rooms = 0;
    for (size_t at = bytes.find(marker); at != std::string::npos; at = bytes.find(marker, at + 1)) {
        if (bytes.size() - at - marker.size() < room) return refuse(library + ": the data folder's room is cut short");
        bytes.replace(at + marker.size(), room, filled);
        ++rooms;
    }
    if (rooms == 0) return refuse(library + ": holds no room for the data folder");
    std::FILE* out = std::fopen(library.c_str(), "r+b");
    bool written = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (out != nullptr && std::fclose(out) != 0) written = false;
    if (!written) return refuse(library + ": cannot be written");
    return 0;
}
