// framework_data.cpp: the installed framework's own data files (fonts, the tour's assets), found from anywhere.
#include <cstdlib>
#include <cstring>

#include "frame/detail/installed_data_dir.h"
#include "frame/utils.h"
#include "platform/os_path.h"
#include "platform/program_location.h"

// The data folder of the prefix the library was installed to: the configured
// prefix's until an install writes its own over it. Writable and of external
// linkage, so that the compiler reads it as it stands in the file.
extern char glaciball_installed_data_dir[INSTALLED_DATA_DIR_ROOM];
char glaciball_installed_data_dir[INSTALLED_DATA_DIR_ROOM] =
    GLACIBALL_INSTALLED_DATA_DIR_MARKER GLACIBALL_CONFIGURED_DATA_DIR;

namespace {

// The data folder under an install prefix, and under an XDG data folder.
const std::string DATA_FOLDER = "share/glaciball";
const std::string XDG_DATA_FOLDER = "glaciball";
// The freedesktop data folders when $XDG_DATA_DIRS is unset or empty.
const char* const DEFAULT_XDG_DATA_DIRS = "/usr/local/share:/usr/share";

std::string installed_data_dir() {
    const char* path = glaciball_installed_data_dir + INSTALLED_DATA_DIR_MARKER_SIZE;
    return std::string(path, strnlen(path, size_t(INSTALLED_DATA_DIR_ROOM - INSTALLED_DATA_DIR_MARKER_SIZE - 1)));
}

// The file under glaciball/ of the first folder of $XDG_DATA_DIRS that holds
// it; relative and empty entries count for nothing, as freedesktop says.
std::string find_in_xdg_data_dirs(const std::string& path) {
    const char* listed = std::getenv("XDG_DATA_DIRS");
    std::string folders = listed != nullptr && listed[0] != '\0' ? listed : DEFAULT_XDG_DATA_DIRS;
    size_t start = 0;
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string folder = folders.substr(start, end - start);
        start = end + 1;
        if (folder.empty() || folder[0] != '/') continue;
        std::string candidate = folder + "/" + XDG_DATA_FOLDER + "/" + path;
        if (file_utils.file_exists(candidate)) return candidate;
    }
    return "";
}

}  // namespace

std::string FileUtils::framework_data_file(const std::string& path) {
    const char* chosen = std::getenv("GLACIBALL_DATA_DIR");
    std::string overridden = chosen != nullptr && chosen[0] != '\0' ? std::string(chosen) + "/" + path : "";
    if (!overridden.empty() && file_exists(overridden)) return overridden;
    std::string beside_program = find_above_program(DATA_FOLDER + "/" + os_path(path));
    if (!beside_program.empty() && file_exists(beside_program)) return beside_program;
    std::string installed = installed_data_dir() + "/" + path;
    if (file_exists(installed)) return installed;
    std::string shared = find_in_xdg_data_dirs(path);
    if (!shared.empty()) return shared;
    return overridden.empty() ? installed : overridden;
}
