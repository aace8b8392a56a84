// Fuzzes the lines of controls.conf: whatever they hold, every action keeps
// its name, a key that has a name and a pad button or none.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "match/controls.h"
#include "platform/pad_codes.h"
#include "tests/fuzz/fuzz_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (int a = 0; a < ACTION_COUNT; ++a) control_bindings[a] = DEFAULT_BINDINGS[a];
    apply_fuzz_settings(data, size, apply_control_setting);
    for (int a = 0; a < ACTION_COUNT; ++a) {
        const ControlBinding& b = control_bindings[a];
        if (std::strcmp(b.name, DEFAULT_BINDINGS[a].name) != 0) std::abort();
        if (b.key < 0 || b.key > 255 || control_key_name(b.key).empty()) std::abort();
        if (b.pad_button != NO_PAD_BUTTON && (b.pad_button < 0 || b.pad_button >= pads::BUTTON_COUNT)) std::abort();
    }
    return 0;
}
