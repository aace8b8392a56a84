// control_settings.cpp: the user's settings file that rebinds the actions,
// and the names of keys and pad buttons it writes.
#include <string>

#include "frame/utils.h"
#include "match/controls.h"
#include "match/settings_file.h"
#include "platform/key_codes.h"
#include "platform/pad_codes.h"
#include "syskit/key_value_file.h"

namespace {

struct NamedCode {
    const char* name;
    int code;
};

// Keys besides the letters, digits and function keys, which are named by themselves.
const NamedCode KEY_NAMES[] = {
    {"BACKSPACE", keys::BACKSPACE}, {"TAB", keys::TAB},         {"ENTER", keys::ENTER},
    {"SHIFT", keys::SHIFT},         {"CONTROL", keys::CONTROL}, {"ALT", keys::ALT},
    {"ESCAPE", keys::ESCAPE},       {"SPACE", keys::SPACE},     {"PAGE_UP", keys::PAGE_UP},
    {"PAGE_DOWN", keys::PAGE_DOWN}, {"END", keys::END},         {"HOME", keys::HOME},
    {"LEFT", keys::LEFT},           {"UP", keys::UP},           {"RIGHT", keys::RIGHT},
    {"DOWN", keys::DOWN},           {"INSERT", keys::INSERT},   {"DELETE", keys::DELETE},
};

const char* const PAD_BUTTON_NAMES[pads::BUTTON_COUNT] = {
    "south",        "east",          "west",      "north",     "left_shoulder", "right_shoulder",
    "left_trigger", "right_trigger", "select",    "start",     "mode",          "left_stick",
    "right_stick",  "dpad_up",       "dpad_down", "dpad_left", "dpad_right",
};

// NO_KEY for "none"; -2 for a name that is no key.
int key_of_name(const std::string& name) {
    if (name == "none") return NO_KEY;
    for (int code = 0; code < 256; ++code)
        if (!control_key_name(code).empty() && control_key_name(code) == name) return code;
    return -2;
}

// NO_PAD_BUTTON for "none"; -2 for a name that is no button.
int pad_button_of_name(const std::string& name) {
    if (name == "none") return NO_PAD_BUTTON;
    for (int b = 0; b < pads::BUTTON_COUNT; ++b)
        if (name == PAD_BUTTON_NAMES[b]) return b;
    return -2;
}

// Why the line cannot be used, or "" when it has rebound an action.
std::string apply_line(const std::string& line) {
    std::string key, value;
    if (!parse_config_line(line, key, value)) return "not a \"name = value\" line";
    for (ControlBinding& binding : control_bindings) {
        std::string action = binding.name;
        if (key == action + "_key") {
            int code = key_of_name(value);
            if (code == -2) return "no key is named \"" + value + "\"";
            binding.key = code;
            return "";
        }
        if (key == action + "_pad") {
            int button = pad_button_of_name(value);
            if (button == -2) return "no pad button is named \"" + value + "\"";
            binding.pad_button = button;
            return "";
        }
    }
    return "no setting is named \"" + key + "\"";
}

}  // namespace

std::string control_key_name(int key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
    if (key >= keys::F1 && key <= keys::F12) return "F" + text_utils.int_to_text(key - keys::F1 + 1);
    for (const NamedCode& k : KEY_NAMES)
        if (k.code == key) return k.name;
    return "";
}

std::string pad_button_name(int button) {
    if (button < 0 || button >= pads::BUTTON_COUNT) return "none";
    return PAD_BUTTON_NAMES[button];
}

std::string apply_control_setting(const std::string& line) { return apply_line(line); }

std::string control_settings_path() { return config_file_path("controls.conf"); }

void load_control_settings(const std::string& path) {
    for (int a = 0; a < ACTION_COUNT; ++a) control_bindings[a] = DEFAULT_BINDINGS[a];
    read_settings_file(path, "the default controls are used", apply_line);
}
