// process_start.cpp: starts a program from a Windows-style command line, over fork and exec.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/directories.h"
#include "platform/os_path.h"
#include "platform/process_start.h"
#include "platform/program_location.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The program name: quotes switch quoting on and off, nothing is escaped.
size_t read_program_name(const std::string& line, size_t i, std::string& name) {
    bool quoted = false;
    for (; i < line.size() && (quoted || !is_blank(line[i])); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else
            name += line[i];
    }
    return i;
}

// One argument after the program name.
size_t read_argument(const std::string& line, size_t i, std::string& arg) {
    bool quoted = false;
    while (i < line.size() && (quoted || !is_blank(line[i]))) {
        if (line[i] == '\\') {
            size_t count = 0;
            while (i < line.size() && line[i] == '\\') ++count, ++i;
            if (i < line.size() && line[i] == '"') {
                // 2n backslashes and a quote: n backslashes, the quote still to come;
                // 2n + 1: n backslashes and a literal quote.
                arg.append(count / 2, '\\');
                if (count % 2 == 1) arg += line[i++];
            } else {
                arg.append(count, '\\');
            }
        } else if (line[i] == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                arg += '"';
                i += 2;
            } else {
                quoted = !quoted;
                ++i;
            }
        } else {
            arg += line[i++];
        }
    }
    return i;
}

size_t skip_blanks(const std::string& line, size_t i) {
    while (i < line.size() && is_blank(line[i])) ++i;
    return i;
}

bool has_batch_extension(const std::string& path) {
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return ext == "bat" || ext == "cmd";
}

// A regular file that can be run: executable, or a readable batch file.
bool can_run(const std::string& path) {
    struct stat info;
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return access(path.c_str(), has_batch_extension(path) ? R_OK : X_OK) == 0;
}

std::string absolute(const std::string& path) { return path[0] == '/' ? path : working_directory() + "/" + path; }

// Where the program is, as an absolute path; "" when it cannot be found.
// A bare name is looked for in the current directory first, as Windows does.
std::string find_program(const std::string& name) {
    std::string path = os_path(name);
    if (path.empty()) return "";
    if (path.find('/') != std::string::npos || can_run(path)) return can_run(path) ? absolute(path) : "";
    const char* search = std::getenv("PATH");
    std::string dirs = search ? search : "";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = end > start ? dirs.substr(start, end - start) : ".";
        std::string candidate = dir + "/" + path;
        if (can_run(candidate)) return absolute(candidate);
        start = end + 1;
    }
    return "";
}

// In the new process: a clean signal state, no descriptor of ours left open,
// the working directory, then the program. On failure errno goes to the pipe.
[[noreturn]] void exec_program(const char* program, char* const argv[], const char* directory, int status_fd,
                               bool pass_status_fd) {
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int s = 1; s < NSIG; ++s) signal(s, SIG_DFL);
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    if (chdir(directory) == 0) {
        if (pass_status_fd) fcntl(status_fd, F_SETFD, 0);
        execv(program, argv);
    }
    int error = errno;
    ssize_t written = write(status_fd, &error, sizeof error);
    (void)written;
    _exit(127);
}

// The batch runner in the nearest libexec/glaciball at or above the program
// (installed: PREFIX/bin and PREFIX/libexec; built: the build tree's own),
// else on PATH; "" when there is none.
std::string batch_runner() {
    std::string runner = find_above_program("libexec/glaciball/glaciball-batch");
    return can_run(runner) ? runner : find_program("glaciball-batch");
}

}  // namespace

std::vector<std::string> split_command_line(const std::string& command_line) {
    std::vector<std::string> args;
    size_t i = skip_blanks(command_line, 0);
    if (i == command_line.size()) return args;
    std::string name;
    i = read_program_name(command_line, i, name);
    args.push_back(name);
    for (i = skip_blanks(command_line, i); i < command_line.size(); i = skip_blanks(command_line, i)) {
        std::string arg;
        i = read_argument(command_line, i, arg);
        args.push_back(arg);
    }
    return args;
}

bool start_process(const std::string& command_line, const std::string& working_directory) {
    std::vector<std::string> args = split_command_line(command_line);
    if (args.empty()) return false;
    std::string program = find_program(args[0]);
    if (program.empty()) return false;

    bool batch = has_batch_extension(program);
    std::string runner_path = batch ? batch_runner() : "";
    if (batch && runner_path.empty()) return false;

    // Closed by exec (or by the batch runner once it has read its file); a
    // failure writes errno into it first.
    int status_pipe[2];
    if (pipe2(status_pipe, O_CLOEXEC) != 0) return false;
    if (batch) {
        std::vector<std::string> runner = {runner_path, "--ready-fd", std::to_string(status_pipe[1]), program};
        runner.insert(runner.end(), args.begin() + 1, args.end());
        args = runner;
        program = runner[0];
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::string directory = os_path(working_directory);

    // The child starts the program in a grandchild and ends at once: it is
    // reaped here, and the grandchild, an orphan, by init.
    pid_t child = fork();
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) exec_program(program.c_str(), argv.data(), directory.c_str(), status_pipe[1], batch);
        if (grandchild < 0) {
            int error = errno;
            ssize_t written = write(status_pipe[1], &error, sizeof error);
            (void)written;
        }
        _exit(0);
    }
    close(status_pipe[1]);
    if (child < 0) {
        close(status_pipe[0]);
        return false;
    }
    int ignored;
    while (waitpid(child, &ignored, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = read(status_pipe[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(status_pipe[0]);
    return got == 0;
}
