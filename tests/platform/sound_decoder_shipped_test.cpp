// The game's shipped sounds, read by the framework's decoder: each one short
// and at the game's level, and all of them small.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

TEST(ShippedSounds, AreShortAtTheGamesLevelAndSmall) {
    const fs::path folder = fs::path(GLACIBALL_SOURCE_DIR) / "Images" / "Sons";
    uintmax_t bytes = 0;
    int sounds = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string path = entry.path().string();
        bytes += entry.file_size();
        ++sounds;
        SoundDecoder* decoder = nullptr;
        ASSERT_EQ(decoder_open(path.c_str(), &decoder), SOUND_OK) << path;
        double seconds = double(decoder_length(decoder)) / decoder_rate(decoder);
        EXPECT_GE(seconds, 0.02) << path;
        EXPECT_LE(seconds, 2.0) << path;
        std::vector<float> frames(size_t(2 * decoder_length(decoder)));
        int64_t read = decoder_read(decoder, frames.data(), decoder_length(decoder));
        decoder_close(decoder);
        EXPECT_EQ(read, int64_t(frames.size() / 2)) << path;
        float peak = 0;
        for (float s : frames) peak = std::max(peak, std::fabs(s));
        // Loud enough to be heard, low enough that two at once do not clip.
        EXPECT_GE(peak, 0.3f) << path;
        EXPECT_LE(peak, 0.5f) << path;
    }
    EXPECT_EQ(sounds, 7);
    EXPECT_LT(bytes, 300u * 1024) << "all the sounds together";
}

}  // namespace
