// sound_fixture.cpp: the pulled mixer, tone files and channel reads of the sound tests.
#include "tests/support/sound_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// Gives the sound tests a mixer whose output they pull frame by frame, so that a test decides how
// much sound time goes by. Failed mixer calls are noted with EXPECT, which lets the test run on;
// the value set before a call is then what comes back if the call left it alone.
int frames_of_ms(int ms) { return int(int64_t(ms) * PULL_RATE / 1000); }

PulledMixer::PulledMixer(int channels) {
    EXPECT_EQ(mixer_create(&mixer), SOUND_OK);
    EXPECT_EQ(mixer_init(mixer, channels, MIXER_OUTPUT_PULLED), SOUND_OK);
}

PulledMixer::~PulledMixer() { mixer_release(mixer); }

MixerSound* PulledMixer::sound(const std::string& path, SoundMode mode) {
    MixerSound* s = nullptr;
    EXPECT_EQ(mixer_create_sound(mixer, path.c_str(), mode, &s), SOUND_OK) << path;
    return s;
}

MixerChannel PulledMixer::play(MixerSound* sound, bool paused) {
    MixerChannel channel{};
    EXPECT_EQ(mixer_play_sound(mixer, sound, paused, &channel), SOUND_OK);
    return channel;
}

std::vector<int16_t> PulledMixer::pull_frames(int frames) {
    std::vector<int16_t> samples(size_t(2 * frames));
    EXPECT_EQ(mixer_pull(mixer, samples.data(), frames), SOUND_OK);
    return samples;
}

std::vector<int16_t> PulledMixer::pull_ms(int ms) {
    // The difference of two rounded-down totals keeps rounding losses from adding up. At a rate of
    // 44100, say, nine pulls of 1 ms give 44 frames each and the tenth gives 45, so 10 ms make
    // exactly 441.
    int frames = int(frames_of_ms(int(pulled_ms + ms)) - frames_of_ms(int(pulled_ms)));
    pulled_ms += ms;
    return pull_frames(frames);
}

std::string tone_file(const TempDir& dir, const std::string& name, const Tone& tone, int format) {
    std::string path = dir.file(name);
    EXPECT_TRUE(write_tone_file(path, tone, format)) << path;
    return path;
}

std::string long_wav(const TempDir& dir, const std::string& name, uint32_t rate, uint32_t frames) {
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    // RIFF chunks are padded to an even length; the pad byte counts in the RIFF size but not in
    // the data size. With 3 frames the sizes are 40 and 3, and the file has 48 bytes.
    uint32_t pad = frames % 2;
    std::string header = "RIFF" + le32(36 + frames + pad) + "WAVEfmt " + le32(16) + std::string("\1\0\1\0", 4) +
                         le32(rate) + le32(rate) + std::string("\1\0\x08\0", 4) + "data" + le32(frames);
    dir.write(name, header);
    // Growing the file after the header is written supplies the samples without writing them.
    std::filesystem::resize_file(dir.file(name), header.size() + frames + pad);
    return dir.file(name);
}

uint32_t position_of(MixerChannel channel) {
    uint32_t ms = 0;
    EXPECT_EQ(channel_get_position(channel, &ms), SOUND_OK);
    return ms;
}

bool is_playing(MixerChannel channel) {
    bool playing = false;
    EXPECT_EQ(channel_is_playing(channel, &playing), SOUND_OK);
    return playing;
}

bool is_paused(MixerChannel channel) {
    bool paused = false;
    EXPECT_EQ(channel_get_paused(channel, &paused), SOUND_OK);
    return paused;
}

float volume_of(MixerChannel channel) {
    float volume = -1;
    EXPECT_EQ(channel_get_volume(channel, &volume), SOUND_OK);
    return volume;
}

int peak(const std::vector<int16_t>& samples, int from_frame, int to_frame) {
    int most = 0;
    // Frames become sample indices by doubling, and a range past the end is cut there; an empty
    // range gives 0.
    for (int i = 2 * from_frame; i < 2 * to_frame && i < int(samples.size()); ++i) {
        int v = std::abs(int(samples[size_t(i)]));
        if (v > most) most = v;
    }
    return most;
}
