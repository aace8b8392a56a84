// mode_switch_child.cpp: a program that switches the display to a full-screen
// mode of 1024 x 768 and ends at once, the way its argument names: "exit"
// (exit(0)), "fatal" (fatal_error), "return" (from main). It writes the
// flag and the screen size it saw while switched to standard error.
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
    if (way == "exit") std::exit(0);
    if (way == "fatal") fatal_error("mode switch child");
    return 0;
}
