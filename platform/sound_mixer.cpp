// sound_mixer.cpp: channels playing decoded sounds, mixed to 16-bit stereo
// with linear resampling to the output's rate. One lock guards the channels:
// the calls take it on the caller's thread, the output's pull on its own.
#include "platform/sound_mixer.h"
#include "platform/sound_decoder.h"
#include "platform/sound_output.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <vector>

struct MixerSound {
    SoundMode mode;
    int rate;
    int64_t length;             // frames
    std::vector<float> frames;  // a sample's whole sound, stereo
    std::string path;           // a stream's file, opened anew by each play
};

namespace {

const int MAX_CHANNELS = 4096;
const int CHUNK_FRAMES = 1024;             // frames mixed at a time in float
const int64_t WINDOW_FRAMES = 4096;        // a stream channel's decoded stretch
const int64_t SAMPLE_READ_FRAMES = 65536;  // the most a sample's decoding reads at a time
const int64_t PAST_CLAIM_FRAMES = 4096;    // the first read past what a header claims
const int FRACTION_BITS = 32;              // positions: source frames in 32.32 fixed point
const int64_t FRACTION_MASK = (int64_t(1) << FRACTION_BITS) - 1;
// Frames; positions, a resampling step past the end included, stay in range.
const int64_t LONGEST_SOUND = MIXER_LONGEST_SOUND;
const int64_t LONGEST_SAMPLE = MIXER_LONGEST_SAMPLE;
const int64_t SAMPLE_BUDGET = MIXER_SAMPLE_BUDGET;

struct Channel {
    uint32_t serial;  // raised by each play; handles of earlier plays are stale
    bool active;      // playing or paused; false once free
    bool paused;
    float volume;
    MixerSound* sound;
    int64_t position;  // source frame, fixed point
    // A stream's decoded stretch: frames [first, first + count) of the sound.
    SoundDecoder* decoder;
    std::vector<float> window;
    int64_t first, count;
    bool ended;  // the decoder has no more frames
};

}  // namespace

struct MixerSystem {
    std::mutex lock;        // everything below
    std::mutex start_lock;  // one output start at a time
    bool initialised = false;
    MixerOutputKind kind = MIXER_OUTPUT_PULLED;
    MixerOutputState state = OUTPUT_NOT_STARTED;
    int rate = MIXER_PULLED_RATE;
    std::vector<Channel> channels;
    std::vector<MixerSound*> sounds;
    int64_t sample_frames = 0;  // the frames of every sample in sounds
    std::vector<float> mix;     // one chunk, stereo
    SoundOutput* output = nullptr;
};

