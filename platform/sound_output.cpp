// sound_output.cpp: mixed frames to the audio device through SDL's callback,
// or, when no device opens, to a thread that pulls them in real time and
// drops them, so that positions still move as they would with sound.
#include "platform/sound_output.h"
#include "platform/sound_mixer.h"

#include <SDL/SDL.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

struct SoundOutput {
    OutputPull pull;
    void* user;
    int rate;
    bool on_device;
    bool quit_audio;  // SDL's audio was started here and is stopped on close
    // The silent output.
    std::thread thread;
    std::mutex lock;
    std::condition_variable wake;
    bool started = false;
    bool stopping = false;
    std::vector<int16_t> scratch;
};

namespace {

const int DEVICE_RATE = 44100;
const int DEVICE_BUFFER_FRAMES = 1024;  // about 23 ms at 44.1 kHz
const int SILENT_CHUNK_FRAMES = 1024;
const std::chrono::milliseconds SILENT_PERIOD(10);

// SDL 1.2 has one audio device per process.
std::mutex device_lock;
bool device_taken = false;

void device_callback(void* user, Uint8* stream, int length) {
    SoundOutput* o = static_cast<SoundOutput*>(user);
    o->pull(o->user, reinterpret_cast<int16_t*>(stream), length / 4);
}

bool open_device(SoundOutput* o) {
    std::lock_guard<std::mutex> hold(device_lock);
    if (device_taken) return false;
    bool was_started = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    if (!was_started && SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
    SDL_AudioSpec wanted = {};
    wanted.freq = DEVICE_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = DEVICE_BUFFER_FRAMES;
    wanted.callback = device_callback;
    wanted.userdata = o;
    SDL_AudioSpec got = {};
    bool opened = SDL_OpenAudio(&wanted, &got) == 0;
    if (opened && (got.format != AUDIO_S16SYS || got.channels != 2)) {
        // Keep the device's rate (the mixer resamples) and let SDL convert the sample format.
        SDL_CloseAudio();
        wanted.freq = got.freq;
        opened = SDL_OpenAudio(&wanted, nullptr) == 0;
    }
    if (!opened) {
        if (!was_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    o->rate = got.freq;
    o->quit_audio = !was_started;
    device_taken = true;
    return true;
}

void close_device(SoundOutput* o) {
    std::lock_guard<std::mutex> hold(device_lock);
    SDL_CloseAudio();
    if (o->quit_audio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device_taken = false;
}

// Pulls as many frames as real time has consumed since the start, every period.
void run_silent(SoundOutput* o) {
    std::unique_lock<std::mutex> hold(o->lock);
    o->wake.wait(hold, [o] { return o->started || o->stopping; });
    auto start = std::chrono::steady_clock::now();
    int64_t done = 0;
    while (!o->stopping) {
        hold.unlock();
        auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        int64_t due = int64_t(elapsed.count()) * o->rate / 1000000;
        while (done < due) {
            int n = due - done < SILENT_CHUNK_FRAMES ? int(due - done) : SILENT_CHUNK_FRAMES;
            o->pull(o->user, o->scratch.data(), n);
            done += n;
        }
        hold.lock();
        o->wake.wait_for(hold, SILENT_PERIOD, [o] { return o->stopping; });
    }
}

}  // namespace

SoundOutput* output_open(OutputPull pull, void* user, int* rate, bool* on_device) {
    SoundOutput* o = new (std::nothrow) SoundOutput;
    if (o == nullptr) return nullptr;
    o->pull = pull;
    o->user = user;
    o->rate = MIXER_PULLED_RATE;
    o->quit_audio = false;
    o->on_device = open_device(o);
    if (!o->on_device) {
        try {
            o->scratch.resize(2 * SILENT_CHUNK_FRAMES);
            o->thread = std::thread(run_silent, o);
        } catch (const std::exception&) {  // out of memory, or no thread to be had
            delete o;
            return nullptr;
        }
    }
    *rate = o->rate;
    *on_device = o->on_device;
    return o;
}

void output_start(SoundOutput* o) {
    if (o->on_device) {
        SDL_PauseAudio(0);
        return;
    }
    std::lock_guard<std::mutex> hold(o->lock);
    o->started = true;
    o->wake.notify_one();
}

void output_close(SoundOutput* o) {
    if (o == nullptr) return;
    if (o->on_device) {
        close_device(o);
    } else {
        {
            std::lock_guard<std::mutex> hold(o->lock);
            o->stopping = true;
            o->wake.notify_one();
        }
        o->thread.join();
    }
    delete o;
}
