// disk_audio.cpp: the disk audio writer's settings and its file read back.
#include "tests/support/disk_audio.h"

#include <cstdlib>
#include <cstring>

#include "tests/support/temp_dir.h"

void write_audio_to_disk(const std::string& raw, int delay_ms) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", std::to_string(delay_ms).c_str(), 1);
}

std::vector<int16_t> left_channel(const std::string& raw) {
    std::string bytes = read_file_bytes(raw);
    std::vector<int16_t> left(bytes.size() / 4);
    for (size_t i = 0; i < left.size(); ++i) std::memcpy(&left[i], bytes.data() + 4 * i, 2);
    return left;
}
