// tone_file.h: sine-tone sound files made on the spot, for the sound example,
// tests and benchmarks.
#pragma once
#include <cstdint>
#include <string>

#include <sndfile.h>

struct Tone {
    double frequency;  // Hz
    int32_t duration_ms;
    int32_t rate;      // frames per second
    int32_t channels;  // every channel carries the same tone
    float amplitude;   // of full scale
};

const int TONE_WAV_16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

float tone_value(const Tone& tone, int64_t frame);  // the tone at a frame, -1..1
int64_t tone_frames(const Tone& tone);              // frames in the file
// Writes the tone in a libsndfile format (major type | encoding); true when written.
bool write_tone_file(const std::string& path, const Tone& tone, int format = TONE_WAV_16);
