// xvfb_server.h: an Xvfb server of its own for a test or a benchmark, on a
// display number the server picks. Start it, use `display`, stop it.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

struct XvfbServer {
    pid_t pid = -1;
    std::string display;  // ":N" once the server has announced itself; "" when it did not start
};

// A 1280 x 1024 x 24 screen unless the options give a "-screen", no TCP,
// no reset, with these options added;
// log, when given, takes what the server writes. The server ends with the
// process that started it.
XvfbServer start_xvfb(const std::vector<std::string>& options, const std::string& log);
void stop_xvfb(XvfbServer& server);
