// The replay file: written and read back identical, through a new file
// renamed over the old one; kept replays go to $XDG_DATA_HOME/glaciball/replays;
// damaged and foreign files are refused, named with why, the clip untouched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "frame/utils.h"
#include "match/replay_file.h"
#include "tests/support/replay_clips.h"
#include "tests/support/temp_dir.h"

namespace {

// A clip of n frames with a different value in every field.
ReplayClip sample_clip(int32_t n) {
    // Each value must also pass the reader's checks, or the round trips below fail: dt runs from
    // 0.016 to 0.0166 s, under the 0.1 s limit.
    return made_up_clip(n, [](ReplayFrame& f, int32_t i) {
        f.dt = 0.016f + 0.0001f * float(i % 7);
        f.ball_x = 512.25f + float(i);
        f.ball_y = -3.5f + float(i);
        for (int p = 0; p < REPLAY_PLAYERS; ++p) {
            f.x[p] = 40 * p + i;
            f.y[p] = 700 - 30 * p - i;
        }
        f.under_pointer = uint16_t(i % 4096);
        f.selected = int16_t(i % TEAM_SIZE);
    });
}

// The counts are compared first, so memcmp covers only frames both clips hold; slots past count
// may differ. Floats are compared by their bits, so 0 and -0 differ.
bool same(const ReplayClip& a, const ReplayClip& b) {
    return a.count == b.count && a.goal_phase == b.goal_phase && a.left_goals == b.left_goals &&
           a.right_goals == b.right_goals &&
           std::memcmp(a.frames, b.frames, sizeof(ReplayFrame) * size_t(a.count)) == 0;
}

// Overwrites four bytes in place, lowest byte first; the string must already reach to at + 4.
// 0x80000000 at 28 leaves 0, 0, 0, 0x80 in bytes 28 to 31.
void put_u32(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char(v >> (8 * i));
}
// Plants the float's bits as they are, so a NaN can be put in too.
void put_f32(std::string& bytes, size_t at, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    put_u32(bytes, at, bits);
}

TEST(ReplayFile, WrittenAndReadBackIdentical) {
    TempDir dir;
    for (int32_t n : {1, 200, REPLAY_RING_FRAMES}) {
        SCOPED_TRACE(n);
        ReplayClip clip = sample_clip(n);
        std::string path = dir.file("goal.replay"), why;
        ASSERT_TRUE(write_replay_file(path, clip, why)) << why;
        EXPECT_EQ(file_utils.file_size(path), int32_t(REPLAY_HEADER_BYTES + uint32_t(n) * REPLAY_RECORD_BYTES));
        EXPECT_EQ(dir.read("goal.replay.new"), "") << "the new file was renamed";
        ReplayClip read = {};
        ASSERT_TRUE(read_replay_file(path, read, why)) << why;
        EXPECT_TRUE(same(read, clip));
        // Encoding the clip just read must give the file's bytes again, which covers the header as
        // well.
        EXPECT_EQ(dir.read("goal.replay"), replay_bytes(read));
    }
    // The form's fixed places, as documented.
    std::string bytes = replay_bytes(sample_clip(1));
    EXPECT_EQ(bytes.substr(0, 8), "GLACIRPL");
    // These are 32-bit numbers, lowest byte first, so a value below 128 shows whole in its first
    // byte: version, record size, frame count and goal phase.
    EXPECT_EQ(bytes[8], 1);
    EXPECT_EQ(bytes[12], 112);
    EXPECT_EQ(bytes[16], 1);
    EXPECT_EQ(bytes[20], 4);
}

TEST(ReplayFile, KeptInTheDataFolderMadeAsNeeded) {
    TempDir dir;
    // The folder does not exist yet, so keeping a replay has to make the whole chain.
    setenv("XDG_DATA_HOME", dir.file("deep/data").c_str(), 1);
    EXPECT_EQ(replay_folder(), dir.file("deep/data/glaciball/replays"));
    // goal_clip is a global: emptied here to stand for no goal, and again at the end for later
    // tests.
    goal_clip.count = 0;
    EXPECT_EQ(keep_goal_replay(), "") << "no goal yet";
    goal_clip = sample_clip(50);
    std::string first = keep_goal_replay(), second = keep_goal_replay();
    ASSERT_NE(first, "");
    ASSERT_NE(second, "");
    EXPECT_NE(first, second) << "a second replay in the same second has a name of its own";
    EXPECT_EQ(first.rfind(dir.file("deep/data/glaciball/replays/but-"), 0), 0u) << first;
    ReplayClip read = {};
    std::string why;
    ASSERT_TRUE(read_replay_file(second, read, why)) << why;
    EXPECT_TRUE(same(read, goal_clip));
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Copied, because the setenv below may overwrite or free the text getenv pointed to.
    std::string saved_home = home != nullptr ? home : "";
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(replay_folder(), "/home/someone/.local/share/glaciball/replays");
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(replay_folder(), "/home/someone/.local/share/glaciball/replays") << "only a whole path counts";
    unsetenv("XDG_DATA_HOME");
    if (home != nullptr) setenv("HOME", saved_home.c_str(), 1);
    goal_clip.count = 0;
}

TEST(ReplayFile, DamagedOrForeignFilesAreRefused) {
    const std::string good = replay_bytes(sample_clip(3));
    // A const set from a constant, so the lambdas in the table can use it without a capture; with
    // one they would not convert to the function pointer that changed takes.
    const size_t frame0 = REPLAY_HEADER_BYTES;
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    auto changed = [&good](void (*change)(std::string&)) {
        std::string bytes = good;
        change(bytes);
        return bytes;
    };
    // The rows made from good spoil one thing in a file of 32 + 3 * 112 = 368 bytes, and the text
    // shows which check answers first. "GL" is foreign, not cut short, so the opening mark is
    // judged before the length; a record size of 100 or a count of 0xFFFFFFFF is named itself, not
    // as a wrong length. Frames are reported from 1, so frame0 + 112 is frame 2. In a record the
    // time step is at 0, the ball from 4, the players from 12, the pointer's bits at 108, the
    // selected player at 110.
    const std::vector<Case> cases = {
        {"empty", "", "is empty"},
        {"foreign", "GIF89a, no replay at all, but long enough for a header", "is not a Glaciball replay"},
        {"short foreign", "GL", "is not a Glaciball replay"},
        {"header cut", good.substr(0, 20), "is cut short in its header"},
        {"frames cut", good.substr(0, good.size() - 1), "is cut short: 367 bytes, not 368"},
        {"no frame records", good.substr(0, frame0), "is cut short: 32 bytes, not 368"},
        {"bytes after the frames", good + "x", "runs on past its frames: 369 bytes, not 368"},
        {"wrong version", changed([](std::string& b) { put_u32(b, 8, 2); }), "is a replay of version 2, not 1"},
        {"wrong record size", changed([](std::string& b) { put_u32(b, 12, 100); }),
         "has frame records of 100 bytes, not 112"},
        {"no frames", changed([](std::string& b) { put_u32(b, 16, 0); }), "holds 0 frames, not 1 to 1024"},
        {"huge frame count", changed([](std::string& b) { put_u32(b, 16, 0xFFFFFFFF); }),
         "holds 4294967295 frames, not 1 to 1024"},
        {"no goal", changed([](std::string& b) { put_u32(b, 20, 1); }), "has no goal and score of a match"},
        {"negative score", changed([](std::string& b) { put_u32(b, 28, 0x80000000); }),
         "has no goal and score of a match"},
        {"zero time step", changed([](std::string& b) { put_f32(b, frame0, 0); }),
         "frame 1: its time step is not above 0 and at most 0.1 s"},
        {"long time step", changed([](std::string& b) { put_f32(b, frame0 + 112, 0.5f); }),
         "frame 2: its time step is not above 0 and at most 0.1 s"},
        {"ball nowhere", changed([](std::string& b) { put_f32(b, frame0 + 4, std::nanf("")); }),
         "frame 1: a position lies off any pitch"},
        {"player far off", changed([](std::string& b) { put_u32(b, frame0 + 2 * 112 + 12, 2000000); }),
         "frame 3: a position lies off any pitch"},
        {"no such selected player", changed([](std::string& b) { b[frame0 + 110] = 6; }),
         "frame 1: it names a player who is not there"},
        {"no such player under the pointer", changed([](std::string& b) { b[frame0 + 109] = 0x10; }),
         "frame 1: it names a player who is not there"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with a valid frame in it, so a refused parse that had already written something
        // would show.
        ReplayClip clip = sample_clip(1);
        const ReplayClip before = clip;
        std::string why;
        EXPECT_FALSE(parse_replay(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), clip, why));
        EXPECT_EQ(why, c.why);
        EXPECT_TRUE(same(clip, before)) << "the clip is untouched";
        dir.write("bad.replay", c.bytes);
        // Emptied so that the reason left by parse_replay cannot pass for one from
        // read_replay_file.
        why.clear();
        EXPECT_FALSE(read_replay_file(dir.file("bad.replay"), clip, why));
        EXPECT_EQ(why, c.why);
    }
    // What is not a readable file at all, and a file larger than any replay (not read whole).
    ReplayClip clip = {};
    std::string why;
    EXPECT_FALSE(read_replay_file(dir.file("missing.replay"), clip, why));
    EXPECT_EQ(why, "No such file or directory");
    EXPECT_FALSE(read_replay_file(dir.path, clip, why));
    EXPECT_EQ(why, "is a folder");
    // 368 + 114720 = 115088 bytes behind a valid header: the size limit must answer before the
    // check that would say the file runs on past its frames.
    dir.write("huge.replay", good + std::string(REPLAY_MOST_FILE_BYTES, 'x'));
    EXPECT_FALSE(read_replay_file(dir.file("huge.replay"), clip, why));
    EXPECT_EQ(why, "is larger than any replay (114720 bytes)");
    EXPECT_EQ(clip.count, 0);
}

TEST(ReplayFile, WritingWhereNoFileCanBeMadeSaysWhy) {
    TempDir dir;
    std::string why;
    // Unlike keep_goal_replay, write_replay_file makes no folders, so the system's own message
    // comes back.
    EXPECT_FALSE(write_replay_file(dir.file("no/such/folder/goal.replay"), sample_clip(2), why));
    EXPECT_EQ(why, "No such file or directory");
}

}  // namespace
