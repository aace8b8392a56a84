// command_runner.cpp: starting processes and running commands through a batch file.
#include "syskit/command_runner.h"

#include "frame/utils.h"
#include "platform/console_code_page.h"
#include "platform/directories.h"
#include "platform/process_start.h"
#include "syskit/file_records.h"

namespace {

// Turns a list of commands into a batch file and starts it as a process. run_commands drives the
// sequence: it writes the lines, has the file rewritten in place for the console, then launches
// it, while run_command is the one-line case. The order matters because each step works on the
// file the step before it left on disk.
const char BATCH_FILE[] = "LastCommand.bat";
const char PAUSE_LINES[][80] = {
    "@echo ------------------------- Press Any Key ------------------------------",
    "@GetKey",
};

}  // namespace

// Edits the caller's string in place: "" becomes "./" and "tools" becomes "tools\", while a path
// already ending in either slash is kept.
void FileUtils::run_process(std::string& working_directory, const std::string& command_line) {
    if (working_directory.empty())
        working_directory = "./";
    else if (working_directory.back() != '\\' && working_directory.back() != '/')
        working_directory += '\\';
    if (!start_process(command_line, working_directory)) fatal_error("Pb execution " + command_line);
}

void FileUtils::convert_for_console(const std::string& source, const std::string& destination) {
    FileReader reader;
    static_cast<void>(reader.read_whole_file(source));  // an absent source converts into an empty file
    std::string converted;
    for (char c : reader.data) {
        // Batch files read a doubled percent as one literal percent, so "50%" is stored as "50%%".
        // Converting the same file twice would double it again.
        if (c == '%') converted += '%';
        converted += char(latin1_to_console(uint8_t(c)));
    }
    // The source was read whole and closed above, so destination may be the same path even though
    // opening it truncates it.
    FileWriter writer;
    static_cast<void>(writer.open_for_writing(destination));  // a closed writer writes nothing
    writer.write_text(converted, false);
    writer.close();
}

void run_commands(const std::string& working_directory, const std::vector<std::string>& commands, bool pause) {
    FileWriter writer;
    static_cast<void>(writer.open_for_writing(BATCH_FILE));  // a closed writer writes nothing
    writer.write_lines(commands);
    if (pause)
        for (const char* line : PAUSE_LINES) writer.write_text(line, true);
    // Closing flushes the buffered lines, which the conversion is about to read back from disk.
    writer.close();
    file_utils.convert_for_console(BATCH_FILE, BATCH_FILE);
    // A copy, because run_process may append to its argument.
    std::string directory = working_directory;
    file_utils.run_process(directory, BATCH_FILE);
}

void run_command(const std::string& working_directory, const std::string& command, bool pause) {
    run_commands(working_directory, {command}, pause);
}
