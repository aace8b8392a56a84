// settings_file.h: the user's settings files in $XDG_CONFIG_HOME/glaciball/:
// where they are, and the one reader of their "name = value" lines.
#pragma once
#include <string>

// $XDG_CONFIG_HOME/glaciball/NAME (~/.config/glaciball/NAME by default);
// "" when neither folder is known.
std::string config_file_path(const std::string& name);

// Says "glaciball: PATH: WHAT" on standard error.
void say_about_settings(const std::string& path, const std::string& what);

// Hands each line of the file (comments and blank lines left out) to apply,
// which returns why the line cannot be used, or "". Damaged lines are named
// on standard error, the first twenty by their text, the rest counted; a
// setting applied by more than one line (the last one counts) is named once. A
// missing file (or path "") applies nothing and says nothing; a file too
// large for a settings file or unreadable applies nothing and says so,
// ending the line with fallback ("the default controls are used").
void read_settings_file(const std::string& path, const std::string& fallback,
                        std::string (*apply)(const std::string& line));
// The lines of a settings file's text, applied and their damage named as
// read_settings_file does; path only names the file in the messages.
void apply_settings_text(const std::string& path, const std::string& text,
                         std::string (*apply)(const std::string& line));
