// program_location.cpp: where the running program is, and the installed folders found from there.
#include <sys/stat.h>
#include <unistd.h>

#include "platform/program_location.h"

// Takes the running program's folder from the /proc/self/exe link and climbs from there towards
// the root, so a link that cannot be read leaves both functions returning "".
std::string executable_directory() {
    std::string buffer(256, '\0');
    for (;;) {
        ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (n < 0) return "";
        // readlink cuts a long path without an error, so a full buffer may hold only part of it:
        // 256 bytes in 256 means another try with 512.
        if (size_t(n) < buffer.size()) {
            buffer.resize(size_t(n));
            break;
        }
        buffer.resize(buffer.size() * 2);
    }
    size_t slash = buffer.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : buffer.substr(0, slash);
}

std::string find_above_program(const std::string& relative) {
    std::string dir = executable_directory();
    while (!dir.empty()) {
        std::string candidate = (dir == "/" ? "" : dir) + "/" + relative;
        struct stat info;
        if (stat(candidate.c_str(), &info) == 0) return candidate;
        // The root is tried too, as the last folder: /usr/bin, /usr, then /.
        if (dir == "/") break;
        size_t slash = dir.rfind('/');
        dir = slash == 0 ? "/" : dir.substr(0, slash);
    }
    return "";
}
