// command_line.cpp: --help, --version and --fullscreen.
#include "game/command_line.h"

#include <cstdio>
#include <cstring>

CommandLine command_line;

namespace {

const char* const HELP =
    "Usage: glaciball [--fullscreen]\n"
    "       glaciball --help | --version\n"
    "A small football game on a frozen pitch, seen from above: you play the left team.\n"
    "\n"
    "  --fullscreen  start in full screen\n"
    "  --help        print this help and exit\n"
    "  --version     print the version and exit\n"
    "\n"
    "Keyboard: arrows run your player, T kicks, a click takes over the player under\n"
    "the pointer and C the one nearest the ball; Space goes back to the title, Up,\n"
    "Down and Enter choose in its menu; M mutes the sound, F11 toggles full screen,\n"
    "Escape quits. Gamepad: d-pad or left stick runs (the d-pad also moves in the\n"
    "menu), A kicks, X takes the nearest player, B goes back to the title, Start\n"
    "confirms, Select held 1 s quits. Keys and buttons can be rebound in\n"
    "$XDG_CONFIG_HOME/glaciball/controls.conf (~/.config/glaciball/ by default).\n"
    "See glaciball(6).\n";

}  // namespace

bool read_command_line(int argc, char** argv, int& exit_status) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(HELP, stdout);
            exit_status = 0;
            return false;
        }
        if (std::strcmp(arg, "--version") == 0) {
            std::printf("glaciball %s\n", GLACIBALL_VERSION);
            exit_status = 0;
            return false;
        }
        if (std::strcmp(arg, "--fullscreen") == 0) {
            command_line.fullscreen = true;
            continue;
        }
        const char* what = arg[0] == '-' ? "unknown option" : "unexpected argument";
        std::fprintf(stderr, "glaciball: %s '%s'\nTry 'glaciball --help'.\n", what, arg);
        exit_status = 2;
        return false;
    }
    return true;
}
