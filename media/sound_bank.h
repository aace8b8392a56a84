/// @file
/// sound_bank.h: 500 numbered sound slots over the sound mixer; streams wait
/// paused on their own channel and play between two positions, with a fade.
/// load_sound(path, slot) once, then play_sound(slot); call update_sounds every
/// frame (the game's frame_hooks.upkeep does) for fades and segment ends.
/// Errors: a missing sound file, and any failure of the mixer, end the program
/// through fatal_error (frame/utils.h): status 1, the message, ERROR.txt.
#pragma once
#include <cstdint>
#include <string>

#include "platform/sound_mixer.h"

const int SOUND_SLOTS = 500;

struct SoundChannel {
    MixerChannel channel;  ///< the slot's prepared stream; all 0 when the slot has none
    int32_t start_ms;      ///< start of the segment last requested
    int32_t end_ms;        ///< position at which the upkeep pauses the channel; 0: no end
    int32_t fade_ms;       ///< length of the fade that ends at end_ms; 0: no fade
};

/// Slot numbers outside 0 to SOUND_SLOTS - 1 are refused: the call does nothing.
struct SoundBank {
    MixerSystem* system;
    float volume;  ///< given to channels when prepared or reset; always 1.0
    MixerSound* sounds[SOUND_SLOTS];
    SoundChannel channels[SOUND_SLOTS];

    //---- (media: media/sound_bank.cpp)
    void init_sound_bank();               ///< runs during static initialisation
    void check_sound_result(int result);  ///< a non-zero result is a fatal error
    /// Decoded whole; one longer than MIXER_LONGEST_SAMPLE frames, or one that
    /// would take the samples held past MIXER_SAMPLE_BUDGET (512 MB), is
    /// refused before decoding. Failures end with the bank's message in ERROR.txt, the
    /// file and why on standard error.
    void load_sound(const std::string& path, int slot);
    void load_stream_paused(const std::string& path, int slot);  ///< paused at its start on its own channel
    void play_sound(int slot);                                   ///< once, on any free channel, not followed
    void update_sounds();                                        ///< every frame: fades, and pauses at segment ends
    void fade_out_sound(int slot, int32_t duration_ms);          ///< then pauses
    void play_sound_segment(int slot, int32_t start_ms, int32_t end_ms);  ///< from start_ms, paused at end_ms
};

extern SoundBank sound_bank;

/// @file
/// @par Example: a sample on a key and a stream played a segment at a time.
/// @code
/// sound_bank.load_sound("sons/but.wav", 1);               // once, at start
/// sound_bank.load_stream_paused("sons/musique.ogg", 2);   // waits paused at its start
/// void upkeep() {                                         // frame_hooks.upkeep
///     sound_bank.update_sounds();                         // every frame: fades, segment ends
///     if (key_counters[keys::SPACE] == 1) sound_bank.play_sound(1);
///     if (key_counters[keys::ENTER] == 1) sound_bank.play_sound_segment(2, 0, 4000);
///     if (key_counters[keys::BACKSPACE] == 1) sound_bank.fade_out_sound(2, 500);
/// }
/// @endcode
