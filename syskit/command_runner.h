/// @file
/// command_runner.h: console commands run through "LastCommand.bat" in a
/// chosen directory, without waiting for them: run_command(folder, command, pause)
/// for one line, run_commands for several.
/// Errors: a command that cannot be started ends the program through
/// fatal_error (frame/utils.h): status 1, the message, ERROR.txt.
#pragma once
#include <string>
#include <vector>

/// Writes the commands (and, with pause, a line that waits for a key) into
/// "LastCommand.bat" in the current directory, converts it for the console,
/// and starts it in working_directory.
void run_commands(const std::string& working_directory, const std::vector<std::string>& commands, bool pause);
void run_command(const std::string& working_directory, const std::string& command, bool pause);
