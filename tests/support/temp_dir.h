// temp_dir.h: a fresh folder for one test, removed with everything in it.
#pragma once
#include <cstdint>
#include <string>

struct TempDir {
    std::string path;
    TempDir();  // under $GLACIBALL_TEST_TMP (or /tmp)
    ~TempDir();
    std::string file(const std::string& name) const { return path + "/" + name; }
    // Writes bytes to a file inside the folder (sub-folders made as needed).
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;  // "" when missing
    // A file of that many zero bytes that takes no room on the disk (sparse); its path.
    std::string write_sparse(const std::string& name, std::uintmax_t size) const;
};

// Reads a whole file; "" when it cannot be opened.
std::string read_file_bytes(const std::string& path);
