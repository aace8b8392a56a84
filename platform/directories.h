/// @file
/// directories.h: directories made, removed, listed and searched; pipes and devices told apart.
/// (platform: platform/directories.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

/// Paths are framework paths (see os_path).
bool create_directory(const std::string& path);        ///< default permissions; false when it exists
bool remove_empty_directory(const std::string& path);  ///< false unless it was empty
std::string working_directory();                       ///< any length; "" when it cannot be read
struct DirectoryEntry {
    std::string name;
    bool is_directory = false;  ///< a link counts as what it points to
};
/// Every entry of a directory, "." and ".." and hidden ones included, in byte
/// order of their names; false when it cannot be opened.
[[nodiscard]] bool read_directory(const std::string& directory, std::vector<DirectoryEntry>& entries);
/// '*' matches any run of bytes, '?' any one byte; "*.*" matches every name.
bool wildcard_match(const std::string& pattern, const std::string& name);
/// A pipe, a socket or a device node (a link counts as what it points to):
/// opening it may wait for a writer, and reading it may never end.
bool is_pipe_or_device(const std::string& path);
/// A search over the entries whose names match the last component of a
/// pattern ("data\*.txt"); the components before it are taken literally.
struct DirectorySearch {
    std::vector<DirectoryEntry> found;
    size_t next = 0;
};
/// false: none found, or no more.
[[nodiscard]] bool find_first(const std::string& pattern, DirectorySearch& search, DirectoryEntry& entry);
[[nodiscard]] bool find_next(DirectorySearch& search, DirectoryEntry& entry);
void find_close(DirectorySearch& search);
