// mode_switch_child.cpp: a program that switches the display to a full-screen
// mode of 1024 x 768 and ends at once, the way its argument names: "exit"
// (exit(0)), "fatal" (fatal_error), "return" (from main), or not at once:
// "wait" pumps its window's events until a signal or a broken connection
// ends it. It writes the flag, the screen size it saw while switched and
// its window to standard error.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "frame/utils.h"
#include "frame/window.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    std::string way = argc > 1 ? argv[1] : "return";
    native_window.create_native_window("Mode switch", 1024, 768, 0, true);
    int width = 0, height = 0;
    read_desktop_size(width, height);
    std::fprintf(stderr, "fullscreen=%d screen=%dx%d\n", native_window.fullscreen, width, height);
    std::fprintf(stderr, "window=%lu\n", native_window.window);
    if (way == "exit") std::exit(0);
    if (way == "fatal") fatal_error("mode switch child");
    while (way == "wait") {
        native_window.pump_messages();
        timespec pause{0, 10000000};
        nanosleep(&pause, nullptr);
    }
    return 0;
}