namespace {

// Runs action on the channel a handle names while its play lasts. A handle
// whose play has ended reads as a stopped channel and ignores changes, so a
// sound that ends between two calls is no error.
template <typename Action>
int with_channel(MixerChannel handle, Action action) {
    MixerSystem* m = handle.mixer;
    if (m == nullptr || handle.serial == 0) return SOUND_ERR_INVALID_HANDLE;
    std::lock_guard<std::mutex> hold(m->lock);
    if (handle.index < 0 || size_t(handle.index) >= m->channels.size()) return SOUND_ERR_INVALID_HANDLE;
    Channel& c = m->channels[size_t(handle.index)];
    if (c.serial != handle.serial || !c.active) return SOUND_OK;
    return action(c);
}

bool is_initialised(MixerSystem* m) {
    std::lock_guard<std::mutex> hold(m->lock);
    return m->initialised;
}

// A sample's frames; refused before decoding when the header claims more
// than a sample may hold or more than room (the frames the budget has left),
// and as soon as the data run past either (a header that gives no length is
// taken at its data's word).
int decode_whole(SoundDecoder* decoder, std::vector<float>& frames, int64_t room) {
    int64_t claimed = decoder_length(decoder);
    if (claimed == DECODER_UNKNOWN_LENGTH) claimed = 0;
    if (claimed > LONGEST_SAMPLE) return SOUND_ERR_TOO_LONG;
    if (claimed > room) return SOUND_ERR_OVER_BUDGET;
    const int64_t longest = std::min(LONGEST_SAMPLE, room);
    try {
        // Room for what the header claims and a short read past it; data
        // running further grow the room, never beyond the longest sample and
        // one read. Each read asks for the rest the header claims (a long
        // read at most), then for growing stretches past it, so that a short
        // sound neither zero-fills nor keeps more than it holds.
        const size_t most = size_t(2 * (longest + SAMPLE_READ_FRAMES));
        frames.reserve(size_t(2 * (claimed + PAST_CLAIM_FRAMES)));
        for (int64_t past_claim = PAST_CLAIM_FRAMES;;) {
            size_t done = frames.size();
            int64_t done_frames = int64_t(done / 2);
            int64_t ask = done_frames < claimed ? std::min(claimed - done_frames, SAMPLE_READ_FRAMES) : past_claim;
            if (done_frames >= claimed) past_claim = std::min(2 * past_claim, SAMPLE_READ_FRAMES);
            size_t needed = done + size_t(2 * ask);
            if (needed > frames.capacity()) frames.reserve(std::min(std::max(2 * frames.capacity(), needed), most));
            frames.resize(needed);
            int64_t n = decoder_read(decoder, frames.data() + done, ask);
            frames.resize(done + size_t(2 * n));
            if (int64_t(frames.size() / 2) > LONGEST_SAMPLE) return SOUND_ERR_TOO_LONG;
            if (int64_t(frames.size() / 2) > room) return SOUND_ERR_OVER_BUDGET;
            if (n < ask) break;
        }
        if (frames.capacity() - frames.size() > size_t(2 * PAST_CLAIM_FRAMES)) frames.shrink_to_fit();
    } catch (const std::bad_alloc&) {
        return SOUND_ERR_OUT_OF_MEMORY;
    }
    return SOUND_OK;
}

// The frames the sample budget has left.
int64_t budget_left(MixerSystem* m) {
    std::lock_guard<std::mutex> hold(m->lock);
    return SAMPLE_BUDGET - m->sample_frames;
}

// Keeps the stream's frames from index on and decodes more after them.
void refill(Channel& c, int64_t index) {
    int64_t end = c.first + c.count;
    int64_t keep_from = index < end ? index : end;
    int64_t keep = end - keep_from;
    std::memmove(c.window.data(), c.window.data() + 2 * (keep_from - c.first), size_t(keep) * 2 * sizeof(float));
    c.first = keep_from;
    c.count = keep;
    int64_t n = decoder_read(c.decoder, c.window.data() + 2 * keep, WINDOW_FRAMES - keep);
    c.count += n;
    if (n == 0) c.ended = true;
}

// Adds count frames of the channel, at its volume, to mix; frees the channel
// when its sound ends.
void mix_channel(Channel& c, float* mix, int count, int out_rate) {
    int64_t step = (int64_t(c.sound->rate) << FRACTION_BITS) / out_rate;
    float volume = c.volume;
    int f = 0;
    while (f < count) {
        int64_t index = c.position >> FRACTION_BITS;
        bool stream = c.decoder != nullptr;
        if (stream && !c.ended && index + 1 >= c.first + c.count) {
            refill(c, index);
            continue;
        }
        const float* base = stream ? c.window.data() : c.sound->frames.data();
        int64_t origin = stream ? c.first : 0;
        int64_t end = stream ? c.first + c.count : c.sound->length;
        if (index >= end) {
            c.active = false;
            return;
        }
        if (index + 1 == end) {  // the last frame has no successor: held
            const float* p = base + 2 * (index - origin);
            mix[2 * f] += volume * p[0];
            mix[2 * f + 1] += volume * p[1];
            c.position += step;
            ++f;
            continue;
        }
        // The run of frames whose two neighbours are both at hand.
        int64_t limit = (end - 1) << FRACTION_BITS;
        int64_t run = (limit - c.position + step - 1) / step;
        if (run > count - f) run = count - f;
        for (int64_t i = 0; i < run; ++i, ++f) {
            const float* p = base + 2 * ((c.position >> FRACTION_BITS) - origin);
            float t = float(c.position & FRACTION_MASK) * (1.0f / 4294967296.0f);
            mix[2 * f] += volume * (p[0] + (p[2] - p[0]) * t);
            mix[2 * f + 1] += volume * (p[1] + (p[3] - p[1]) * t);
            c.position += step;
        }
    }
}

// Clamped and rounded half away from zero (a library rounding call per sample
// costs more than the mixing of one channel).
int16_t to_sample(float value) {
    float x = value * 32767.0f;
    if (x != x) return 0;
    if (x >= 32767.0f) return 32767;
    if (x <= -32768.0f) return -32768;
    // Halves away from zero, each sign on its own side of the test.
    return int16_t(x >= 0 ? int(x + 0.5f) : -int(0.5f - x));  // NOLINT(bugprone-incorrect-roundings)
}

void pull_for_output(void* mixer, int16_t* frames, int count) {
    mixer_pull(static_cast<MixerSystem*>(mixer), frames, count);
}

// Opens the output on the first play of an audio mixer; the silent one when
// no device opens.
void start_output(MixerSystem* m) {
    std::lock_guard<std::mutex> starting(m->start_lock);
    {
        std::lock_guard<std::mutex> hold(m->lock);
        if (m->kind != MIXER_OUTPUT_AUDIO || m->state != OUTPUT_NOT_STARTED) return;
    }
    int rate = MIXER_PULLED_RATE;
    bool on_device = false;
    SoundOutput* output = output_open(pull_for_output, m, &rate, &on_device);
    if (output == nullptr) return;  // out of memory: tried again at the next play
    {
        std::lock_guard<std::mutex> hold(m->lock);
        m->output = output;
        m->rate = rate;
        m->state = on_device ? OUTPUT_DEVICE : OUTPUT_SILENT;
    }
    output_start(output);
}

}  // namespace

