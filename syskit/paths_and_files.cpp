// paths_and_files.cpp: taking paths apart, file sizes, directory listings, copying, renaming and deleting.
#include <climits>

#include "frame/utils.h"
#include "platform/directories.h"
#include "platform/os_path.h"
#include "syskit/file_records.h"

namespace {

// Cuts paths as plain text at the last slash of either kind and wraps the platform's file calls.
// The listing methods append to the caller's vector without clearing it, and leave it as it was
// when nothing can be listed. Deleting by pattern joins two of the others: list_directory collects
// the names, then delete_file takes them one at a time. Renaming and deleting end the program
// through fatal_error when the file does not exist, while a size or a copy reports failure as 0 or
// false.
const char SEPARATORS[] = "/\\";

}  // namespace

std::string PathUtils::file_name(const std::string& path) {
    size_t cut = path.find_last_of(SEPARATORS);
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::string PathUtils::directory_part(const std::string& path, bool add_separator) {
    size_t cut = path.find_last_of(SEPARATORS);
    if (cut == std::string::npos) return "";
    // The separator added is a backslash whichever one was found: "maps/a.txt" gives "maps\".
    return path.substr(0, cut) + (add_separator ? "\\" : "");
}

std::string PathUtils::strip_extension(const std::string& path) {
    size_t dot = path.size() < 2 ? std::string::npos : path.rfind('.');
    // Only the last dot counts, so "a.tar.gz" gives "a.tar"; a leading dot starts no extension,
    // and ".cfg" comes back whole.
    return dot == std::string::npos || dot == 0 ? path : path.substr(0, dot);
}

std::string PathUtils::base_name(const std::string& path) { return file_name(strip_extension(path)); }

int32_t FileUtils::file_size(const std::string& path) {
    FILE* f = std::fopen(os_path(path).c_str(), "r");
    if (f == nullptr) return 0;
    // A directory opens here but cannot be read: it has no size.
    int64_t size = stream_size(f);
    std::fclose(f);
    if (size < 0) return 0;
    // A 3 GiB file reports 2147483647 instead of wrapping to a negative number.
    return size > INT32_MAX ? INT32_MAX : int32_t(size);
}

bool FileUtils::make_directory(const std::string& path) { return create_directory(path); }

bool FileUtils::remove_directory(const std::string& path) { return remove_empty_directory(path); }

std::string FileUtils::current_directory() { return working_directory(); }

void FileUtils::list_directory(const std::string& pattern, std::vector<std::string>& names, bool include_directories,
                               bool with_path) {
    DirectorySearch search;
    DirectoryEntry entry;
    if (!find_first(pattern, search, entry)) return;
    std::string prefix = with_path ? path_utils.directory_part(pattern, true) : "";
    // find_first has already filled entry, so the first match is used before find_next is called.
    do {
        if (include_directories || !entry.is_directory) names.push_back(prefix + entry.name);
    } while (find_next(search, entry));
    find_close(search);
}

void FileUtils::list_without_extension(const std::string& directory, std::vector<std::string>& names,
                                       bool include_dot_names) {
    std::vector<DirectoryEntry> entries;
    if (!read_directory(directory, entries)) return;
    for (const DirectoryEntry& e : entries) {
        if (!path_utils.file_extension(e.name).empty()) continue;
        if (!include_dot_names && e.name[0] == '.') continue;
        names.push_back(e.name);
    }
}

void FileUtils::list_files_with_extension(const std::string& directory, std::vector<std::string>& names,
                                          const std::string& extension, bool include_without_extension) {
    std::vector<DirectoryEntry> entries;
    if (!read_directory(directory, entries)) return;
    for (const DirectoryEntry& e : entries) {
        std::string ext = path_utils.file_extension(e.name);
        if (e.name.empty() || (ext.empty() && !include_without_extension)) continue;
        // An empty extension argument accepts any extension. With one given, a name without an
        // extension fails here even when include_without_extension is set.
        if (!extension.empty() && ext != extension) continue;
        names.push_back(e.name);
    }
}

bool FileUtils::copy_file(const std::string& source, const std::string& destination) {
    FileReader reader;
    // The source is in memory before the destination is opened, so an unreadable source leaves the
    // destination alone.
    if (!file_utils.file_exists(source) || !reader.read_whole_file(source)) return false;
    FileWriter writer;
    if (!writer.open_for_writing(destination)) return false;
    bool written = writer.write_text(reader.data, false);
    // close stands first so that it runs after a failed write too; its own failure also makes the
    // copy fail.
    return writer.close() == 0 && written;
}

void FileUtils::rename_file(const std::string& old_path, const std::string& new_path) {
    if (!file_utils.file_exists(old_path)) fatal_error("Error renaming " + old_path);
    std::rename(os_path(old_path).c_str(), os_path(new_path).c_str());
}

void FileUtils::delete_file(const std::string& path) {
    if (!file_utils.file_exists(path)) fatal_error("Error deleting " + path);
    std::remove(os_path(path).c_str());
}

void FileUtils::delete_files(const std::string& directory, const std::string& pattern) {
    std::vector<std::string> names;
    // Names are gathered before the first deletion, and without a path because the directory is
    // put in front again below. Subdirectories are left out.
    list_directory(directory + "\\" + pattern, names, false, false);
    for (const std::string& name : names) delete_file(directory + "\\" + name);
}
