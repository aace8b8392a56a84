/// @file
/// sound_decoder.h: audio files read as stereo float frames.
/// (platform: platform/sound_decoder.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstdint>

/// Audio files (WAV, FLAC, Ogg Vorbis, and MP3 where the installed libsndfile
/// reads it) read as interleaved stereo float frames: mono is doubled, and of
/// more than two channels the first two are kept.
struct SoundDecoder;
/// Opens a file; SOUND_ERR_UNREADABLE_FILE when it is missing or not a sound.
[[nodiscard]] int decoder_open(const char* path, SoundDecoder** decoder);
int decoder_rate(const SoundDecoder* decoder);        ///< source frames per second
int64_t decoder_length(const SoundDecoder* decoder);  ///< frames, as the file's header says
const int64_t DECODER_UNKNOWN_LENGTH = INT64_MAX;     ///< the length of a file whose header gives none
/// Reads up to count stereo frames into frames (2 x count floats); the number
/// read, 0 at the end or on a damaged stretch.
int64_t decoder_read(SoundDecoder* decoder, float* frames, int64_t count);
int decoder_seek(SoundDecoder* decoder, int64_t frame);  ///< SOUND_ERR_INVALID_POSITION on failure
void decoder_close(SoundDecoder* decoder);
