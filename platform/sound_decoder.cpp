// sound_decoder.cpp: audio files read through libsndfile as stereo float frames.
#include "platform/sound_decoder.h"
#include "platform/directories.h"
#include "platform/os_path.h"
#include "platform/sound_mixer.h"

#include <sndfile.h>

#include <cstdio>
#include <new>
#include <vector>

// Turns what libsndfile reads into interleaved stereo floats. Opening checks the header and sizes
// scratch unless the file is already stereo; reads then go straight into the caller's frames for
// stereo, and through scratch otherwise. Lengths and positions count frames at the file's own
// rate. The struct owns the libsndfile handle, whose read position moves with each read and seek,
// and no lock guards it here.
struct SoundDecoder {
    SNDFILE* file;
    SF_INFO info;
    std::vector<float> scratch;  // one read's frames in the file's own channel count
};

namespace {

// Rates outside this range are taken for a damaged header.
const int LOWEST_RATE = 1000;
const int HIGHEST_RATE = 768000;
const int64_t SCRATCH_FRAMES = 4096;

}  // namespace

int decoder_open(const char* path, SoundDecoder** decoder) {
    if (path == nullptr || decoder == nullptr) return SOUND_ERR_INVALID_ARGUMENT;
    *decoder = nullptr;
    if (is_pipe_or_device(path)) return SOUND_ERR_UNREADABLE_FILE;  // opening it could wait for ever
    SF_INFO info = {};
    SNDFILE* file = sf_open(os_path(path).c_str(), SFM_READ, &info);
    if (file == nullptr) return SOUND_ERR_UNREADABLE_FILE;
    if (info.channels < 1 || info.samplerate < LOWEST_RATE || info.samplerate > HIGHEST_RATE || info.frames < 0) {
        sf_close(file);
        return SOUND_ERR_UNREADABLE_FILE;
    }
    SoundDecoder* d = new (std::nothrow) SoundDecoder{file, info, {}};
    if (d != nullptr && info.channels != 2) {
        try {
            // Room for one full read in the file's own layout: six channels take 4096 * 6 = 24576
            // floats.
            d->scratch.resize(size_t(SCRATCH_FRAMES * info.channels));
        } catch (const std::bad_alloc&) {
            // This frees only the struct; the libsndfile handle is closed by the null check below,
            // which a failed new reaches too.
            delete d;
            d = nullptr;
        }
    }
    if (d == nullptr) {
        sf_close(file);
        return SOUND_ERR_OUT_OF_MEMORY;
    }
    *decoder = d;
    return SOUND_OK;
}

int decoder_rate(const SoundDecoder* decoder) { return decoder->info.samplerate; }

int64_t decoder_length(const SoundDecoder* decoder) {
    return decoder->info.frames == SF_COUNT_MAX ? DECODER_UNKNOWN_LENGTH : decoder->info.frames;
}

int64_t decoder_read(SoundDecoder* decoder, float* frames, int64_t count) {
    if (count <= 0) return 0;
    if (decoder->info.channels == 2) {
        sf_count_t n = sf_readf_float(decoder->file, frames, count);
        return n > 0 ? n : 0;
    }
    int channels = decoder->info.channels;
    int64_t done = 0;
    while (done < count) {
        // Never more than scratch holds: a count of 10000 is read as 4096, 4096 and 1808.
        int64_t want = count - done < SCRATCH_FRAMES ? count - done : SCRATCH_FRAMES;
        sf_count_t n = sf_readf_float(decoder->file, decoder->scratch.data(), want);
        if (n <= 0) break;
        const float* in = decoder->scratch.data();
        // Two floats per finished frame: after 4096 frames, output resumes at float 8192.
        float* out = frames + 2 * done;
        for (sf_count_t i = 0; i < n; ++i, in += channels, out += 2) {
            out[0] = in[0];
            out[1] = channels == 1 ? in[0] : in[1];
        }
        done += n;
        // A short read ends the loop, and the frames converted so far still count.
        if (n < want) break;
    }
    return done;
}

int decoder_seek(SoundDecoder* decoder, int64_t frame) {
    if (frame < 0 || sf_seek(decoder->file, frame, SEEK_SET) < 0) return SOUND_ERR_INVALID_POSITION;
    return SOUND_OK;
}

void decoder_close(SoundDecoder* decoder) {
    if (decoder == nullptr) return;
    sf_close(decoder->file);
    delete decoder;
}
