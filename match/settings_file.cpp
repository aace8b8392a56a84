// settings_file.cpp: the one reader of the user's settings files.
#include "match/settings_file.h"

#include <cstdlib>
#include <filesystem>
#include <set>
#include <system_error>

#include "frame/utils.h"
#include "platform/terminal_text.h"
#include "syskit/file_records.h"
#include "syskit/key_value_file.h"

namespace {

const std::uintmax_t LARGEST_FILE = 64 * 1024;  // bytes; a settings file is a few lines
const int MOST_MESSAGES = 20;                   // damaged entries named before the rest are only counted

}  // namespace

// A variable counts only when it holds an absolute path; a relative or empty one is passed over,
// so the result never depends on the working directory.
std::string config_file_path(const std::string& name) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    if (config != nullptr && config[0] == '/') return std::string(config) + "/glaciball/" + name;
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.config/glaciball/" + name;
    return "";
}

void say_about_settings(const std::string& path, const std::string& what) {
    write_error_line("glaciball: " + path + ": " + what);
}

void read_settings_file(const std::string& path, const std::string& fallback,
                        std::string (*apply)(const std::string& line)) {
    // With an error_code the filesystem calls report a failure here instead of throwing.
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) return;
    std::uintmax_t size = std::filesystem::file_size(path, error);
    // A failed file_size returns the largest uintmax_t, so error is tested first; otherwise an
    // unreadable file would be reported as too large.
    if (!error && size > LARGEST_FILE) {
        say_about_settings(path, "too large for a settings file (" + std::to_string(size) + " bytes); " + fallback);
        return;
    }
    FileReader probe;
    if (error || !file_utils.file_exists(path) || !probe.read_whole_file(path)) {
        say_about_settings(path, "cannot be read; " + fallback);
        return;
    }
    apply_settings_text(path, probe.data, apply);
}

void apply_settings_text(const std::string& path, const std::string& text,
                         std::string (*apply)(const std::string& line)) {
    ConfigFile file;
    file.load_text(text, false);
    file.clean_lines();
    int damaged = 0;
    std::set<std::string> used, repeated;  // the names of the settings applied, and those applied again
    for (const std::string& line : file.lines) {
        std::string why = apply(line);
        std::string name, value;
        // The order of these tests matters: a refused line never enters used, and repeated is
        // reached only when the name was already there. With three good lines for one name, the
        // first fills used, the second fills repeated and gives the message, and the third is
        // silent.
        if (why.empty() && parse_config_line(line, name, value) && !used.insert(name).second &&
            repeated.insert(name).second)
            say_about_settings(path, "\"" + name + "\" is given more than once; its last line is used");
        if (why.empty()) continue;
        // The count goes on past the limit, since the closing message needs the total: 23 damaged
        // lines give 20 named and "3 more".
        if (++damaged <= MOST_MESSAGES) say_about_settings(path, "\"" + line + "\": " + why + "; the line is ignored");
    }
    if (damaged > MOST_MESSAGES)
        say_about_settings(path, text_utils.int_to_text(damaged - MOST_MESSAGES) + " more damaged lines, not named");
}
