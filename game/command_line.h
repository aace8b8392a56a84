// command_line.h: the game's options.
#pragma once
#include <string>

struct CommandLine {
    // --fullscreen was given: the game is to start in full screen. Only
    // recorded here; the window set-up reads it.
    bool fullscreen = false;
    // --minutes N: the match length in minutes (0 endless), over the
    // settings file's; -1 when not given.
    int minutes = -1;
    // --no-replay: goals are not shown again, whatever the settings file says.
    bool no_replay = false;
    // --replay FILE: the program opens straight into that kept replay; "" when not given.
    std::string replay_file;
};
extern CommandLine command_line;

// Reads the options into command_line. --help and --version print to standard
// output and give exit status 0, an unknown option or argument says so on
// standard error and gives 2; then the program is to end with that status,
// and read_command_line returns false. True when the game is to start. Needs
// no display.
bool read_command_line(int argc, char** argv, int& exit_status);
