// disk_audio.h: SDL's disk audio writer as the audio device of a test, and
// what it wrote (16-bit stereo frames).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The environment settings ("NAME=value") that make the next audio device SDL
// opens write to raw, one buffer every delay_ms: for a program the test starts.
std::vector<std::string> disk_audio_settings(const std::string& raw, int delay_ms);
// The same settings in this process's environment.
void write_audio_to_disk(const std::string& raw, int delay_ms);
// The samples of a file the writer made, both channels interleaved.
std::vector<int16_t> written_samples(const std::string& raw);
// The left channel's samples of a file the writer made.
std::vector<int16_t> left_channel(const std::string& raw);
// Rising zero crossings a second (at rate samples a second) over the count
// samples from the given one, or as many as there are.
double crossing_rate(const std::vector<int16_t>& samples, size_t from, size_t count, int rate);
