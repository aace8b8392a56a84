// sound_bank.cpp: the sound bank: loading into slots, playing, and the
// per-frame upkeep that fades streams and pauses them at their segment's end.
#include "media/sound_bank.h"

#include <cstdio>

#include "frame/utils.h"
#include "platform/os_path.h"

SoundBank sound_bank;

namespace {

const char* const SOUND_ERROR =
    "Error FMOD mal cod\xE9 - CodeBlocks \xE7"
    "a pue.";

bool valid_slot(int slot) { return slot >= 0 && slot < SOUND_SLOTS; }

bool has_channel(const SoundChannel& c) { return c.channel.mixer != nullptr; }

// The channel's position in milliseconds, or 0 when it no longer plays.
int64_t current_position(SoundBank& bank, MixerChannel channel) {
    bool playing = false;
    bank.check_sound_result(channel_is_playing(channel, &playing));
    uint32_t position = 0;
    if (playing) bank.check_sound_result(channel_get_position(channel, &position));
    return position;
}

bool is_empty_file(const std::string& path) {
    FILE* file = std::fopen(os_path(path).c_str(), "rb");
    if (file == nullptr) return false;
    bool empty = std::fgetc(file) == EOF && !std::ferror(file);
    std::fclose(file);
    return empty;
}

// Why the mixer refused to make the file a sound, for standard error.
std::string refusal(const std::string& path, int result, SoundMode mode) {
    switch (result) {
    case SOUND_ERR_UNREADABLE_FILE:
        return is_empty_file(path) ? "is empty" : "is not a sound file that can be read (WAV, FLAC, Ogg Vorbis)";
    case SOUND_ERR_TOO_LONG:
        if (mode == SOUND_STREAM) return "is longer than a stream may be";
        return "is longer than a sound decoded whole may be (" + std::to_string(MIXER_LONGEST_SAMPLE / (60 * 48000)) +
               " minutes at 48 kHz); load it as a stream";
    case SOUND_ERR_OVER_BUDGET:
        return "would take the sounds decoded whole past their budget of " +
               std::to_string(int64_t(MIXER_SAMPLE_BUDGET) * 8 / (1024 * 1024)) + " MB; load it as a stream";
    case SOUND_ERR_OUT_OF_MEMORY: return "not enough memory for the sound";
    default: return "cannot be made a sound (result " + std::to_string(result) + ")";
    }
}

// Makes the file the slot's sound; a failure, fatal with the bank's message,
// names the file and why on standard error.
void create_sound(SoundBank& bank, const std::string& path, SoundMode mode, int slot, LoadingFile& loading) {
    int result = mixer_create_sound(bank.system, path.c_str(), mode, &bank.sounds[slot]);
    if (result != SOUND_OK) loading.reason = refusal(path, result, mode);
    bank.check_sound_result(result);
}

// Before the program's entry runs. Quick and quiet: the mixer opens the audio
// device only when something first plays.
struct SoundBankStart {
    SoundBankStart() { sound_bank.init_sound_bank(); }
} sound_bank_start;

}  // namespace

void SoundBank::check_sound_result(int result) {
    if (result != SOUND_OK) fatal_error(SOUND_ERROR);
}

void SoundBank::init_sound_bank() {
    static_cast<void>(mixer_create(&system));  // not looked at: a missing mixer fails the next call
    check_sound_result(mixer_init(system, SOUND_SLOTS, MIXER_OUTPUT_AUDIO));
    volume = 1.0f;
    for (int slot = 0; slot < SOUND_SLOTS; ++slot) {
        sounds[slot] = nullptr;
        channels[slot] = SoundChannel{};
    }
}

void SoundBank::load_sound(const std::string& path, int slot) {
    if (!valid_slot(slot)) return;
    if (!file_utils.file_exists(path)) fatal_error(path);
    LoadingFile loading(path);
    create_sound(*this, path, SOUND_SAMPLE, slot, loading);
}

void SoundBank::load_stream_paused(const std::string& path, int slot) {
    if (!valid_slot(slot)) return;
    if (!file_utils.file_exists(path)) fatal_error(path);
    LoadingFile loading(path);
    create_sound(*this, path, SOUND_STREAM, slot, loading);
    SoundChannel& c = channels[slot];
    check_sound_result(mixer_play_sound(system, sounds[slot], false, &c.channel));
    if (has_channel(c)) {
        check_sound_result(channel_set_paused(c.channel, true));
        check_sound_result(channel_set_volume(c.channel, volume));
    }
}

void SoundBank::play_sound(int slot) {
    if (!valid_slot(slot)) return;
    mixer_play_sound(system, sounds[slot], false, nullptr);  // not looked at, not followed
}

void SoundBank::update_sounds() {
    for (SoundChannel& c : channels) {
        if (!has_channel(c)) continue;
        bool playing = false;
        check_sound_result(channel_is_playing(c.channel, &playing));
        if (!playing) continue;
        int64_t position = current_position(*this, c.channel);
        if (c.end_ms == 0) continue;
        int64_t left = int64_t(c.end_ms) - position;
        if (c.fade_ms != 0 && c.fade_ms >= left) {
            // Falls from 1 to 0 over the fade, whatever the master volume.
            check_sound_result(channel_set_volume(c.channel, float(double(left) / c.fade_ms)));
        }
        if (position >= c.end_ms) {
            check_sound_result(channel_set_paused(c.channel, true));
            c.start_ms = c.end_ms = c.fade_ms = 0;
            check_sound_result(channel_set_volume(c.channel, volume));
        }
    }
}

void SoundBank::fade_out_sound(int slot, int32_t duration_ms) {
    if (!valid_slot(slot)) return;
    SoundChannel& c = channels[slot];
    if (!has_channel(c)) return;
    bool playing = false;
    check_sound_result(channel_is_playing(c.channel, &playing));
    if (!playing) return;
    c.end_ms = int32_t(current_position(*this, c.channel) + duration_ms);
    c.fade_ms = duration_ms;
}

void SoundBank::play_sound_segment(int slot, int32_t start_ms, int32_t end_ms) {
    if (!valid_slot(slot)) return;
    SoundChannel& c = channels[slot];
    if (has_channel(c)) {
        bool playing = false;
        check_sound_result(channel_is_playing(c.channel, &playing));
        if (playing) check_sound_result(channel_set_position(c.channel, uint32_t(start_ms)));
        check_sound_result(channel_set_paused(c.channel, false));
    }
    c.start_ms = start_ms;
    c.end_ms = end_ms;
}
