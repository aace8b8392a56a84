/// @file
/// sound_output.h: the audio device (or a silent output) that pulls the mixer's frames.
/// (platform: platform/sound_output.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstdint>

/// Hands 16-bit stereo frames to the audio device through SDL's callback, or,
/// when no device opens, to a thread that pulls them in real time and drops them.
struct SoundOutput;
using OutputPull = void (*)(void* user, int16_t* frames, int count);
/// Opens the device (or the silent output) paused; rate receives its frames per second.
[[nodiscard]] SoundOutput* output_open(OutputPull pull, void* user, int* rate, bool* on_device);
void output_start(SoundOutput* output);  ///< the first pull may follow at once
void output_close(SoundOutput* output);  ///< no pull runs after it returns
