// sound_fixture.h: what the sound tests share: a mixer that moves only when
// pulled, tone files in a temporary folder, and short reads of channel state.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "examples/tone_file.h"
#include "platform/platform.h"
#include "tests/support/temp_dir.h"

const int PULL_RATE = MIXER_PULLED_RATE;

int frames_of_ms(int ms);

struct PulledMixer {
    MixerSystem* mixer = nullptr;
    explicit PulledMixer(int channels = 8);
    ~PulledMixer();
    MixerSound* sound(const std::string& path, SoundMode mode);  // expected to load
    MixerChannel play(MixerSound* sound, bool paused = false);   // expected to start
    std::vector<int16_t> pull_frames(int frames);                // interleaved stereo
    // The next ms of output; the frames add up to the exact time pulled so far.
    std::vector<int16_t> pull_ms(int ms);
    int64_t pulled_ms = 0;
};

// A tone file in the folder; the tone's own rate is the file's.
std::string tone_file(const TempDir& dir, const std::string& name, const Tone& tone, int format = TONE_WAV_16);

// An 8-bit mono WAV of this many frames, its samples a sparse file's zeros
// (full scale below the middle), so that hours take no disk.
std::string long_wav(const TempDir& dir, const std::string& name, uint32_t rate, uint32_t frames);

uint32_t position_of(MixerChannel channel);
bool is_playing(MixerChannel channel);
bool is_paused(MixerChannel channel);
float volume_of(MixerChannel channel);
// The largest absolute sample of frames [from, to) of interleaved stereo.
int peak(const std::vector<int16_t>& samples, int from_frame, int to_frame);
