// os_path.cpp: framework paths (backslash or slash separators) into paths for the OS.
#include "platform/os_path.h"

std::string os_path(const std::string& path) {
    std::string result = path;
    for (char& c : result)
        if (c == '\\') c = '/';
    return result;
}
