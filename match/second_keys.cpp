// second_keys.cpp: the second player's keys, by their place on the keyboard,
// and their lines in the user's controls file.
#include <string>

#include "match/second_player.h"
#include "platform/key_codes.h"

// A left-hand set: W A S D run (Z Q S D on a French keyboard), E kicks, F
// shoots, Q (A in French) takes the nearest man, 1 (the key of & and 1) leaves.
const SecondKeyBinding DEFAULT_SECOND_KEYS[SECOND_ACTION_COUNT] = {
    {"p2_up", key_places::W},      {"p2_down", key_places::S},        {"p2_left", key_places::A},
    {"p2_right", key_places::D},   {"p2_kick", key_places::E},        {"p2_shot", key_places::F},
    {"p2_nearest", key_places::Q}, {"p2_leave", key_places::DIGIT_1},
};
SecondKeyBinding second_keys[SECOND_ACTION_COUNT] = {
    DEFAULT_SECOND_KEYS[0], DEFAULT_SECOND_KEYS[1], DEFAULT_SECOND_KEYS[2], DEFAULT_SECOND_KEYS[3],
    DEFAULT_SECOND_KEYS[4], DEFAULT_SECOND_KEYS[5], DEFAULT_SECOND_KEYS[6], DEFAULT_SECOND_KEYS[7],
};

namespace {

// The rows of letters as a QWERTY keyboard shows them, from their first place.
struct LetterRow {
    const char* letters;
    int first_place;
};
const LetterRow LETTER_ROWS[] = {
    {"QWERTYUIOP", key_places::Q}, {"ASDFGHJKL", key_places::A}, {"ZXCVBNM", key_places::Z}};

struct NamedPlace {
    const char* name;
    int place;
};
const NamedPlace OTHER_PLACES[] = {
    {"TAB", key_places::TAB},
    {"GRAVE", key_places::GRAVE},
    {"SPACE", key_places::SPACE},
    {"LEFT_SHIFT", key_places::LEFT_SHIFT},
    {"LEFT_CONTROL", key_places::LEFT_CONTROL},
    {"LEFT_ALT", key_places::LEFT_ALT},
};

int place_of_name(const std::string& name) {
    for (int place = 1; place < 256; ++place)
        if (key_place_name(place) == name) return place;
    return 0;
}

}  // namespace

std::string key_place_name(int place) {
    for (const LetterRow& row : LETTER_ROWS) {
        int at = place - row.first_place;
        if (at >= 0 && at < int(std::string(row.letters).size())) return std::string(1, row.letters[at]);
    }
    // The digit row: 1 to 9, then 0.
    if (place >= key_places::DIGIT_1 && place < key_places::DIGIT_1 + 10)
        return std::string(1, "1234567890"[place - key_places::DIGIT_1]);
    for (const NamedPlace& p : OTHER_PLACES)
        if (p.place == place) return p.name;
    return "";
}

bool apply_second_key_setting(const std::string& key, const std::string& value, std::string& why_not) {
    for (SecondKeyBinding& binding : second_keys) {
        if (key != std::string(binding.name) + "_key") continue;
        int place = value == "none" ? 0 : place_of_name(value);
        why_not = place == 0 && value != "none" ? "no key place is named \"" + value + "\"" : "";
        if (place != 0 || value == "none") binding.place = place;
        return true;
    }
    return false;
}

void reset_second_keys() {
    for (int a = 0; a < SECOND_ACTION_COUNT; ++a) second_keys[a] = DEFAULT_SECOND_KEYS[a];
}
