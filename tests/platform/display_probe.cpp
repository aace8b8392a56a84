// display_probe.cpp: a framework program for the display tests. It prints the
// desktop size that start-up recorded, then opens the framework's window.
#include <cstdio>
#include <cstdlib>

#include "frame/window.h"

int main() {
    std::printf("desktop %d x %d\n", native_window.screen_width, native_window.screen_height);
    std::fflush(stdout);
    window_size.open_window(1024, 768, "Display probe");
    std::printf("window open\n");
    std::fflush(stdout);
    std::_Exit(0);  // what the GL driver keeps until exit is not this probe's concern
}
