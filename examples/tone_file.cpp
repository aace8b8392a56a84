// tone_file.cpp: writes sine tones through libsndfile.
#include "examples/tone_file.h"

#include <cmath>
#include <vector>

// Computes each sample from its frame index alone, so write_tone_file can fill a whole interleaved
// buffer in memory and hand it to libsndfile in one call.
float tone_value(const Tone& tone, int64_t frame) {
    const double two_pi = 6.283185307179586;
    return float(double(tone.amplitude) * std::sin(two_pi * tone.frequency * double(frame) / tone.rate));
}

// Multiplying in 64 bits before dividing drops only a partial frame: 150 ms at 44100 Hz gives
// 6615.
int64_t tone_frames(const Tone& tone) { return int64_t(tone.duration_ms) * tone.rate / 1000; }

bool write_tone_file(const std::string& path, const Tone& tone, int format) {
    SF_INFO info = {};
    info.samplerate = tone.rate;
    info.channels = tone.channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr) return false;
    int64_t frames = tone_frames(tone);
    std::vector<float> samples(size_t(frames * tone.channels));
    for (int64_t f = 0; f < frames; ++f) {
        float v = tone_value(tone, f);
        for (int c = 0; c < tone.channels; ++c) samples[size_t(f * tone.channels + c)] = v;
    }
    bool written = sf_writef_float(file, samples.data(), frames) == frames;
    // The close comes first in the test so that it runs even after a short write.
    return sf_close(file) == 0 && written;
}