int mixer_create(MixerSystem** mixer) {
    if (mixer == nullptr) return SOUND_ERR_INVALID_ARGUMENT;
    *mixer = new (std::nothrow) MixerSystem;
    return *mixer ? SOUND_OK : SOUND_ERR_OUT_OF_MEMORY;
}

int mixer_init(MixerSystem* m, int channels, MixerOutputKind output) {
    if (m == nullptr || channels < 1 || channels > MAX_CHANNELS) return SOUND_ERR_INVALID_ARGUMENT;
    if (output != MIXER_OUTPUT_AUDIO && output != MIXER_OUTPUT_PULLED) return SOUND_ERR_INVALID_ARGUMENT;
    std::lock_guard<std::mutex> hold(m->lock);
    if (m->initialised) return SOUND_ERR_INVALID_ARGUMENT;
    try {
        m->channels.resize(size_t(channels));
        m->mix.resize(2 * CHUNK_FRAMES);
    } catch (const std::bad_alloc&) {
        return SOUND_ERR_OUT_OF_MEMORY;
    }
    m->kind = output;
    m->state = output == MIXER_OUTPUT_PULLED ? OUTPUT_PULLED : OUTPUT_NOT_STARTED;
    m->initialised = true;
    return SOUND_OK;
}

int mixer_release(MixerSystem* m) {
    if (m == nullptr) return SOUND_ERR_INVALID_ARGUMENT;
    SoundOutput* output;
    {
        std::lock_guard<std::mutex> hold(m->lock);
        output = m->output;
        m->output = nullptr;
    }
    output_close(output);  // outside the lock: a pull in progress needs it to finish
    for (Channel& c : m->channels) decoder_close(c.decoder);
    for (MixerSound* s : m->sounds) delete s;
    delete m;
    return SOUND_OK;
}

int mixer_output_state(MixerSystem* m, MixerOutputState* state, int* rate) {
    if (m == nullptr || state == nullptr || rate == nullptr) return SOUND_ERR_INVALID_ARGUMENT;
    std::lock_guard<std::mutex> hold(m->lock);
    if (!m->initialised) return SOUND_ERR_NOT_INITIALISED;
    *state = m->state;
    *rate = m->rate;
    return SOUND_OK;
}

