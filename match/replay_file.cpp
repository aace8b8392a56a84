// replay_file.cpp: the replay file's reader and writer, and where kept replays go.
#include "match/replay_file.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {

// Turns a goal's clip into the bytes of a replay file and back, and picks the folder and name for
// a kept one. Reading runs from read_replay_file, which loads the bytes, into parse_replay, which
// checks the header and hands each record to parse_frame. Writing runs from keep_goal_replay
// through write_replay_file to replay_bytes. Both directions share the little-endian helpers but
// spell out the layout separately, so the offsets in the parsers and the order of puts in
// replay_bytes must change together.
const char MAGIC[8] = {'G', 'L', 'A', 'C', 'I', 'R', 'P', 'L'};

uint32_t get_u32(const uint8_t* p) {
    // Each byte is widened before its shift: promoted to plain int, a top byte of 0x80 or more
    // would reach the sign bit. Working bytewise also makes alignment and the machine's byte order
    // irrelevant.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
int32_t get_i32(const uint8_t* p) { return int32_t(get_u32(p)); }
float get_f32(const uint8_t* p) {
    uint32_t bits = get_u32(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
uint16_t get_u16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

void put_u32(std::string& out, uint32_t v) {
    // Low byte first, the mirror of get_u32: 112 goes out as 70 00 00 00 in hex.
    for (int shift = 0; shift < 32; shift += 8) out += char((v >> shift) & 0xFF);
}
void put_f32(std::string& out, float v) {
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    put_u32(out, bits);
}
void put_u16(std::string& out, uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
}

bool coordinate(float v) { return std::isfinite(v) && std::fabs(v) <= REPLAY_MOST_COORDINATE; }
// Tested against both ends rather than through an absolute value, which the lowest int32_t does
// not have.
bool coordinate(int32_t v) { return v >= -int32_t(REPLAY_MOST_COORDINATE) && v <= int32_t(REPLAY_MOST_COORDINATE); }

// One record into f; why names what is wrong with it.
bool parse_frame(const uint8_t* p, ReplayFrame& f, std::string& why) {
    f.dt = get_f32(p);
    f.ball_x = get_f32(p + 4);
    f.ball_y = get_f32(p + 8);
    // With 12 players the x table fills bytes 12 to 59 and the y table 60 to 107, which puts the
    // two 16-bit fields at 108 and 110.
    for (int i = 0; i < REPLAY_PLAYERS; ++i) {
        f.x[i] = get_i32(p + 12 + 4 * i);
        f.y[i] = get_i32(p + 12 + 4 * (REPLAY_PLAYERS + i));
    }
    f.under_pointer = get_u16(p + 108);
    // The cast restores the sign, so stored bytes FF FF become -1 and fail the range test below.
    f.selected = int16_t(get_u16(p + 110));
    // Written as a negated acceptance so that a NaN, for which both comparisons are false, is
    // refused too.
    if (!(f.dt > 0 && f.dt <= 0.1f)) {
        why = "its time step is not above 0 and at most 0.1 s";
        return false;
    }
    bool placed = coordinate(f.ball_x) && coordinate(f.ball_y);
    for (int i = 0; i < REPLAY_PLAYERS; ++i) placed = placed && coordinate(f.x[i]) && coordinate(f.y[i]);
    if (!placed) {
        why = "a position lies off any pitch";
        return false;
    }
    // 1u << 12 is 4096: a mask up to 4095 has bits for ids 0 to 11 only.
    if (f.under_pointer >= 1u << REPLAY_PLAYERS || f.selected < 0 || f.selected >= TEAM_SIZE) {
        why = "it names a player who is not there";
        return false;
    }
    return true;
}

std::string number(size_t n) { return std::to_string(n); }

}  // namespace

bool parse_replay(const uint8_t* data, size_t size, ReplayClip& clip, std::string& why) {
    if (size == 0) {
        why = "is empty";
        return false;
    }
    // The size is tested first, so memcmp runs only when a whole header is there. The message then
    // tells two cases apart: 20 bytes that begin with the magic are a replay cut short, while 5
    // bytes of anything are no replay.
    if (size < REPLAY_HEADER_BYTES || std::memcmp(data, MAGIC, sizeof MAGIC) != 0) {
        why = size < sizeof MAGIC || std::memcmp(data, MAGIC, sizeof MAGIC) != 0 ? "is not a Glaciball replay"
                                                                                 : "is cut short in its header";
        return false;
    }
    uint32_t version = get_u32(data + 8);
    if (version != REPLAY_FILE_VERSION) {
        why = "is a replay of version " + number(version) + ", not " + number(REPLAY_FILE_VERSION);
        return false;
    }
    uint32_t record = get_u32(data + 12);
    if (record != REPLAY_RECORD_BYTES) {
        why = "has frame records of " + number(record) + " bytes, not " + number(REPLAY_RECORD_BYTES);
        return false;
    }
    uint32_t count = get_u32(data + 16);
    // This bound must come before the loop below, as count decides how many entries of the fixed
    // frames array are filled.
    if (count == 0 || count > uint32_t(REPLAY_RING_FRAMES)) {
        why = "holds " + number(count) + " frames, not 1 to " + number(REPLAY_RING_FRAMES);
        return false;
    }
    // 240 frames need 32 + 240 x 112 = 26912 bytes. Demanding the exact size keeps every record
    // read below inside data.
    size_t expected = REPLAY_HEADER_BYTES + size_t(count) * REPLAY_RECORD_BYTES;
    if (size != expected) {
        why = (size < expected ? "is cut short: " : "runs on past its frames: ") + number(size) + " bytes, not " +
              number(expected);
        return false;
    }
    int32_t phase = get_i32(data + 20), left = get_i32(data + 24), right = get_i32(data + 28);
    if ((phase != 3 && phase != 4) || left < 0 || right < 0) {
        why = "has no goal and score of a match";
        return false;
    }
    // Checked whole before the clip changes.
    static ReplayFrame frames[REPLAY_RING_FRAMES];
    for (uint32_t i = 0; i < count; ++i) {
        std::string what;
        if (!parse_frame(data + REPLAY_HEADER_BYTES + size_t(i) * REPLAY_RECORD_BYTES, frames[i], what)) {
            why = "frame " + number(i + 1) + ": " + what;
            return false;
        }
    }
    // Nothing can fail from here on, which is how a refused file leaves the clip as it was.
    // Entries past count keep their old contents.
    clip.count = int32_t(count);
    clip.goal_phase = phase;
    clip.left_goals = left;
    clip.right_goals = right;
    std::memcpy(clip.frames, frames, sizeof(ReplayFrame) * count);
    return true;
}

bool read_replay_file(const std::string& path, ReplayClip& clip, std::string& why) {
    std::error_code error;
    // On Linux a folder can be opened for reading and only the read fails, so it is caught here
    // for a clearer message.
    if (std::filesystem::is_directory(path, error)) {
        why = "is a folder";
        return false;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    // One byte more than the largest replay tells a larger file without reading it all.
    static uint8_t bytes[REPLAY_MOST_FILE_BYTES + 1];
    size_t size = std::fread(bytes, 1, sizeof bytes, f);
    // Asked before fclose, after which the stream may not be used. A short count alone is no
    // error, since most replays end before the buffer is full.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        why = "cannot be read";
        return false;
    }
    if (size > REPLAY_MOST_FILE_BYTES) {
        why = "is larger than any replay (" + number(REPLAY_MOST_FILE_BYTES) + " bytes)";
        return false;
    }
    return parse_replay(bytes, size, clip, why);
}

std::string replay_bytes(const ReplayClip& clip) {
    std::string out(MAGIC, sizeof MAGIC);
    put_u32(out, REPLAY_FILE_VERSION);
    put_u32(out, REPLAY_RECORD_BYTES);
    put_u32(out, uint32_t(clip.count));
    put_u32(out, uint32_t(clip.goal_phase));
    put_u32(out, uint32_t(clip.left_goals));
    put_u32(out, uint32_t(clip.right_goals));
    // Field by field in the order parse_frame reads: 12 bytes of floats, 96 of positions and 4 of
    // 16-bit fields make the 112 of a record.
    for (int32_t i = 0; i < clip.count; ++i) {
        const ReplayFrame& f = clip.frames[i];
        put_f32(out, f.dt);
        put_f32(out, f.ball_x);
        put_f32(out, f.ball_y);
        for (int32_t v : f.x) put_u32(out, uint32_t(v));
        for (int32_t v : f.y) put_u32(out, uint32_t(v));
        put_u16(out, f.under_pointer);
        put_u16(out, uint16_t(f.selected));
    }
    return out;
}

bool write_replay_file(const std::string& path, const ReplayClip& clip, std::string& why) {
    std::string bytes = replay_bytes(clip);
    // Beside the target, so the rename stays within one file system and path never shows a
    // half-written replay.
    std::string part = path + ".new";
    FILE* f = std::fopen(part.c_str(), "wb");
    if (f == nullptr) {
        why = std::strerror(errno);
        return false;
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose stands first so that it runs even after a failed write; it also flushes, so a full
    // disk may show only here.
    written = std::fclose(f) == 0 && written;
    std::error_code error;
    if (written) std::filesystem::rename(part, path, error);
    if (!written || error) {
        // The message is taken before the remove, which reuses error and would overwrite the
        // rename's reason.
        why = written ? error.message() : "cannot be written";
        std::filesystem::remove(part, error);
        return false;
    }
    return true;
}

std::string replay_folder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // Only an absolute path counts; an unset, empty or relative value falls through to HOME, then
    // to "".
    if (data != nullptr && data[0] == '/') return std::string(data) + "/glaciball/replays";
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.local/share/glaciball/replays";
    return "";
}

std::string keep_goal_replay() {
    if (goal_clip.count == 0) {
        std::fputs("glaciball: no goal yet: no replay to keep\n", stderr);
        return "";
    }
    std::string folder = replay_folder();
    if (folder.empty()) {
        std::fputs("glaciball: neither XDG_DATA_HOME nor HOME names a folder: the replay is not kept\n", stderr);
        return "";
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // error is tested, not the return value, which is also false when the folder already exists.
    if (error) {
        std::fprintf(stderr, "glaciball: %s: %s: the replay is not kept\n", folder.c_str(), error.message().c_str());
        return "";
    }
    std::time_t now = std::time(nullptr);
    std::tm local = {};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "but-%Y%m%d-%H%M%S", &local);
    // A second replay kept within the same second gets the next free number.
    std::string path = folder + "/" + stamp + ".replay";
    // Names run but-...-2, but-...-3 and so on. If exists itself fails it returns false, which
    // ends the search and leaves the write to report the trouble.
    for (int n = 2; std::filesystem::exists(path, error) && n < 1000; ++n)
        path = folder + "/" + stamp + "-" + std::to_string(n) + ".replay";
    std::string why;
    if (!write_replay_file(path, goal_clip, why)) {
        std::fprintf(stderr, "glaciball: %s: %s: the replay is not kept\n", path.c_str(), why.c_str());
        return "";
    }
    std::printf("glaciball: replay kept in %s\n", path.c_str());
    // Output to a pipe or file is buffered, so without the flush the line could appear much later.
    std::fflush(stdout);
    return path;
}
