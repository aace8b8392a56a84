// batch_runner.cpp: runs a Windows batch file as the console would, each line through /bin/sh.
// Usage: glaciball-batch [--ready-fd N] FILE.bat
// With --ready-fd, descriptor N is closed once the whole file is read (errno
// is written into it first when the file cannot be read).
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/console_code_page.h"
#include "platform/directories.h"
#include "platform/program_location.h"
#include "platform/terminal_text.h"

namespace {

bool read_batch(const char* path, std::string& bytes) {
    FILE* f = std::fopen(path, "rb");
    if (f == nullptr) return false;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, got);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// A line of the batch as the command receives it: "%%" is "%", and the
// console's accented letters are Latin-1 again.
std::string command_of_line(const std::string& line) {
    std::string command;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '%' && i + 1 < line.size() && line[i + 1] == '%') ++i;
        command += char(console_to_latin1(uint8_t(line[i])));
    }
    return command;
}

// The folder of this program goes first on PATH, so that lines find GetKey beside it.
void put_tools_on_path() {
    std::string dir = executable_directory();
    if (dir.empty()) return;
    const char* path = std::getenv("PATH");
    if (path != nullptr && *path != '\0') dir += std::string(":") + path;
    setenv("PATH", dir.c_str(), 1);
}

std::string lowered_trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t"), last = text.find_last_not_of(" \t");
    std::string result = first == std::string::npos ? "" : text.substr(first, last - first + 1);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    int ready_fd = -1, file_arg = 1;
    if (argc > 3 && std::strcmp(argv[1], "--ready-fd") == 0) {
        ready_fd = std::atoi(argv[2]);
        file_arg = 3;
    }
    if (file_arg >= argc) {
        write_error_line(std::string("usage: ") + argv[0] + " [--ready-fd N] FILE.bat");
        return 2;
    }
    std::string bytes;
    bool read = read_batch(argv[file_arg], bytes);
    int read_error = errno;
    if (ready_fd >= 0) {
        if (!read && write(ready_fd, &read_error, sizeof read_error) < 0) read_error = errno;
        close(ready_fd);
    }
    if (!read) {
        write_error_line(std::string(argv[file_arg]) + ": " + std::strerror(read_error));
        return 1;
    }
    put_tools_on_path();
    std::string prompt = working_directory() + ">";

    bool echo = true;
    int status = 0;
    for (size_t start = 0; start < bytes.size();) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string command = command_of_line(line);
        bool silent = !command.empty() && command[0] == '@';  // "@" only silences the echo
        if (silent) command.erase(0, 1);
        std::string word = lowered_trimmed(command);
        if (word.empty()) continue;
        if (word == "echo off" || word == "echo on") {
            echo = word == "echo on";
            continue;
        }
        if (echo && !silent) std::printf("%s%s\n", prompt.c_str(), command.c_str());
        std::fflush(stdout);
        int result = std::system(command.c_str());
        status = result != -1 && WIFEXITED(result) ? WEXITSTATUS(result) : 1;
    }
    return status;
}
