// The sound bank over a pulled mixer: its start, segments, fades, the upkeep,
// refused slots, and the fatal ends of missing and undecodable files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>

#include "media/sound_bank.h"
#include "tests/support/fatal_check.h"
#include "tests/support/sound_fixture.h"

namespace {

const char* const BANK_MESSAGE =
    "Error FMOD mal cod\xE9 - CodeBlocks \xE7"
    "a pue.";

// The bank as static initialisation left it, but on a mixer that the test moves.
struct PulledBank : testing::Test {
    PulledMixer pulled{SOUND_SLOTS};
    MixerSystem* started = sound_bank.system;
    TempDir dir;

    void SetUp() override {
        sound_bank.init_sound_bank();
        mixer_release(sound_bank.system);
        sound_bank.system = pulled.mixer;
    }
    void TearDown() override {
        sound_bank.init_sound_bank();  // the slots forget the pulled mixer's sounds
        mixer_release(sound_bank.system);
        sound_bank.system = started;
    }
    std::string tone(const std::string& name, int ms) { return tone_file(dir, name, Tone{440, ms, 44100, 1, 0.5f}); }
    const SoundChannel& record(int slot) { return sound_bank.channels[slot]; }
    void expect_record(int slot, int32_t start_ms, int32_t end_ms, int32_t fade_ms) {
        EXPECT_EQ(record(slot).start_ms, start_ms);
        EXPECT_EQ(record(slot).end_ms, end_ms);
        EXPECT_EQ(record(slot).fade_ms, fade_ms);
    }
};

TEST(SoundBankStart, ReadyBeforeTheEntryWithoutOpeningAudio) {
    ASSERT_NE(sound_bank.system, nullptr);
    EXPECT_FLOAT_EQ(sound_bank.volume, 1.0f);
    for (int slot = 0; slot < SOUND_SLOTS; ++slot) {
        EXPECT_EQ(sound_bank.sounds[slot], nullptr);
        const SoundChannel& c = sound_bank.channels[slot];
        EXPECT_TRUE(c.channel.mixer == nullptr && c.start_ms == 0 && c.end_ms == 0 && c.fade_ms == 0) << slot;
    }
    MixerOutputState state = OUTPUT_PULLED;
    int rate = 0;
    EXPECT_EQ(mixer_output_state(sound_bank.system, &state, &rate), SOUND_OK);
    EXPECT_EQ(state, OUTPUT_NOT_STARTED);
}

TEST_F(PulledBank, UpkeepWithoutStreamsCallsNothing) {
    sound_bank.load_sound(tone("a.wav", 500), 0);
    sound_bank.load_sound(tone("b.wav", 500), 499);
    sound_bank.play_sound_segment(7, 100, 200);  // recorded only: slot 7 has no channel
    // Every layer call fails without a mixer or on a null channel, and a
    // failed call ends the process: the upkeep must make none.
    sound_bank.system = nullptr;
    for (int frame = 0; frame < 3; ++frame) sound_bank.update_sounds();
    sound_bank.system = pulled.mixer;
    expect_record(7, 100, 200, 0);
}

TEST_F(PulledBank, StreamWaitsPausedAtItsStart) {
    sound_bank.load_stream_paused(tone("music.wav", 3000), 12);
    MixerChannel ch = record(12).channel;
    ASSERT_NE(ch.mixer, nullptr);
    pulled.pull_ms(500);
    sound_bank.update_sounds();
    EXPECT_TRUE(is_playing(ch));
    EXPECT_TRUE(is_paused(ch));
    EXPECT_EQ(position_of(ch), 0u);
    EXPECT_FLOAT_EQ(volume_of(ch), 1.0f);
    expect_record(12, 0, 0, 0);
}

TEST_F(PulledBank, SegmentJumpsPlaysAndPausesAtItsEnd) {
    sound_bank.load_stream_paused(tone("music.wav", 8000), 3);
    MixerChannel ch = record(3).channel;
    sound_bank.play_sound_segment(3, 3000, 5000);
    EXPECT_EQ(position_of(ch), 3000u);
    EXPECT_FALSE(is_paused(ch));
    expect_record(3, 3000, 5000, 0);
    // Without a fade the upkeep leaves the volume alone until the end.
    EXPECT_EQ(channel_set_volume(ch, 0.7f), SOUND_OK);
    for (int step = 0; step < 3; ++step) {
        pulled.pull_ms(500);
        sound_bank.update_sounds();
        EXPECT_FALSE(is_paused(ch)) << step;
        EXPECT_FLOAT_EQ(volume_of(ch), 0.7f);
    }
    pulled.pull_ms(499);
    sound_bank.update_sounds();
    EXPECT_GE(position_of(ch), 4998u);  // 1999 ms is no whole number of frames
    EXPECT_LT(position_of(ch), 5000u);
    EXPECT_FALSE(is_paused(ch));
    pulled.pull_ms(1);
    sound_bank.update_sounds();  // the first upkeep at 5000 ms
    EXPECT_TRUE(is_paused(ch));
    EXPECT_TRUE(is_playing(ch));
    EXPECT_EQ(position_of(ch), 5000u);
    EXPECT_FLOAT_EQ(volume_of(ch), 1.0f);
    expect_record(3, 0, 0, 0);
    std::vector<int16_t> after = pulled.pull_ms(300);
    EXPECT_EQ(peak(after, 0, frames_of_ms(300)), 0);
    EXPECT_EQ(position_of(ch), 5000u);

    sound_bank.play_sound_segment(3, 1000, 1200);  // the next segment on the same channel
    pulled.pull_ms(200);
    sound_bank.update_sounds();
    EXPECT_TRUE(is_paused(ch));
    EXPECT_EQ(position_of(ch), 1200u);
}

TEST_F(PulledBank, FadeHalvesHalfwayThenPausesAndResets) {
    sound_bank.load_stream_paused(tone("music.wav", 15000), 7);
    MixerChannel ch = record(7).channel;
    sound_bank.play_sound_segment(7, 10000, 14000);
    sound_bank.fade_out_sound(7, 2000);
    expect_record(7, 10000, 12000, 2000);
    pulled.pull_ms(1000);
    sound_bank.update_sounds();
    EXPECT_EQ(position_of(ch), 11000u);
    EXPECT_FLOAT_EQ(volume_of(ch), 0.5f);
    EXPECT_FALSE(is_paused(ch));
    pulled.pull_ms(999);
    sound_bank.update_sounds();
    uint32_t position = position_of(ch);
    EXPECT_LT(position, 12000u);
    EXPECT_FLOAT_EQ(volume_of(ch), float(12000 - position) / 2000);
    EXPECT_FALSE(is_paused(ch));
    pulled.pull_ms(1);
    sound_bank.update_sounds();  // the first upkeep at 12000 ms
    EXPECT_TRUE(is_paused(ch));
    EXPECT_EQ(position_of(ch), 12000u);
    EXPECT_FLOAT_EQ(volume_of(ch), 1.0f);
    expect_record(7, 0, 0, 0);
}

TEST_F(PulledBank, FadeNeedsAPlayingChannel) {
    sound_bank.fade_out_sound(5, 2000);  // no channel
    expect_record(5, 0, 0, 0);
    sound_bank.load_stream_paused(tone("short.wav", 300), 5);
    sound_bank.play_sound_segment(5, 0, 10000);  // beyond the sound: it plays to its end
    pulled.pull_ms(400);
    EXPECT_FALSE(is_playing(record(5).channel));
    sound_bank.fade_out_sound(5, 2000);
    expect_record(5, 0, 10000, 0);
    sound_bank.update_sounds();
    // A stream that ran to its end is no error: a new segment is recorded, and nothing plays.
    sound_bank.play_sound_segment(5, 0, 100);
    expect_record(5, 0, 100, 0);
    EXPECT_EQ(peak(pulled.pull_ms(200), 0, frames_of_ms(200)), 0);
}

TEST_F(PulledBank, SegmentWithoutAChannelOnlyRecords) {
    sound_bank.load_sound(tone("effect.wav", 6000), 9);
    sound_bank.play_sound_segment(9, 3000, 5000);
    expect_record(9, 3000, 5000, 0);
    EXPECT_EQ(record(9).channel.mixer, nullptr);
    EXPECT_EQ(peak(pulled.pull_ms(300), 0, frames_of_ms(300)), 0);
    sound_bank.update_sounds();
    expect_record(9, 3000, 5000, 0);
}

TEST_F(PulledBank, PlaySoundPlaysOnceOnAnyFreeChannel) {
    sound_bank.load_sound(tone("effect.wav", 200), 4);
    PulledMixer alone;
    alone.play(alone.sound(dir.file("effect.wav"), SOUND_SAMPLE));
    std::vector<int16_t> once = alone.pull_ms(300);
    sound_bank.play_sound(4);
    sound_bank.play_sound(4);
    sound_bank.play_sound(11);  // an empty slot: nothing
    std::vector<int16_t> out = pulled.pull_ms(300);
    for (size_t i = 0; i < out.size(); i += 101) EXPECT_NEAR(out[i], 2 * once[i], 1) << i;
    EXPECT_EQ(peak(out, frames_of_ms(201), frames_of_ms(300)), 0);
    EXPECT_EQ(record(4).channel.mixer, nullptr);  // not followed
}

TEST_F(PulledBank, SlotsOutsideTheTableAreRefused) {
    std::string path = tone("effect.wav", 200);
    for (int slot : {-1, SOUND_SLOTS, INT_MIN, INT_MAX}) {
        sound_bank.load_sound(path, slot);
        sound_bank.load_stream_paused(path, slot);
        sound_bank.load_sound(dir.file("missing.wav"), slot);  // refused before the file is looked for
        sound_bank.play_sound(slot);
        sound_bank.fade_out_sound(slot, 1000);
        sound_bank.play_sound_segment(slot, 0, 100);
    }
    sound_bank.update_sounds();
    for (int slot = 0; slot < SOUND_SLOTS; ++slot) {
        EXPECT_EQ(sound_bank.sounds[slot], nullptr);
        EXPECT_EQ(record(slot).channel.mixer, nullptr);
        EXPECT_EQ(record(slot).end_ms, 0);
    }
    EXPECT_EQ(peak(pulled.pull_ms(100), 0, frames_of_ms(100)), 0);
}

TEST_F(PulledBank, MissingAndUndecodableFilesAreFatal) {
    dir.write("garbage.wav", "not a sound");
    dir.write("Sons/empty.ogg", "");
    struct Case {
        const char* file;
        bool stream;
        std::string message;
    } cases[] = {
        {"missing.wav", false, dir.file("missing.wav")},
        {"missing.wav", true, dir.file("missing.wav")},
        {"Sons", false, dir.file("Sons")},  // a folder is no file
        {"garbage.wav", false, BANK_MESSAGE},
        {"garbage.wav", true, BANK_MESSAGE},
        {"Sons/empty.ogg", true, BANK_MESSAGE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::remove(dir.file("ERROR.txt"));
        std::string path = dir.file(c.file);
        if (c.stream) {
            expect_fatal(
                dir, [&path] { sound_bank.load_stream_paused(path, 2); }, c.message);
        } else {
            expect_fatal(
                dir, [&path] { sound_bank.load_sound(path, 2); }, c.message);
        }
    }
}

// Standard error names the file and why; ERROR.txt keeps the bank's message.
TEST_F(PulledBank, FailuresNameTheFileAndWhyOnStandardError) {
    dir.write("garbage.wav", "not a sound");
    dir.write("empty.wav", "");
    std::filesystem::create_directory(dir.file("folder.wav"));
    // Opening a pipe would wait for a writer, and /dev/zero never ends.
    ASSERT_EQ(mkfifo(dir.file("pipe.wav").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.file("zero.wav"));
    struct Case {
        const char* file;
        bool stream;
        const char* said;  // regular expression for standard error
    } cases[] = {
        {"garbage.wav", false, "while loading .*/garbage\\.wav: is not a sound file that can be read"},
        {"garbage.wav", true, "while loading .*/garbage\\.wav: is not a sound file that can be read"},
        {"empty.wav", false, "while loading .*/empty\\.wav: is empty"},
        {"folder.wav", false, "/folder\\.wav: is a folder"},
        {"pipe.wav", false, "/pipe\\.wav: is a pipe or a device, not a file"},
        {"pipe.wav", true, "/pipe\\.wav: is a pipe or a device, not a file"},
        {"zero.wav", false, "/zero\\.wav: is a pipe or a device, not a file"},
    };
    std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    for (const Case& c : cases) {
        std::string path = dir.file(c.file);
        if (c.stream) {
            EXPECT_EXIT(sound_bank.load_stream_paused(path, 2), testing::ExitedWithCode(1), c.said) << c.file;
        } else {
            EXPECT_EXIT(sound_bank.load_sound(path, 2), testing::ExitedWithCode(1), c.said) << c.file;
        }
    }
    std::filesystem::current_path(home);
}

// Sounds decoded whole share one budget: the one that would pass it is
// refused before decoding, naming the file; streams still load.
TEST_F(PulledBank, SamplesPastTheirBudgetAreRefusedNamingTheFile) {
    std::string longest = long_wav(dir, "longest.wav", 48000, uint32_t(MIXER_LONGEST_SAMPLE));
    std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    EXPECT_EXIT(
        {
            sound_bank.load_sound(longest, 2);
            sound_bank.load_sound(longest, 3);
            sound_bank.load_stream_paused(longest, 4);
            sound_bank.load_sound(longest, 5);
        },
        testing::ExitedWithCode(1),
        "while loading .*/longest\\.wav: would take the sounds decoded whole past their budget of 512 MB; load it as "
        "a stream");
    std::filesystem::current_path(home);
    EXPECT_EQ(dir.read("ERROR.txt"), BANK_MESSAGE);
}

TEST_F(PulledBank, FailedLayerCallIsFatalWithTheBankMessage) {
    expect_fatal(
        dir, [] { sound_bank.check_sound_result(SOUND_ERR_NO_FREE_CHANNEL); }, BANK_MESSAGE, "CodeBlocks");
    sound_bank.check_sound_result(SOUND_OK);  // returns
}

}  // namespace
