/// @file
/// process_start.h: programs started by command line, without waiting.
/// (platform: platform/process_start.cpp) One of the services platform/platform.h lists.
#pragma once
#include <string>
#include <vector>

/// Arguments of a command line by the Windows rules: the program name up to
/// the first blank or inside its quotes, then quotes, doubled quotes and
/// backslashes before quotes as the C run time of Windows reads them.
std::vector<std::string> split_command_line(const std::string& command_line);
/// Starts the program the command line names, with no shell, in the working
/// directory, and returns once it runs; nothing is left to reap. A name
/// without separator is looked for in the current directory, then on PATH.
/// A ".bat" or ".cmd" file runs through the batch runner (platform/tools),
/// which has read the whole batch when this returns. False when the program
/// or the directory cannot be used.
[[nodiscard]] bool start_process(const std::string& command_line, const std::string& working_directory);
