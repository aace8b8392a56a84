// disk_audio.cpp: the disk audio writer's settings and its file read back.
#include "tests/support/disk_audio.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "tests/support/temp_dir.h"

std::vector<std::string> disk_audio_settings(const std::string& raw, int delay_ms) {
    return {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + raw, "SDL_DISKAUDIODELAY=" + std::to_string(delay_ms)};
}

void write_audio_to_disk(const std::string& raw, int delay_ms) {
    for (const std::string& setting : disk_audio_settings(raw, delay_ms)) {
        // Splits at the first equals sign only, so a path that contains one stays whole:
        // "SDL_DISKAUDIOFILE=/tmp/a=b" gives the value "/tmp/a=b".
        size_t equals = setting.find('=');
        setenv(setting.substr(0, equals).c_str(), setting.substr(equals + 1).c_str(), 1);
    }
}

std::vector<int16_t> written_samples(const std::string& raw) {
    std::string bytes = read_file_bytes(raw);
    // A trailing odd byte is dropped: 7 bytes give 3 samples. They are copied in the machine's own
    // byte order.
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

std::vector<int16_t> left_channel(const std::string& raw) {
    std::vector<int16_t> both = written_samples(raw);
    // An unpaired last sample is left out, so 5 samples give 2.
    std::vector<int16_t> left(both.size() / 2);
    for (size_t i = 0; i < left.size(); ++i) left[i] = both[2 * i];
    return left;
}

double crossing_rate(const std::vector<int16_t>& samples, size_t from, size_t count, int rate) {
    size_t end = std::min(samples.size(), from + count);
    // A crossing needs two neighbouring samples; this also keeps the division below from a zero
    // length.
    if (end <= from + 1) return 0;
    int crossings = 0;
    for (size_t i = from + 1; i < end; ++i) {
        // Zero counts as risen, so -1, 0, 1 is one crossing, not two.
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    }
    // Divides by the samples really examined: 22 crossings in 2205 samples at 22050 a second give
    // 220.
    return crossings * double(rate) / double(end - from);
}
