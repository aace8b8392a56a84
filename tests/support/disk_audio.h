// disk_audio.h: SDL's disk audio writer as the audio device of a test, and
// what it wrote (16-bit stereo frames).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Sets this process's environment so that the next audio device SDL opens
// writes to raw, one buffer every delay_ms.
void write_audio_to_disk(const std::string& raw, int delay_ms);
// The left channel's samples of a file the writer made.
std::vector<int16_t> left_channel(const std::string& raw);
