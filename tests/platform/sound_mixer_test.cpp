// The sound mixer on its own, moved by pulling its output: decoding,
// positions, pause, volume, mixing, the end of a sound, and bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "tests/support/sound_fixture.h"

namespace {

// The expected output at output frame k of a tone started at frame 0: the
// tone sampled at the output's rate.
int expected_sample(const Tone& tone, int64_t k) {
    // Changing the rate in a copy makes frame k mean the same instant as output frame k, whatever
    // rate the file was written at.
    Tone at_output = tone;
    at_output.rate = PULL_RATE;
    // Full scale is 32767, so an amplitude of 0.5 peaks near 16384; lrint rounds to nearest where
    // a plain cast would truncate.
    return int(std::lrint(tone_value(at_output, k) * 32767.0f));
}

// Each file is played once as a sample and once as a stream. The two outputs must be identical,
// even for lossy formats, since both start from the same bytes; the comparison with the ideal tone
// is separate and looser.
TEST(MixerDecoding, SampleAndStreamGiveTheSameFrames) {
    struct Case {
        const char* name;
        int format;
        int rate;
        int channels;
        int tolerance;  // against the ideal tone, in sample units; -1: not compared (codec delay)
    } cases[] = {
        {"pcm16_mono.wav", TONE_WAV_16, 44100, 1, 3},
        {"pcm16_quad.wav", TONE_WAV_16, 44100, 4, 3},
        {"float_stereo_48k.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000, 2, 40},
        {"mono_22k.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 22050, 1, 40},
        {"stereo.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, 400},
        {"mono.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, -1},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tone tone{440, 1200, c.rate, c.channels, 0.5f};
        std::string path = tone_file(dir, c.name, tone, c.format);
        // One mixer for each mode, so both plays begin at output frame 0 and neither is added into
        // the other's output.
        PulledMixer a, b;
        MixerChannel sample = a.play(a.sound(path, SOUND_SAMPLE));
        MixerChannel stream = b.play(b.sound(path, SOUND_STREAM));
        std::vector<int16_t> from_sample = a.pull_ms(1500);
        std::vector<int16_t> from_stream = b.pull_ms(1500);
        EXPECT_EQ(from_sample, from_stream);
        // Guards against two equal but silent outputs; 14000 lies a little under the tone's peak
        // of about 16384.
        EXPECT_GT(peak(from_sample, 0, frames_of_ms(1000)), 14000);
        if (c.tolerance >= 0) {
            int worst = 0;
            // Stops 10 ms before the tone's 1200 ms are over, which keeps the effects of
            // resampling at the end out of the comparison.
            for (int k = 0; k < frames_of_ms(1190); ++k) {
                int e = expected_sample(tone, k);
                // Output is interleaved stereo: frame k has its left value at 2k and its right at
                // 2k + 1. Both are held to the same tone, so one-channel and four-channel files
                // must reach both sides at full level.
                worst = std::max(
                    {worst, std::abs(from_sample[size_t(2 * k)] - e), std::abs(from_sample[size_t(2 * k + 1)] - e)});
            }
            EXPECT_LE(worst, c.tolerance);
            // Starts 1 ms after the nominal end, to allow for rounding of the last frames. The MP3
            // case skips this too, as its decoded length may differ from the tone's.
            EXPECT_EQ(peak(from_sample, frames_of_ms(1201), frames_of_ms(1500)), 0);
            EXPECT_FALSE(is_playing(sample));
            EXPECT_FALSE(is_playing(stream));
        }
    }
}

// Positions count milliseconds of the sound, not frames, so the same numbers must hold for each
// source rate and both modes.
TEST(MixerPositions, MillisecondsOfTheSoundWhateverItsRate) {
    TempDir dir;
    for (int rate : {44100, 22050, 48000, 11025}) {
        std::string path = tone_file(dir, std::to_string(rate) + ".wav", Tone{440, 3000, rate, 1, 0.5f});
        for (SoundMode mode : {SOUND_SAMPLE, SOUND_STREAM}) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, mode " << mode);
            PulledMixer m;
            MixerSound* sound = m.sound(path, mode);
            uint32_t length = 0;
            EXPECT_EQ(sound_length_ms(sound, &length), SOUND_OK);
            EXPECT_EQ(length, 3000u);
            MixerChannel ch = m.play(sound);
            EXPECT_EQ(position_of(ch), 0u);
            m.pull_ms(500);
            EXPECT_NEAR(position_of(ch), 500, 1);
            // The jumps go forward, back to the start, to the last millisecond and back again.
            // Each is read before anything is pulled, so it must return exactly what was set.
            for (uint32_t ms : {1500u, 0u, 2999u, 1234u}) {
                EXPECT_EQ(channel_set_position(ch, ms), SOUND_OK);
                EXPECT_EQ(position_of(ch), ms);
            }
            // One millisecond past the 3000 ms length is refused, and the refusal leaves the
            // previous position in place.
            EXPECT_EQ(channel_set_position(ch, 3001), SOUND_ERR_INVALID_POSITION);
            EXPECT_EQ(position_of(ch), 1234u);
            // Playing on from a new position gives the tone from there.
            EXPECT_EQ(channel_set_position(ch, 1000), SOUND_OK);
            std::vector<int16_t> out = m.pull_ms(100);
            // The file's tone described at the output rate. Position 1000 ms is then frame
            // PULL_RATE, so output frame k is compared with tone frame PULL_RATE + k.
            Tone shifted{440, 3000, PULL_RATE, 1, 0.5f};
            for (int k = 0; k < frames_of_ms(100); k += 37) {
                // linear interpolation of 11025 Hz
                EXPECT_NEAR(out[size_t(2 * k)], expected_sample(shifted, PULL_RATE + k), 200) << k;
            }
            // Started from 1000 and pulled 100 ms; a count of all output since the play began
            // would give 600 instead.
            EXPECT_NEAR(position_of(ch), 1100, 1);
        }
    }
}

// A paused channel gives silence without using up its sound, and stays taken until it is resumed.
TEST(MixerPause, KeepsThePositionAndTheChannel) {
    TempDir dir;
    std::string path = tone_file(dir, "tone.wav", Tone{440, 2000, 44100, 1, 0.5f});
    PulledMixer m;
    MixerSound* sound = m.sound(path, SOUND_STREAM);
    MixerChannel ch = m.play(sound);
    m.pull_ms(300);
    EXPECT_EQ(channel_set_paused(ch, true), SOUND_OK);
    // If pausing merely muted the channel, the 2000 ms sound would end during this pull and
    // is_playing below would be false.
    std::vector<int16_t> out = m.pull_ms(3000);  // longer than the sound
    EXPECT_EQ(peak(out, 0, frames_of_ms(3000)), 0);
    EXPECT_TRUE(is_playing(ch));
    EXPECT_TRUE(is_paused(ch));
    EXPECT_EQ(position_of(ch), 300u);
    EXPECT_EQ(channel_set_paused(ch, false), SOUND_OK);
    out = m.pull_ms(100);
    EXPECT_GT(peak(out, 0, frames_of_ms(100)), 14000);
    // 300 ms before the pause plus 100 ms after it; the 3000 ms between them do not count.
    EXPECT_EQ(position_of(ch), 400u);

    // A second play of the same stream, started paused. The first goes on during the next pull, so
    // a position of 0 here shows that each play keeps its own.
    MixerChannel waiting = m.play(sound, true);
    m.pull_ms(200);
    EXPECT_TRUE(is_playing(waiting));
    EXPECT_EQ(position_of(waiting), 0u);
}

TEST(MixerVolume, ScalesTheMixedOutput) {
    TempDir dir;
    std::string path = tone_file(dir, "tone.wav", Tone{440, 500, 44100, 2, 0.8f});
    // The reference is played at the default volume, which the loop below checks to be 1, so it
    // can simply be multiplied by each tested volume.
    PulledMixer full;
    full.play(full.sound(path, SOUND_SAMPLE));
    std::vector<int16_t> reference = full.pull_ms(400);
    for (float volume : {0.5f, 0.25f, 0.0f}) {
        PulledMixer m;
        MixerChannel ch = m.play(m.sound(path, SOUND_SAMPLE));
        EXPECT_FLOAT_EQ(volume_of(ch), 1.0f);
        EXPECT_EQ(channel_set_volume(ch, volume), SOUND_OK);
        EXPECT_FLOAT_EQ(volume_of(ch), volume);
        std::vector<int16_t> out = m.pull_ms(400);
        int worst = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            // lrint returns long, which makes the difference long as well; the cast gives std::max
            // two arguments of one type.
            worst = std::max(worst, int(std::abs(out[i] - std::lrint(reference[i] * volume))));
        }
        // The reference was already rounded to whole sample units before being scaled here, so one
        // unit of difference is allowed.
        EXPECT_LE(worst, 1) << volume;
    }
    PulledMixer m;
    MixerChannel ch = m.play(m.sound(path, SOUND_SAMPLE));
    // Volumes outside 0 to 1 are accepted and clamped, here 2 to 1 and -1 to 0. NaN has no nearest
    // bound and is refused.
    EXPECT_EQ(channel_set_volume(ch, 2.0f), SOUND_OK);
    EXPECT_FLOAT_EQ(volume_of(ch), 1.0f);
    EXPECT_EQ(channel_set_volume(ch, -1.0f), SOUND_OK);
    EXPECT_FLOAT_EQ(volume_of(ch), 0.0f);
    EXPECT_EQ(channel_set_volume(ch, std::nanf("")), SOUND_ERR_INVALID_ARGUMENT);
}

TEST(MixerMixing, ChannelsAddAndTheSumIsClamped) {
    TempDir dir;
    std::string low = tone_file(dir, "low.wav", Tone{440, 500, 44100, 1, 0.3f});
    std::string high = tone_file(dir, "high.wav", Tone{660, 500, 22050, 1, 0.3f});
    // Each tone is first recorded in a mixer of its own, to give the two terms of the expected
    // sum.
    std::vector<int16_t> alone[2];
    const std::string* paths[2] = {&low, &high};
    for (int i = 0; i < 2; ++i) {
        PulledMixer m;
        m.play(m.sound(*paths[i], SOUND_SAMPLE));
        alone[i] = m.pull_ms(400);
    }
    PulledMixer both;
    both.play(both.sound(low, SOUND_SAMPLE));
    both.play(both.sound(high, SOUND_STREAM));
    std::vector<int16_t> out = both.pull_ms(400);
    int worst = 0;
    // Peaks of 0.3 and 0.3 add up to at most 0.6 of full scale, so no clamping disturbs this
    // comparison. Rounding two terms apart can differ by one from rounding their sum.
    for (size_t i = 0; i < out.size(); ++i) worst = std::max(worst, std::abs(out[i] - (alone[0][i] + alone[1][i])));
    EXPECT_LE(worst, 1);

    // Two loud tones in phase: the sum stops at full scale instead of wrapping round.
    std::string loud = tone_file(dir, "loud.wav", Tone{440, 500, 44100, 1, 0.9f});
    PulledMixer m;
    MixerSound* sound = m.sound(loud, SOUND_SAMPLE);
    m.play(sound);
    m.play(sound);
    out = m.pull_ms(400);
    Tone tone{440, 500, PULL_RATE, 1, 0.9f};
    int clamped = 0;
    for (int k = 0; k < frames_of_ms(400); ++k) {
        // Both plays begin at frame 0, so the sum is twice one tone, up to about 58980, well past
        // the 16-bit limit of 32767.
        int sum = 2 * expected_sample(tone, k);
        if (sum > 32767) {
            EXPECT_EQ(out[size_t(2 * k)], 32767) << k;
            ++clamped;
        } else if (sum < -32768) {
            EXPECT_EQ(out[size_t(2 * k)], -32768) << k;
        }
    }
    // Without this count the loop would also pass if no sample had gone past full scale.
    EXPECT_GT(clamped, 1000);
}

TEST(MixerEnd, AnEndedPlayFreesItsChannelAndItsHandleReadsAsStopped) {
    TempDir dir;
    std::string path = tone_file(dir, "short.wav", Tone{440, 100, 44100, 1, 0.5f});
    // A single channel, so the second play must fail while the first runs, and a later play has to
    // reuse the same channel.
    PulledMixer m(1);
    MixerSound* sound = m.sound(path, SOUND_STREAM);
    MixerChannel first = m.play(sound);
    EXPECT_EQ(mixer_play_sound(m.mixer, sound, false, nullptr), SOUND_ERR_NO_FREE_CHANNEL);
    std::vector<int16_t> out = m.pull_ms(200);
    // This window and the next leave out 1 ms on each side of the 100 ms end, where rounding may
    // move the last frames.
    EXPECT_GT(peak(out, 0, frames_of_ms(99)), 14000);
    EXPECT_EQ(peak(out, frames_of_ms(101), frames_of_ms(200)), 0);
    // A handle whose play has ended is still valid: queries succeed with neutral values (not
    // playing, position 0, not paused, volume 0), and the setters return SOUND_OK without effect.
    EXPECT_FALSE(is_playing(first));
    EXPECT_EQ(position_of(first), 0u);
    EXPECT_FALSE(is_paused(first));
    EXPECT_FLOAT_EQ(volume_of(first), 0.0f);
    EXPECT_EQ(channel_set_paused(first, false), SOUND_OK);  // ignored: nothing plays again
    EXPECT_EQ(channel_set_position(first, 50), SOUND_OK);
    EXPECT_FALSE(is_playing(first));

    MixerChannel second = m.play(sound);  // the freed channel, a new play
    // Equal indexes show that an index alone cannot tell the two plays apart; the handle has to
    // carry something that changes with each play.
    EXPECT_EQ(second.index, first.index);
    EXPECT_TRUE(is_playing(second));
    EXPECT_FALSE(is_playing(first));
    EXPECT_EQ(channel_set_volume(first, 0.0f), SOUND_OK);
    EXPECT_FLOAT_EQ(volume_of(second), 1.0f);  // the old handle does not reach the new play
}

TEST(MixerErrors, UndecodableFilesAreResultCodes) {
    TempDir dir;
    std::string wav = read_file_bytes(tone_file(dir, "good.wav", Tone{440, 1000, 44100, 1, 0.5f}));
    dir.write("garbage.wav", "This is no sound at all, just text in a file named .wav\n");
    dir.write("empty.wav", "");
    // Twenty bytes end inside the WAV header, before the format fields and any audio data.
    dir.write("header_only.wav", wav.substr(0, 20));
    // Writing a file inside it creates a directory, so the name "folder" below tests opening a
    // directory as a sound.
    dir.write("folder/inside.txt", "x");
    dir.write("cut.wav", wav.substr(0, wav.size() / 2));  // damaged, but what is there plays
    PulledMixer m;
    for (const char* name : {"garbage.wav", "empty.wav", "header_only.wav", "folder", "missing.wav"}) {
        for (SoundMode mode : {SOUND_SAMPLE, SOUND_STREAM}) {
            // A non-null marker, not a usable pointer: the later check for nullptr then proves
            // that the failed call cleared it.
            MixerSound* sound = reinterpret_cast<MixerSound*>(1);
            EXPECT_EQ(mixer_create_sound(m.mixer, dir.file(name).c_str(), mode, &sound), SOUND_ERR_UNREADABLE_FILE)
                << name;
            EXPECT_EQ(sound, nullptr);
        }
    }
    for (SoundMode mode : {SOUND_SAMPLE, SOUND_STREAM}) {
        MixerChannel ch = m.play(m.sound(dir.file("cut.wav"), mode));
        // The half file holds about 500 ms, so a 1000 ms pull must run past the end of the data
        // and stop the channel, though the header promised more.
        m.pull_ms(1000);
        EXPECT_FALSE(is_playing(ch)) << "mode " << mode;
    }
}

TEST(MixerEnd, TheLongestSoundPlaysToItsEndLongerOnesAreRefused) {
    TempDir dir;
    const uint32_t rate = 192000;  // several source frames per output frame
    std::string longest = long_wav(dir, "longest.wav", rate, MIXER_LONGEST_SOUND);
    PulledMixer m;
    MixerChannel ch = m.play(m.sound(longest, SOUND_STREAM));
    // Multiplied in 64 bits, since frames times 1000 could overflow 32. The division rounds down,
    // so less than 1 ms more than the last 100 ms remains after the seek.
    uint32_t length = uint32_t(int64_t(MIXER_LONGEST_SOUND) * 1000 / rate);
    ASSERT_EQ(channel_set_position(ch, length - 100), SOUND_OK);
    std::vector<int16_t> out = m.pull_ms(200);
    // The greatest value being -32767 means that no sample in the window is higher; a single
    // silent frame, at 0, would raise it.
    EXPECT_EQ(*std::max_element(out.begin(), out.begin() + 2 * frames_of_ms(99)), -32767);
    EXPECT_EQ(peak(out, frames_of_ms(101), frames_of_ms(200)), 0);
    EXPECT_FALSE(is_playing(ch));

    // The first length past the limit and a very large one, where careless frame arithmetic would
    // overflow. Being a stream does not exempt a sound from this limit.
    for (uint32_t frames : {uint32_t(MIXER_LONGEST_SOUND) + 1, uint32_t(INT32_MAX)}) {
        std::string path = long_wav(dir, "longer.wav", rate, frames);
        MixerSound* sound = nullptr;
        EXPECT_EQ(mixer_create_sound(m.mixer, path.c_str(), SOUND_STREAM, &sound), SOUND_ERR_TOO_LONG) << frames;
    }
}

TEST(MixerEnd, SamplesLongerThanTheLimitAreRefusedBeforeDecodingStreamsPlay) {
    TempDir dir;
    PulledMixer m;
    // One frame past the limit: 230 MB of floats, decoded whole; nothing is decoded.
    std::string longer = long_wav(dir, "longer.wav", 48000, uint32_t(MIXER_LONGEST_SAMPLE) + 1);
    MixerSound* sound = reinterpret_cast<MixerSound*>(1);
    EXPECT_EQ(mixer_create_sound(m.mixer, longer.c_str(), SOUND_SAMPLE, &sound), SOUND_ERR_TOO_LONG);
    EXPECT_EQ(sound, nullptr);
    // The same file as a stream holds a few thousand frames at a time.
    MixerChannel ch = m.play(m.sound(longer, SOUND_STREAM));
    std::vector<int16_t> out = m.pull_ms(100);
    // As the maximum over all the pulled values, this also rules out gaps of silence between the
    // stream's refills.
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), -32767);
    EXPECT_TRUE(is_playing(ch));

    // A FLAC whose stream information gives no length (total samples 0) is
    // decoded whole as far as its data go.
    std::string flac = read_file_bytes(
        tone_file(dir, "tone.flac", Tone{440, 500, 44100, 1, 0.5f}, SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
    // Skips the "fLaC" marker (4), the block header (4) and the block and frame sizes (10) to byte
    // 18. There, 20 bits of rate, 3 of channels and 5 of sample depth fill three and a half bytes,
    // so the total begins in the low half of byte 21.
    const size_t total_samples = 4 + 4 + 10 + 3;  // the low 36 bits of the 8 bytes from offset 18
    // The high four bits belong to the sample depth and must survive, or the file would describe
    // another format.
    flac[total_samples] = char(flac[total_samples] & 0xF0);
    // The other 32 of the 36 bits, bytes 22 to 25.
    for (size_t i = total_samples + 1; i < total_samples + 5; ++i) flac[i] = '\0';
    dir.write("unknown_length.flac", flac);
    MixerSound* unknown = m.sound(dir.file("unknown_length.flac"), SOUND_SAMPLE);
    uint32_t length = 0;
    EXPECT_EQ(sound_length_ms(unknown, &length), SOUND_OK);
    // With no length in the header, 500 ms can come only from counting the decoded frames.
    EXPECT_EQ(length, 500u);
}

TEST(MixerBudget, SamplesTogetherStayWithinTheirBudgetStreamsDoNot) {
    TempDir dir;
    PulledMixer m;
    // Two samples of the longest length fit the budget; a third is refused
    // before it is decoded, and so is one cut to the room that is left, plus a
    // frame. Silences of 8-bit samples, sparse on the disk.
    const uint32_t longest = uint32_t(MIXER_LONGEST_SAMPLE);
    std::string path = long_wav(dir, "long.wav", 48000, longest);
    // The returned sounds are not needed; these two calls are there to take up 2 * longest frames
    // of the budget.
    m.sound(path, SOUND_SAMPLE);
    m.sound(path, SOUND_SAMPLE);
    // The room that remains. Asking for one frame more tests the exact edge, and the expected code
    // is the budget's, not SOUND_ERR_TOO_LONG.
    const uint32_t left = uint32_t(MIXER_SAMPLE_BUDGET) - 2 * longest;
    for (uint32_t frames : {longest, left + 1}) {
        std::string more = long_wav(dir, "more.wav", 48000, frames);
        MixerSound* sound = reinterpret_cast<MixerSound*>(1);
        EXPECT_EQ(mixer_create_sound(m.mixer, more.c_str(), SOUND_SAMPLE, &sound), SOUND_ERR_OVER_BUDGET) << frames;
        EXPECT_EQ(sound, nullptr);
    }
    // Short samples still fit, and streams hold a few thousand frames at a time.
    m.sound(tone_file(dir, "tone.wav", Tone{440, 500, 44100, 1, 0.5f}), SOUND_SAMPLE);
    // The same long file that filled the budget as a sample still opens and plays as a stream.
    MixerChannel ch = m.play(m.sound(path, SOUND_STREAM));
    m.pull_ms(100);
    EXPECT_TRUE(is_playing(ch));
}

TEST(MixerErrors, BadCallsAreResultCodes) {
    // A zeroed handle names no mixer. Each channel function must report that, unlike the handle of
    // an ended play, which is accepted.
    MixerChannel none{};
    bool flag = false;
    uint32_t ms = 0;
    float volume = 0;
    EXPECT_EQ(channel_is_playing(none, &flag), SOUND_ERR_INVALID_HANDLE);
    EXPECT_EQ(channel_get_position(none, &ms), SOUND_ERR_INVALID_HANDLE);
    EXPECT_EQ(channel_set_position(none, 0), SOUND_ERR_INVALID_HANDLE);
    EXPECT_EQ(channel_get_paused(none, &flag), SOUND_ERR_INVALID_HANDLE);
    EXPECT_EQ(channel_set_paused(none, true), SOUND_ERR_INVALID_HANDLE);
    EXPECT_EQ(channel_get_volume(none, &volume), SOUND_ERR_INVALID_HANDLE);
    EXPECT_EQ(channel_set_volume(none, 1), SOUND_ERR_INVALID_HANDLE);

    // Four channels have indexes 0 to 3, so 4 and -1 are the nearest invalid ones on either side.
    PulledMixer m(4);
    EXPECT_EQ(channel_is_playing(MixerChannel{m.mixer, 4, 1}, &flag), SOUND_ERR_INVALID_HANDLE);
    EXPECT_EQ(channel_is_playing(MixerChannel{m.mixer, -1, 1}, &flag), SOUND_ERR_INVALID_HANDLE);
    EXPECT_EQ(mixer_init(m.mixer, 4, MIXER_OUTPUT_PULLED), SOUND_ERR_INVALID_ARGUMENT);  // twice
    EXPECT_EQ(mixer_play_sound(m.mixer, nullptr, false, nullptr), SOUND_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(mixer_pull(m.mixer, nullptr, 10), SOUND_ERR_INVALID_ARGUMENT);

    TempDir dir;
    std::string path = tone_file(dir, "tone.wav", Tone{440, 100, 44100, 1, 0.5f});
    // A valid sound, but created by another mixer: a mixer plays just the sounds it created
    // itself.
    PulledMixer other;
    MixerSound* foreign = other.sound(path, SOUND_SAMPLE);
    EXPECT_EQ(mixer_play_sound(m.mixer, foreign, false, nullptr), SOUND_ERR_INVALID_ARGUMENT);

    // Created but not initialised: loading and pulling must fail with a code of their own until
    // mixer_init succeeds.
    MixerSystem* bare = nullptr;
    ASSERT_EQ(mixer_create(&bare), SOUND_OK);
    MixerSound* sound = nullptr;
    // Room for the two stereo frames asked for below.
    int16_t frames[4];
    EXPECT_EQ(mixer_create_sound(bare, path.c_str(), SOUND_SAMPLE, &sound), SOUND_ERR_NOT_INITIALISED);
    EXPECT_EQ(mixer_pull(bare, frames, 2), SOUND_ERR_NOT_INITIALISED);
    for (int channels : {0, -1, 100000})
        EXPECT_EQ(mixer_init(bare, channels, MIXER_OUTPUT_PULLED), SOUND_ERR_INVALID_ARGUMENT);
    // Release still succeeds after the refused calls to mixer_init, so a system that was never
    // initialised can be given back.
    EXPECT_EQ(mixer_release(bare), SOUND_OK);
    EXPECT_EQ(mixer_init(nullptr, 8, MIXER_OUTPUT_PULLED), SOUND_ERR_INVALID_ARGUMENT);
}

}  // namespace
