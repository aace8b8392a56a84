// sound_example.cpp: the sound bank at work: a short beep played once, then a
// generated tone loaded as a stream, played as a segment and faded out.
// Audible on a machine with sound; without an audio device it runs silently
// and the positions it prints still move in real time.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "examples/tone_file.h"
#include "media/sound_bank.h"

namespace {

const int BEEP_SLOT = 1;
const int TONE_SLOT = 2;
const std::chrono::milliseconds FRAME(16);

void describe_output() {
    MixerOutputState state = OUTPUT_NOT_STARTED;
    int rate = 0;
    if (mixer_output_state(sound_bank.system, &state, &rate) != SOUND_OK) {
        std::printf("The sound mixer did not start.\n");
    } else if (state == OUTPUT_DEVICE) {
        std::printf("Playing on the audio device at %d Hz.\n", rate);
    } else {
        std::printf("No audio device: silent output at %d Hz, positions move in real time.\n", rate);
    }
}

// Runs frames of upkeep for the given time, printing the stream's state now and then.
void run_frames(int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    int frame = 0;
    while (std::chrono::steady_clock::now() < until) {
        sound_bank.update_sounds();
        if (frame++ % 15 == 0) {
            const SoundChannel& c = sound_bank.channels[TONE_SLOT];
            uint32_t position = 0;
            float volume = 0;
            bool paused = false;
            if (channel_get_position(c.channel, &position) != SOUND_OK ||
                channel_get_volume(c.channel, &volume) != SOUND_OK ||
                channel_get_paused(c.channel, &paused) != SOUND_OK)
                continue;
            std::printf("  position %5u ms  volume %.2f  %s\n", position, double(volume),
                        paused ? "paused" : "playing");
        }
        std::this_thread::sleep_for(FRAME);
    }
}

}  // namespace

int main() {
    std::filesystem::path folder = std::filesystem::temp_directory_path();
    std::string beep = (folder / "glaciball-beep.wav").string();
    std::string tone = (folder / "glaciball-tone.wav").string();
    if (!write_tone_file(beep, Tone{880, 150, 44100, 1, 0.4f}) ||
        !write_tone_file(tone, Tone{440, 6000, 44100, 2, 0.4f})) {
        std::printf("Cannot write the tone files in %s\n", folder.string().c_str());
        return 1;
    }

    sound_bank.load_sound(beep, BEEP_SLOT);
    sound_bank.play_sound(BEEP_SLOT);
    describe_output();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));

    std::printf("Stream loaded paused; segment 1000 to 5000 ms.\n");
    sound_bank.load_stream_paused(tone, TONE_SLOT);
    sound_bank.play_sound_segment(TONE_SLOT, 1000, 5000);
    run_frames(1500);
    std::printf("Fade out over 1500 ms.\n");
    sound_bank.fade_out_sound(TONE_SLOT, 1500);
    run_frames(2000);

    std::filesystem::remove(beep);
    std::filesystem::remove(tone);
    return 0;
}
