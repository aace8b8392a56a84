// fuzz_settings.h: a settings file's text, as the fuzzer gives it, through
// the one reader of the settings files; a target checks the values after.
#pragma once
#include <cstdint>
#include <string>

#include "match/settings_file.h"

inline void apply_fuzz_settings(const uint8_t* data, size_t size, std::string (*apply)(const std::string& line)) {
    apply_settings_text("fuzz.conf", std::string(reinterpret_cast<const char*>(data), size), apply);
}
