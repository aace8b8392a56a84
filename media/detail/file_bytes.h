// file_bytes.h: a media file read into memory, whole or its first bytes, or
// the reason it cannot be.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// The largest picture or font file read into memory: 2 GiB less a byte, the
// most the decoders can be handed at once.
const uint64_t LARGEST_MEDIA_FILE = 0x7FFFFFFF;

// Reads the file's first most bytes (all of them by default) into bytes;
// whole_size, when given, gets the file's size. "" when read, else why not:
// "cannot be opened", "is a folder", "is a pipe or a device, not a file",
// "cannot be read", or, when more than LARGEST_MEDIA_FILE bytes would be
// read, that it is too large.
std::string load_file_bytes(const std::string& path, std::string& bytes, uint64_t most = UINT64_MAX,
                            uint64_t* whole_size = nullptr);
