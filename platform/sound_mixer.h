/// @file
/// sound_mixer.h: sounds made from files, played on channels and mixed to 16-bit stereo.
/// (platform: platform/sound_mixer.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstdint>

/// Sounds made from files and played on a fixed set of channels, mixed to
/// 16-bit stereo at the output's rate. Every call returns a result code,
/// SOUND_OK (0) on success. Calls may come from any thread; the output pulls
/// mixed frames on its own thread.
enum SoundResult {
    SOUND_OK = 0,
    SOUND_ERR_INVALID_ARGUMENT,  ///< a null pointer, a negative count, a bad flag
    SOUND_ERR_NOT_INITIALISED,   ///< the mixer has not been given its channels
    SOUND_ERR_UNREADABLE_FILE,   ///< missing, or not a sound the decoder reads
    SOUND_ERR_OUT_OF_MEMORY,
    SOUND_ERR_NO_FREE_CHANNEL,
    SOUND_ERR_INVALID_HANDLE,    ///< a null or damaged channel handle
    SOUND_ERR_INVALID_POSITION,  ///< past the end, or a stream that cannot seek there
    SOUND_ERR_TOO_LONG,          ///< longer than a sound of its mode may be (below)
    SOUND_ERR_OVER_BUDGET,       ///< a sample that would take the mixer's samples past their budget (below)
};

enum MixerOutputKind {
    MIXER_OUTPUT_AUDIO,   ///< the audio device from the first play on; a silent real-time output without one
    MIXER_OUTPUT_PULLED,  ///< no output: time moves only through mixer_pull (tests, offline mixing)
};

enum MixerOutputState {
    OUTPUT_NOT_STARTED,  ///< MIXER_OUTPUT_AUDIO before the first play
    OUTPUT_DEVICE,
    OUTPUT_SILENT,  ///< no audio device: mixed and dropped in real time
    OUTPUT_PULLED,
};

enum SoundMode {
    SOUND_SAMPLE,  ///< decoded whole into memory when made
    SOUND_STREAM,  ///< decoded while it plays; each play reads the file anew
};

struct MixerSystem;
struct MixerSound;

/// A channel as one play of a sound holds it. The handle stays usable after
/// the play ends: it then reads as stopped (not playing, not paused, position
/// 0, volume 0) and changes to it are ignored. All fields 0: no channel.
/// Valid while its mixer lives.
struct MixerChannel {
    MixerSystem* mixer;
    int32_t index;
    uint32_t serial;  ///< which play of that channel
};

const int MIXER_PULLED_RATE = 44100;      ///< output frames per second of a pulled or silent mixer
const int MIXER_LONGEST_SOUND = 1 << 30;  ///< frames; a longer stream is refused as too long
/// Frames of a sample sound, decoded whole as stereo floats (8 bytes a frame):
/// ten minutes at 48 kHz, 230 MB. Effects and notes last seconds; longer
/// sounds are music, for a stream, which holds a few thousand frames at a time.
/// A sample whose header claims more is refused before anything is decoded,
/// and one whose data run on past it while decoding.
const int MIXER_LONGEST_SAMPLE = 10 * 60 * 48000;
/// Frames of all the samples one mixer holds together: 512 MB of stereo
/// floats, a little over 23 minutes at 48 kHz. A sample that would take them
/// past it is refused (SOUND_ERR_OVER_BUDGET), before decoding when its
/// header claims that much; streams do not count.
const int MIXER_SAMPLE_BUDGET = 512 * 1024 * 1024 / 8;

[[nodiscard]] int mixer_create(MixerSystem** mixer);  ///< a mixer without channels yet
/// Gives the mixer its channels and its output; opens no device yet, so it
/// succeeds on a machine without sound hardware.
[[nodiscard]] int mixer_init(MixerSystem* mixer, int channels, MixerOutputKind output);
/// Stops the output and frees the mixer, its sounds and its channels.
int mixer_release(MixerSystem* mixer);
/// rate: output frames a second.
[[nodiscard]] int mixer_output_state(MixerSystem* mixer, MixerOutputState* state, int* rate);
/// A sound of the mixer's, freed with it; SOUND_ERR_UNREADABLE_FILE when the
/// file cannot be decoded (a pipe or a device is not read), SOUND_ERR_TOO_LONG
/// when it is too long for its mode, SOUND_ERR_OVER_BUDGET when a sample does
/// not fit the budget the mixer's samples have left.
[[nodiscard]] int mixer_create_sound(MixerSystem* mixer, const char* path, SoundMode mode, MixerSound** sound);
[[nodiscard]] int sound_length_ms(MixerSound* sound, uint32_t* length);  ///< a stream's as its file's header says
/// Plays the sound from its start on the lowest free channel; channel may be null.
int mixer_play_sound(MixerSystem* mixer, MixerSound* sound, bool paused, MixerChannel* channel);
/// Mixes the next count frames (2 x count samples) into frames, moving every
/// playing channel on; the output's pull, open to tests of a pulled mixer.
int mixer_pull(MixerSystem* mixer, int16_t* frames, int count);

[[nodiscard]] int channel_is_playing(MixerChannel channel, bool* playing);   ///< paused counts as playing
[[nodiscard]] int channel_get_position(MixerChannel channel, uint32_t* ms);  ///< in the sound, milliseconds
int channel_set_position(MixerChannel channel, uint32_t ms);
[[nodiscard]] int channel_get_paused(MixerChannel channel, bool* paused);
int channel_set_paused(MixerChannel channel, bool paused);
[[nodiscard]] int channel_get_volume(MixerChannel channel, float* volume);
int channel_set_volume(MixerChannel channel, float volume);  ///< clamped to 0..1
