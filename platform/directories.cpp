// directories.cpp: directory creation, removal and listing, the working
// directory, and which entries are pipes or devices, over POSIX.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/directories.h"
#include "platform/os_path.h"

// Wraps the POSIX directory calls, turning callers' paths into system ones with os_path and
// reporting failure as false or an empty string. A search works on a snapshot: find_first reads
// the whole directory through read_directory, keeps the names wildcard_match accepts, and
// find_next hands them out from the DirectorySearch. No directory stays open between calls, so
// later changes on disk don't affect a running search.
bool create_directory(const std::string& path) { return mkdir(os_path(path).c_str(), 0777) == 0; }

bool remove_empty_directory(const std::string& path) { return rmdir(os_path(path).c_str()) == 0; }

std::string working_directory() {
    std::string buffer(256, '\0');
    for (;;) {
        // Going through c_str() ends the result at the first NUL, dropping the unused rest of the
        // buffer.
        if (getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.c_str();
        if (errno != ERANGE) return "";
        buffer.resize(buffer.size() * 2);
    }
}

bool read_directory(const std::string& directory, std::vector<DirectoryEntry>& entries) {
    std::string folder = os_path(directory);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return false;
    std::vector<DirectoryEntry> found;
    while (const dirent* e = readdir(dir)) {
        DirectoryEntry entry;
        entry.name = e->d_name;
        struct stat info;
        // An entry that stat cannot follow, such as a dangling link, is still listed, as a
        // non-directory.
        entry.is_directory = stat((folder + "/" + entry.name).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        found.push_back(entry);
    }
    closedir(dir);
    std::sort(found.begin(), found.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    // Appended after whatever the caller already had there; only the new entries are sorted.
    entries.insert(entries.end(), found.begin(), found.end());
    return true;
}

bool wildcard_match(const std::string& pattern, const std::string& name) {
    if (pattern == "*.*") return true;
    // Greedy match with backtracking to the last '*'.
    size_t p = 0, n = 0, star = std::string::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string::npos) {
            // Lets the last '*' take one more byte: "a*bc" on "abbc" fails at the second 'b', then
            // retries "bc" from there and matches.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool find_first(const std::string& pattern, DirectorySearch& search, DirectoryEntry& entry) {
    search = DirectorySearch();
    size_t cut = pattern.find_last_of("/\\");
    // "data\*.txt" splits into "data" and "*.txt"; a separator at index 0 means the root, where
    // substr would give an empty name.
    std::string directory = cut == std::string::npos ? "." : cut == 0 ? "/" : pattern.substr(0, cut);
    std::string name_pattern = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
    std::vector<DirectoryEntry> entries;
    if (name_pattern.empty() || !read_directory(directory, entries)) return false;
    for (const DirectoryEntry& e : entries)
        if (wildcard_match(name_pattern, e.name)) search.found.push_back(e);
    return find_next(search, entry);
}

bool find_next(DirectorySearch& search, DirectoryEntry& entry) {
    if (search.next >= search.found.size()) return false;
    entry = search.found[search.next++];
    return true;
}

void find_close(DirectorySearch& search) { search = DirectorySearch(); }

bool is_pipe_or_device(const std::string& path) {
    struct stat info {};
    // False also covers a path that cannot be examined, so it doesn't prove that a file exists.
    if (stat(os_path(path).c_str(), &info) != 0) return false;
    return S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode) || S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode);
}
