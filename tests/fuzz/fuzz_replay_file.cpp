// Fuzzes the replay file reader on the input's bytes: it must stay inside
// them, and either refuse them with a reason, leaving the clip as it was, or
// give a clip that its own writer turns back into the very same bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "match/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ReplayClip clip;
    clip.count = -1;
    std::string why;
    if (!parse_replay(data, size, clip, why)) {
        if (why.empty() || clip.count != -1) std::abort();
        return 0;
    }
    if (clip.count < 1 || clip.count > REPLAY_RING_FRAMES) std::abort();
    std::string again = replay_bytes(clip);
    if (again.size() != size || std::memcmp(again.data(), data, size) != 0) std::abort();
    return 0;
}
