// fuzz_file.h: one scratch file per fuzzing process, rewritten with each input.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// Creates the file once per process with mkstemp and keeps its path, which write_scratch uses to
// replace the contents and then returns for a reader to open.
inline const std::string& scratch_path() {
    static const std::string path = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp ? tmp : "/tmp") + "/glaciball-fuzz-XXXXXX";
        int fd = mkstemp(pattern.data());
        if (fd < 0) std::abort();
        close(fd);
        return pattern;
    }();
    // Registered once path is built, so at exit the handler runs before path is destroyed and can
    // still read it.
    static const bool removed_at_exit = std::atexit([] { std::remove(scratch_path().c_str()); }) == 0;
    (void)removed_at_exit;
    return path;
}

inline const std::string& write_scratch(const uint8_t* data, size_t size) {
    const std::string& path = scratch_path();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) std::abort();
    return path;
}