int mixer_create_sound(MixerSystem* m, const char* path, SoundMode mode, MixerSound** sound) {
    if (sound == nullptr) return SOUND_ERR_INVALID_ARGUMENT;
    *sound = nullptr;
    if (m == nullptr || path == nullptr || (mode != SOUND_SAMPLE && mode != SOUND_STREAM)) {
        return SOUND_ERR_INVALID_ARGUMENT;
    }
    if (!is_initialised(m)) return SOUND_ERR_NOT_INITIALISED;
    SoundDecoder* decoder = nullptr;
    int result = decoder_open(path, &decoder);
    if (result != SOUND_OK) return result;
    MixerSound* s = new (std::nothrow) MixerSound;
    if (s == nullptr) result = SOUND_ERR_OUT_OF_MEMORY;
    if (result == SOUND_OK) {
        s->mode = mode;
        s->rate = decoder_rate(decoder);
        if (mode == SOUND_SAMPLE) {
            result = decode_whole(decoder, s->frames, budget_left(m));
            s->length = int64_t(s->frames.size() / 2);
        } else {
            s->length = decoder_length(decoder);
            if (s->length > LONGEST_SOUND) result = SOUND_ERR_TOO_LONG;
            try {
                s->path = path;
            } catch (const std::bad_alloc&) {
                result = SOUND_ERR_OUT_OF_MEMORY;
            }
        }
    }
    decoder_close(decoder);
    if (result == SOUND_OK) {
        std::lock_guard<std::mutex> hold(m->lock);
        // Another thread's sample may have taken the room since.
        int64_t held = mode == SOUND_SAMPLE ? s->length : 0;
        if (m->sample_frames + held > SAMPLE_BUDGET) result = SOUND_ERR_OVER_BUDGET;
        try {
            if (result == SOUND_OK) m->sounds.push_back(s);
        } catch (const std::bad_alloc&) {
            result = SOUND_ERR_OUT_OF_MEMORY;
        }
        if (result == SOUND_OK) m->sample_frames += held;
    }
    if (result != SOUND_OK) {
        delete s;
        return result;
    }
    *sound = s;
    return SOUND_OK;
}

int sound_length_ms(MixerSound* sound, uint32_t* length) {
    if (sound == nullptr || length == nullptr) return SOUND_ERR_INVALID_ARGUMENT;
    *length = uint32_t(sound->length * 1000 / sound->rate);
    return SOUND_OK;
}

int mixer_play_sound(MixerSystem* m, MixerSound* sound, bool paused, MixerChannel* channel) {
    if (channel != nullptr) *channel = MixerChannel{};
    if (m == nullptr || sound == nullptr) return SOUND_ERR_INVALID_ARGUMENT;
    {
        std::lock_guard<std::mutex> hold(m->lock);
        if (!m->initialised) return SOUND_ERR_NOT_INITIALISED;
        bool ours = false;
        for (MixerSound* s : m->sounds) ours = ours || s == sound;
        if (!ours) return SOUND_ERR_INVALID_ARGUMENT;
    }
    // The file is opened before the lock is taken, so a slow disk never holds up the output.
    SoundDecoder* decoder = nullptr;
    if (sound->mode == SOUND_STREAM) {
        int opened = decoder_open(sound->path.c_str(), &decoder);
        if (opened != SOUND_OK) return opened;
    }
    start_output(m);
    int result = SOUND_ERR_NO_FREE_CHANNEL;
    SoundDecoder* previous = nullptr;
    {
        std::lock_guard<std::mutex> hold(m->lock);
        for (size_t i = 0; i < m->channels.size(); ++i) {
            Channel& c = m->channels[i];
            if (c.active) continue;
            try {
                if (decoder != nullptr) c.window.resize(size_t(2 * WINDOW_FRAMES));
            } catch (const std::bad_alloc&) {
                result = SOUND_ERR_OUT_OF_MEMORY;
                break;
            }
            previous = c.decoder;
            c.decoder = decoder;
            decoder = nullptr;
            c.serial = c.serial + 1 == 0 ? 1 : c.serial + 1;
            c.active = true;
            c.paused = paused;
            c.volume = 1.0f;
            c.sound = sound;
            c.position = 0;
            c.first = c.count = 0;
            c.ended = false;
            if (channel != nullptr) *channel = MixerChannel{m, int32_t(i), c.serial};
            result = SOUND_OK;
            break;
        }
    }
    decoder_close(previous);  // the last play's stream on the reused channel
    decoder_close(decoder);   // not used: no channel was free
    return result;
}

