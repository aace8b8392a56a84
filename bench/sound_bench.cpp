// The sound mixer's cost per second of audio by number of playing channels,
// the loading of the game's seven sounds (time and heap kept), and the sound
// bank's per-frame upkeep over its empty slots.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <string>
#include <vector>

#include "examples/tone_file.h"
#include "media/sound_bank.h"

namespace {

// A 2-second 48 kHz stereo tone, so that every output frame is interpolated.
const std::string& tone_path() {
    static const std::string path = [] {
        std::string p = (std::filesystem::temp_directory_path() / "glaciball-bench-tone.wav").string();
        write_tone_file(p, Tone{440, 2000, 48000, 2, 0.1f});
        return p;
    }();
    return path;
}

// range(0): playing channels; range(1): 0 sample, 1 stream.
void BM_MixOneSecond(benchmark::State& state) {
    int channels = int(state.range(0));
    SoundMode mode = state.range(1) ? SOUND_STREAM : SOUND_SAMPLE;
    MixerSystem* mixer = nullptr;
    MixerSound* sound = nullptr;
    if (mixer_create(&mixer) != SOUND_OK || mixer_init(mixer, channels, MIXER_OUTPUT_PULLED) != SOUND_OK ||
        mixer_create_sound(mixer, tone_path().c_str(), mode, &sound) != SOUND_OK) {
        state.SkipWithError("cannot make the mixer or load the tone");
        return;
    }
    std::vector<MixerChannel> playing(static_cast<size_t>(channels));
    for (MixerChannel& c : playing) mixer_play_sound(mixer, sound, false, &c);
    std::vector<int16_t> out(2 * MIXER_PULLED_RATE);
    for (auto _ : state) {
        state.PauseTiming();
        for (MixerChannel& c : playing) channel_set_position(c, 0);
        state.ResumeTiming();
        mixer_pull(mixer, out.data(), MIXER_PULLED_RATE);
        benchmark::DoNotOptimize(out.data());
    }
    mixer_release(mixer);
    state.SetLabel(mode == SOUND_STREAM ? "stream" : "sample");
}
BENCHMARK(BM_MixOneSecond)->ArgsProduct({{1, 32, 500}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

// The game's seven sounds decoded whole into a new mixer: the time, and the
// heap they keep (counter held_kb).
void BM_LoadGameSounds(benchmark::State& state) {
    const char* names[] = {"Frappe", "Rebond", "Sifflet", "Joie", "Deception", "Tic", "Valider"};
    double held_kb = 0;
    for (auto _ : state) {
        MixerSystem* mixer = nullptr;
        if (mixer_create(&mixer) != SOUND_OK || mixer_init(mixer, 32, MIXER_OUTPUT_PULLED) != SOUND_OK) {
            state.SkipWithError("cannot make the mixer");
            return;
        }
        size_t before = mallinfo2().uordblks;
        for (const char* name : names) {
            std::string path = std::string(GLACIBALL_SOURCE_DIR) + "/Images/Sons/" + name + ".wav";
            MixerSound* sound = nullptr;
            if (mixer_create_sound(mixer, path.c_str(), SOUND_SAMPLE, &sound) != SOUND_OK) {
                state.SkipWithError(("cannot load " + path).c_str());
                mixer_release(mixer);
                return;
            }
        }
        held_kb = double(mallinfo2().uordblks - before) / 1024;
        mixer_release(mixer);
    }
    state.counters["held_kb"] = held_kb;
}
BENCHMARK(BM_LoadGameSounds)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UpkeepOverEmptySlots(benchmark::State& state) {
    for (auto _ : state) {
        sound_bank.update_sounds();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpkeepOverEmptySlots);

}  // namespace

BENCHMARK_MAIN();
