// framework_data.cpp: the installed framework's own data files (fonts, the tour's assets), found from anywhere.
#include <cstdlib>

#include "frame/utils.h"
#include "platform/platform.h"

namespace {

// The data folder under an install prefix.
const std::string DATA_FOLDER = "share/glaciball";

}  // namespace

std::string FileUtils::framework_data_file(const std::string& path) {
    const char* chosen = std::getenv("GLACIBALL_DATA_DIR");
    std::string overridden = chosen != nullptr && chosen[0] != '\0' ? std::string(chosen) + "/" + path : "";
    if (!overridden.empty() && file_exists(overridden)) return overridden;
    std::string beside_program = find_above_program(DATA_FOLDER + "/" + os_path(path));
    if (!beside_program.empty() && file_exists(beside_program)) return beside_program;
    std::string configured = std::string(GLACIBALL_CONFIGURED_DATA_DIR) + "/" + path;
    if (file_exists(configured) || overridden.empty()) return configured;
    return overridden;
}
