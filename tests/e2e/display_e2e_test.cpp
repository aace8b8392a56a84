// The real program and its display: one connection, a busy display waited
// for, and no display at all.
#include <gtest/gtest.h>
// After gtest: the X headers define names such as None and Bool.
#include <X11/Xlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

const char* TITLE = "Programme vierge";

TEST(Display, TheGameOpensOneConnection) {
    TempDir dir;
    // At this level the server writes a line for each client that connects.
    ProgramRun run({"-audit", "4"}, dir.file("server.txt"));
    ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
    ASSERT_TRUE(run.start(GLACIBALL_SOURCE_DIR));
    ASSERT_TRUE(run.find_window(TITLE));
    pause_ms(300);  // some frames
    EXPECT_EQ(run.wait_exit(0), -1) << "the program ended on its own";
    std::istringstream log(dir.read("server.txt"));
    std::string pid = "pid=" + std::to_string(run.pid) + " ";
    int connections = 0;
    for (std::string line; std::getline(log, line);)
        if (line.find("connected from") != std::string::npos && line.find(pid) != std::string::npos) ++connections;
    EXPECT_EQ(connections, 1);
}

TEST(Display, ABusyDisplayIsWaitedFor) {
    ProgramRun run({"-maxclients", "64"});
    ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
    // Every client slot taken: the server refuses the program's connection.
    std::vector<Display*> held;
    while (Display* d = XOpenDisplay(run.display.c_str())) held.push_back(d);
    ASSERT_GT(held.size(), 50u);
    ASSERT_TRUE(run.start(GLACIBALL_SOURCE_DIR));
    pause_ms(700);
    EXPECT_EQ(run.wait_exit(0), -1) << "the program gave up on a busy display";
    for (Display* d : held) XCloseDisplay(d);
    ASSERT_TRUE(run.find_window(TITLE));
    EXPECT_EQ(run.wait_exit(0), -1) << "the program ended on its own";
}

TEST(Display, WithoutADisplayTheGameSaysSoAndEnds) {
    TempDir dir;
    std::string command = "cd '" + dir.path + "' && env -u DISPLAY " GLACIBALL_PROGRAM " 2>&1";
    std::string out;
    int status = -1;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, p)) out += buffer;
        status = pclose(p);
    }
    EXPECT_EQ(out, "glaciball: this program needs a graphical display, and DISPLAY is not set.\n");
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_EQ(dir.read("ERROR.txt"), "");  // not one of the game's own errors
}

}  // namespace
