// Fuzzes the key-value file loader and its rewrite on a real file.
#include <cstdint>
#include <cstdlib>

#include "syskit/key_value_file.h"
#include "tests/fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = write_scratch(data, size);
    ConfigFile config;
    config.load_lines(path, true);
    for (const std::string& line : config.lines)
        if (line.empty() || line.find("//") != std::string::npos) std::abort();  // cleaned
    int checked = 0;
    for (const auto& kv : config.values) {
        if (kv.first.empty() || get_config_value(path, kv.first) != kv.second) std::abort();
        if (++checked == 3) break;
    }
    // A key no line can hold: the rewrite is exactly the cleaned lines.
    set_config_value(path, "\x01", "x");
    ConfigFile again;
    again.load_lines(path, false);
    if (again.lines != config.lines) std::abort();
    return 0;
}
