// utils.cpp: fatal errors, the byte fill, and the small text, path and file helpers.
#include "frame/utils.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "platform/directories.h"
#include "platform/file_replacement.h"
#include "platform/os_path.h"
#include "platform/program_location.h"
#include "platform/terminal_text.h"

TextUtils text_utils;
PathUtils path_utils;
FileUtils file_utils;

namespace {

const LoadingFile* loading_file = nullptr;

// The file being loaded, when the message does not already name it.
void name_loading_file(const std::string& message) {
    if (loading_file == nullptr || message.find(loading_file->path) != std::string::npos) return;
    const std::string& reason = loading_file->reason;
    write_error_line("while loading " + loading_file->path + (reason.empty() ? "" : ": ") + reason);
}

// The last path file_exists found absent, and why: a fatal error with
// exactly that message is about a file that cannot be opened, a folder, or
// a pipe or a device.
std::string last_missing_file;
const char* last_missing_reason = "";
const char* const PIPE_OR_DEVICE = "is a pipe or a device, not a file";

// $XDG_STATE_HOME/glaciball, by default ~/.local/state/glaciball, made as
// needed; "" when there is no such folder and none can be made.
std::string state_folder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    if (state != nullptr && state[0] == '/')
        base = state;
    else if (home != nullptr && home[0] == '/')
        base = std::string(home) + "/.local/state";
    else
        return "";
    std::string folder = base + "/glaciball";
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        create_directory(folder.substr(0, slash));
        if (slash == std::string::npos) break;
    }
    return folder;
}

// Writes the message into path, exactly, never through a link nor over
// anything but a regular file; false when the file cannot be written, refusal
// then saying what stands in its place ("" when nothing does).
bool write_message(const std::string& path, const std::string& message, std::string& refusal) {
    FILE* f = open_regular_file_for_writing(path, refusal);
    if (f == nullptr) return false;
    bool written = std::fwrite(message.data(), 1, message.size(), f) == message.size();
    return std::fclose(f) == 0 && written;
}

// An exception that nothing caught ends the program as fatal_error does; a
// call of std::terminate without one aborts as before.
[[noreturn]] void end_on_uncaught_exception() {
    if (std::exception_ptr uncaught = std::current_exception()) {
        try {
            std::rethrow_exception(uncaught);
        } catch (const std::exception& error) {
            fatal_error(error.what());
        } catch (...) {
            fatal_error("uncaught exception");
        }
    }
    std::abort();
}

}  // namespace

void end_uncaught_exceptions_as_fatal() { std::set_terminate(end_on_uncaught_exception); }

LoadingFile::LoadingFile(const std::string& loaded) : path(loaded), outer(loading_file) { loading_file = this; }
LoadingFile::~LoadingFile() { loading_file = outer; }

void fatal_error(const std::string& message) {
    std::string where;  // said on standard error when ERROR.txt is not in the working directory
    std::string refusal;
    bool written_here = write_message("ERROR.txt", message, refusal);
    if (!written_here && !refusal.empty()) {
        // What the user keeps there under that name is left as it is.
        where = "ERROR.txt here " + refusal + "; the message is only on standard error";
    } else if (!written_here) {
        std::string folder = state_folder();
        std::string fallback = folder + "/ERROR.txt";
        if (!folder.empty() && write_message(fallback, message, refusal))
            where = "ERROR.txt cannot be written here; the message is in " + fallback;
        else
            where = "ERROR.txt cannot be written here" + (folder.empty() ? "" : " nor in " + folder);
    }
    std::string said = message;
    const std::string& missing = last_missing_file;
    if (!message.empty() && message == missing) {
        said += std::string(": ") + last_missing_reason;
    } else if (!missing.empty() && message.compare(0, missing.size() + 1, missing + " ") == 0 &&
               std::strcmp(last_missing_reason, "is a folder") == 0) {
        said += " (a folder)";  // "<path> non trouv\xE9" and the like
    } else if (!missing.empty() && message.compare(0, missing.size() + 1, missing + " ") == 0 &&
               std::strcmp(last_missing_reason, PIPE_OR_DEVICE) == 0) {
        said += " (a pipe or a device)";
    }
    write_error_line(said);
    name_loading_file(message);
    if (!where.empty()) write_error_line(where);
    std::exit(1);
}

void set_bytes(void* buffer, int32_t count, uint8_t value) {
    if (count < 1) return;
    std::memset(buffer, value, size_t(count));
}

void TextUtils::to_lower(std::string& text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
}

namespace {

template <typename T>
std::string format(const char* pattern, T value) {
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}

}  // namespace

std::string TextUtils::int_to_text(int32_t value) { return format("%d", value); }
std::string TextUtils::float_to_text(float value) { return format("%f", double(value)); }
std::string TextUtils::float_to_text_2dp(float value) { return format("%.2f", double(value)); }

std::string PathUtils::file_extension(const std::string& path) {
    if (path.size() < 2) return "";
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == path.size()) return "";
    return path.substr(dot + 1);
}

bool FileUtils::file_exists(const std::string& path) {
    // Opening a pipe waits for its writer, and /dev/zero never ends: neither is a file.
    if (is_pipe_or_device(path)) {
        last_missing_file = path;
        last_missing_reason = PIPE_OR_DEVICE;
        return false;
    }
    FILE* f = std::fopen(os_path(path).c_str(), "r");
    bool readable = f != nullptr;
    bool folder = false;
    if (readable) {
        // fopen succeeds on a directory here; a directory is not a file.
        readable = std::fgetc(f) != EOF || !std::ferror(f);
        folder = !readable && errno == EISDIR;
        std::fclose(f);
    }
    last_missing_file = readable ? "" : path;
    last_missing_reason = folder ? "is a folder" : "cannot be opened";
    return readable;
}

std::string FileUtils::data_file(const std::string& path, const std::string& program) {
    std::string folder = path.substr(0, path.find_first_of("/\\"));
    std::string bin = executable_directory();
    size_t slash = bin.rfind('/');
    std::string installed = slash == std::string::npos ? "" : bin.substr(0, slash) + "/share/" + program + "/";
    std::vector<DirectoryEntry> here, there;
    if (!read_directory(folder, here)) return installed + path;
    if (installed.empty() || !read_directory(installed + folder, there)) return path;
    for (const DirectoryEntry& mine : here) {
        if (mine.name == "." || mine.name == "..") continue;
        for (const DirectoryEntry& theirs : there)
            if (mine.name == theirs.name) return path;
    }
    return installed + path;
}
