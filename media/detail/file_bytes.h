// file_bytes.h: a media file read whole into memory, or the reason it cannot be.
#pragma once
#include <string>

// Reads the whole file into bytes; "" when read, else why not: "cannot be
// opened", "is a folder" or "cannot be read".
std::string load_file_bytes(const std::string& path, std::string& bytes);
