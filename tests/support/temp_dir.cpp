// temp_dir.cpp: temporary folders for tests.
#include "tests/support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempDir::TempDir() {
    const char* root = std::getenv("GLACIBALL_TEST_TMP");
    fs::path base = root ? fs::path(root) : fs::temp_directory_path();
    fs::create_directories(base);
    std::string pattern = (base / "glaciball-XXXXXX").string();
    // mkdtemp replaces the six X in pattern itself while it creates the folder, so only afterwards
    // does pattern hold the real name.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // With an error code a failed removal is dropped instead of thrown, since an exception leaving
    // a destructor would end the process.
    fs::remove_all(path, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
    fs::path p = fs::path(path) / name;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

std::string TempDir::write_sparse(const std::string& name, std::uintmax_t size) const {
    // Emptying the file first makes sure that old content is gone and that the resize only adds
    // zeros.
    write(name, "");
    fs::resize_file(file(name), size);
    return file(name);
}

std::string TempDir::read(const std::string& name) const { return read_file_bytes(file(name)); }

std::string read_file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