int mixer_pull(MixerSystem* m, int16_t* frames, int count) {
    if (m == nullptr || count < 0 || (frames == nullptr && count > 0)) return SOUND_ERR_INVALID_ARGUMENT;
    std::lock_guard<std::mutex> hold(m->lock);
    if (!m->initialised) return SOUND_ERR_NOT_INITIALISED;
    while (count > 0) {
        int n = count < CHUNK_FRAMES ? count : CHUNK_FRAMES;
        float* mix = m->mix.data();
        std::memset(mix, 0, size_t(2 * n) * sizeof(float));
        for (Channel& c : m->channels) {
            if (c.active && !c.paused) mix_channel(c, mix, n, m->rate);
        }
        for (int i = 0; i < 2 * n; ++i) frames[i] = to_sample(mix[i]);
        frames += 2 * n;
        count -= n;
    }
    return SOUND_OK;
}

int channel_is_playing(MixerChannel channel, bool* playing) {
    if (playing == nullptr) return SOUND_ERR_INVALID_ARGUMENT;
    *playing = false;
    return with_channel(channel, [&](Channel&) {
        *playing = true;
        return int(SOUND_OK);
    });
}

int channel_get_position(MixerChannel channel, uint32_t* ms) {
    if (ms == nullptr) return SOUND_ERR_INVALID_ARGUMENT;
    *ms = 0;
    return with_channel(channel, [&](Channel& c) {
        *ms = uint32_t((c.position >> FRACTION_BITS) * 1000 / c.sound->rate);
        return int(SOUND_OK);
    });
}

int channel_set_position(MixerChannel channel, uint32_t ms) {
    return with_channel(channel, [&](Channel& c) {
        MixerSound* s = c.sound;
        if (int64_t(ms) > s->length * 1000 / s->rate) return int(SOUND_ERR_INVALID_POSITION);
        // Rounded up, so that the position reads back as the same milliseconds.
        int64_t frame = (int64_t(ms) * s->rate + 999) / 1000;
        if (frame > s->length) frame = s->length;
        if (c.decoder != nullptr) {
            if (decoder_seek(c.decoder, frame) != SOUND_OK) return int(SOUND_ERR_INVALID_POSITION);
            c.first = frame;
            c.count = 0;
            c.ended = false;
        }
        c.position = frame << FRACTION_BITS;
        return int(SOUND_OK);
    });
}

int channel_get_paused(MixerChannel channel, bool* paused) {
    if (paused == nullptr) return SOUND_ERR_INVALID_ARGUMENT;
    *paused = false;
    return with_channel(channel, [&](Channel& c) {
        *paused = c.paused;
        return int(SOUND_OK);
    });
}

int channel_set_paused(MixerChannel channel, bool paused) {
    return with_channel(channel, [&](Channel& c) {
        c.paused = paused;
        return int(SOUND_OK);
    });
}

int channel_get_volume(MixerChannel channel, float* volume) {
    if (volume == nullptr) return SOUND_ERR_INVALID_ARGUMENT;
    *volume = 0.0f;
    return with_channel(channel, [&](Channel& c) {
        *volume = c.volume;
        return int(SOUND_OK);
    });
}

int channel_set_volume(MixerChannel channel, float volume) {
    if (volume != volume) return SOUND_ERR_INVALID_ARGUMENT;
    return with_channel(channel, [&](Channel& c) {
        c.volume = volume < 0.0f ? 0.0f : volume > 1.0f ? 1.0f : volume;
        return int(SOUND_OK);
    });
}
