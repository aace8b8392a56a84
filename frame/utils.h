// utils.h: the fatal-error exit, a byte fill, and the three service objects
// that group the framework's text, path and file operations. The frame
// library implements the operations marked (frame); the system toolkit
// (syskit/) implements the rest.
#pragma once
#include <cstdint>
#include <string>

// Writes the message to "ERROR.txt" (exactly, nothing added) and to standard
// error, then ends the process with status 1.
[[noreturn]] void fatal_error(const std::string& message);

// Sets the first count bytes of buffer to value; nothing when count < 1.
void set_bytes(void* buffer, int32_t count, uint8_t value);

struct TextUtils {
    // (frame)
    void to_lower(std::string& text);              // ASCII letters, in place
    std::string int_to_text(int32_t value);        // "%d"
    std::string float_to_text(float value);        // "%f"
    std::string float_to_text_2dp(float value);    // "%.2f"
    // (syskit) text and number helpers
};

struct PathUtils {
    // (frame)
    std::string file_extension(const std::string& path);  // text after the last '.', or ""
    // (syskit) paths and directories
};

struct FileUtils {
    // (frame)
    bool file_exists(const std::string& path);  // opens for reading; a directory is absent
    // (syskit) files and commands
};

extern TextUtils text_utils;
extern PathUtils path_utils;
extern FileUtils file_utils;
