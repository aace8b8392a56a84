// game_settings.h: the game's settings file beside controls.conf
// ($XDG_CONFIG_HOME/glaciball/settings.conf): the match length and whether
// goals are shown again. The command line's --minutes and --no-replay
// override it.
#pragma once
#include <string>

const int MOST_MATCH_MINUTES = 99;

struct GameSettings {
    int match_minutes = 0;  // 0: the match is endless; else 1 to MOST_MATCH_MINUTES minutes of play
    bool replays = true;    // each goal is shown again in slow motion
};
extern GameSettings game_settings;

// config_file_path("settings.conf").
std::string game_settings_path();
// The defaults, then the lines of the file: "match_minutes = N" (0 to
// MOST_MATCH_MINUTES, 0 endless) and "replays = on" or "off". Damage is
// handled as in controls.conf: a damaged line is named and left out.
void load_game_settings(const std::string& path);
// One line of the file applied to game_settings: why it cannot be used, or "".
std::string apply_game_setting(const std::string& line);
