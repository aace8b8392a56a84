// xvfb_server.cpp: starting and stopping an Xvfb server of our own.
#include "tests/support/xvfb_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

XvfbServer start_xvfb(const std::vector<std::string>& options, const std::string& log) {
    XvfbServer server;
    int fds[2];
    if (pipe(fds) != 0) return server;
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-noreset"};
    bool screen_given = false;
    for (const std::string& option : options) screen_given = screen_given || option == "-screen";
    if (!screen_given) args.insert(args.end(), {"-screen", "0", "1280x1024x24"});
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    server.pid = fork();
    if (server.pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // no server left behind by a process that dies
        close(fds[0]);
        int devnull = open("/dev/null", O_RDWR);
        int out = log.empty() ? devnull : open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(out, 2);
        execvp("Xvfb", argv.data());
        _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the number and the newline apart; closing the pipe before
    // the newline arrives would make its second write fail and end it.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (!number.empty()) server.display = ":" + number;
    return server;
}

void stop_xvfb(XvfbServer& server) {
    if (server.pid > 0) {
        kill(server.pid, SIGTERM);
        waitpid(server.pid, nullptr, 0);
    }
    server.pid = -1;
    server.display.clear();
}
