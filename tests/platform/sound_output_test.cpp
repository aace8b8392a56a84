// The mixer's outputs: the silent one that runs where no audio device opens,
// and SDL's device callback, here through SDL's disk writer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/disk_audio.h"
#include "tests/support/sound_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

// Whole milliseconds, rounded toward zero. The steady clock keeps an adjustment of the system time
// from shortening or stretching the waits measured here.
int64_t ms_since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

TEST(MixerOutput, OpensNothingBeforeTheFirstPlayThenTimeMoves) {
    TempDir dir;
    std::string path = tone_file(dir, "tone.wav", Tone{440, 20000, 44100, 1, 0.2f});
    MixerSystem* mixer = nullptr;
    ASSERT_EQ(mixer_create(&mixer), SOUND_OK);
    ASSERT_EQ(mixer_init(mixer, 16, MIXER_OUTPUT_AUDIO), SOUND_OK);
    // Set to a state this test never expects, so the checks below cannot pass on a variable the
    // call left untouched.
    MixerOutputState state = OUTPUT_PULLED;
    int rate = 0;
    EXPECT_EQ(mixer_output_state(mixer, &state, &rate), SOUND_OK);
    EXPECT_EQ(state, OUTPUT_NOT_STARTED);

    MixerSound* sound = nullptr;
    ASSERT_EQ(mixer_create_sound(mixer, path.c_str(), SOUND_STREAM, &sound), SOUND_OK);
    MixerChannel ch{};
    Clock::time_point start = Clock::now();
    ASSERT_EQ(mixer_play_sound(mixer, sound, false, &ch), SOUND_OK);
    EXPECT_EQ(mixer_output_state(mixer, &state, &rate), SOUND_OK);
    // Either state will do, since whether a device opens depends on the machine.
    EXPECT_TRUE(state == OUTPUT_DEVICE || state == OUTPUT_SILENT) << state;
    EXPECT_GT(rate, 0);

    // The frame thread's calls meet the output's pulls (a ThreadSanitizer build checks them).
    uint32_t last = 0;
    // Each round sleeps at least 1 ms, so the loop spans 300 ms or more. The volume cycles from
    // 0.0 to 0.9, and rounds 0, 50 and so on up to 250 play the sound again without asking for its
    // channel.
    for (int i = 0; i < 300; ++i) {
        last = position_of(ch);
        EXPECT_EQ(channel_set_volume(ch, float(i % 10) / 10), SOUND_OK);
        if (i % 50 == 0) mixer_play_sound(mixer, sound, false, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Taken after the last position was read, so the delay between the two can only loosen the
    // bound below: with 330 ms elapsed, a position up to 580 passes.
    int64_t elapsed = ms_since(start);
    EXPECT_GT(last, 0u);
    EXPECT_LE(int64_t(last), elapsed + 250);  // never far ahead of real time (a device's buffers at most)

    EXPECT_EQ(channel_set_paused(ch, true), SOUND_OK);
    // Read after the pause, so the 100 ms sleep would expose an output that still advances the
    // channel. A paused channel still counts as playing.
    uint32_t held = position_of(ch);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(position_of(ch), held);
    EXPECT_TRUE(is_playing(ch));
    EXPECT_EQ(mixer_release(mixer), SOUND_OK);
}

TEST(MixerOutput, DeviceCallbackWritesTheMix) {
    TempDir dir;
    std::string raw = dir.file("device.raw");
    // Has to come before the play that opens the device, because SDL takes its driver and file
    // from the environment at that time.
    write_audio_to_disk(raw, 5);
    std::string path = tone_file(dir, "tone.wav", Tone{440, 2000, 22050, 2, 0.5f});

    MixerSystem* mixer = nullptr;
    ASSERT_EQ(mixer_create(&mixer), SOUND_OK);
    ASSERT_EQ(mixer_init(mixer, 4, MIXER_OUTPUT_AUDIO), SOUND_OK);
    MixerSound* sound = nullptr;
    ASSERT_EQ(mixer_create_sound(mixer, path.c_str(), SOUND_SAMPLE, &sound), SOUND_OK);
    ASSERT_EQ(mixer_play_sound(mixer, sound, false, nullptr), SOUND_OK);
    MixerOutputState state = OUTPUT_PULLED;
    int rate = 0;
    EXPECT_EQ(mixer_output_state(mixer, &state, &rate), SOUND_OK);
    ASSERT_EQ(state, OUTPUT_DEVICE);
    // The comparison at the end is sample for sample, so it only makes sense when both mixes run
    // at the same rate.
    ASSERT_EQ(rate, PULL_RATE);
    const size_t wanted = 8192 * 4;  // bytes of output beyond the device's first silent buffers
    Clock::time_point start = Clock::now();
    // Waits for 131072 bytes, four times the 32768 that 8192 stereo 16-bit frames take, which
    // leaves room for the silence in front. After ten seconds it gives up and the assertions below
    // decide.
    while (read_file_bytes(raw).size() < 4 * wanted && ms_since(start) < 10000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(mixer_release(mixer), SOUND_OK);
    unsetenv("SDL_AUDIODRIVER");

    std::vector<int16_t> written = written_samples(raw);
    // The device writes silence until it is started; the tone's first frame is 0.
    size_t first = 0;
    while (first < written.size() && written[first] == 0) ++first;
    ASSERT_LT(first, written.size()) << "nothing but silence reached the device";
    // Turns a sample index into a frame index, then steps back over the tone's zero frame: a first
    // non-zero sample at 4098 is in frame 2049, so the tone starts at frame 2048.
    size_t start_frame = first / 2 - 1;
    ASSERT_GE(written.size() / 2, start_frame + 8192);

    // The reference: the same file played in a second mixer whose frames the test pulls itself,
    // with no device involved.
    PulledMixer pulled;
    pulled.play(pulled.sound(path, SOUND_SAMPLE));
    std::vector<int16_t> expected = pulled.pull_frames(8192);
    std::vector<int16_t> got(written.begin() + long(2 * start_frame), written.begin() + long(2 * (start_frame + 8192)));
    // Exact equality over 16384 samples, so one dropped, repeated or shifted frame fails.
    EXPECT_EQ(got, expected);
}

}  // namespace
