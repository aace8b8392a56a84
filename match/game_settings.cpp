// game_settings.cpp: the match length and the replay switch from settings.conf.
#include "match/game_settings.h"

#include "frame/utils.h"
#include "match/settings_file.h"
#include "syskit/key_value_file.h"

// Holds the struct's defaults until load_game_settings or apply_game_setting changes it.
GameSettings game_settings;

namespace {

// A whole number from 0 to most written in decimal digits alone, or -1.
int small_count(const std::string& text, int most) {
    // Two characters at most keep the value within 99, so the sum below cannot overflow; "007" is
    // refused for its length.
    if (text.empty() || text.size() > 2) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        // "45" gives 4, then 4 * 10 + 5 = 45.
        value = value * 10 + (c - '0');
    }
    return value <= most ? value : -1;
}

}  // namespace

std::string game_settings_path() { return config_file_path("settings.conf"); }

// A field is written only once its value has passed the checks, so a refused line leaves the
// earlier setting in force.
std::string apply_game_setting(const std::string& line) {
    std::string key, value;
    if (!parse_config_line(line, key, value)) return "not a \"name = value\" line";
    if (key == "match_minutes") {
        int minutes = small_count(value, MOST_MATCH_MINUTES);
        if (minutes < 0) return "the match length is a number of minutes from 0 (endless) to 99";
        game_settings.match_minutes = minutes;
        return "";
    }
    if (key == "replays") {
        if (value != "on" && value != "off") return "replays is \"on\" or \"off\"";
        game_settings.replays = value == "on";
        return "";
    }
    return "no setting is named \"" + key + "\"";
}

void load_game_settings(const std::string& path) {
    // Settings the file does not name go back to their defaults, so overrides must be applied
    // after this call.
    game_settings = GameSettings();
    read_settings_file(path, "the default settings are used", apply_game_setting);
}
