// Fuzzes the lines of settings.conf: the match length stays within its range.
#include <cstdint>
#include <cstdlib>

#include "match/game_settings.h"
#include "tests/fuzz/fuzz_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game_settings = GameSettings();
    apply_fuzz_settings(data, size, apply_game_setting);
    if (game_settings.match_minutes < 0 || game_settings.match_minutes > MOST_MATCH_MINUTES) std::abort();
    return 0;
}
