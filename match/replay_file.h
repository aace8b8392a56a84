// replay_file.h: a kept goal replay as a file of its own.
//
// The form, all numbers little-endian:
//   offset 0   8 bytes   "GLACIRPL"
//          8   u32       version, REPLAY_FILE_VERSION
//         12   u32       bytes of a frame record, REPLAY_RECORD_BYTES (112)
//         16   u32       frame count, 1 to REPLAY_RING_FRAMES
//         20   i32       goal phase: 3 (left goal mouth) or 4 (right)
//         24   i32, i32  the score after the goal: left, right (0 or more)
//         32   the frame records, one after another, then nothing:
//              f32 dt (seconds, above 0, at most 0.1), f32 ball x, f32 ball y,
//              i32 x[12], i32 y[12] (by player id), u16 players under the
//              pointer (bit id, ids 0-11), i16 selected player (0-5).
// Positions lie within REPLAY_MOST_COORDINATE of the origin.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "match/replay_record.h"

const uint32_t REPLAY_FILE_VERSION = 1;
const uint32_t REPLAY_HEADER_BYTES = 32;
const uint32_t REPLAY_RECORD_BYTES = 112;
const size_t REPLAY_MOST_FILE_BYTES = REPLAY_HEADER_BYTES + size_t(REPLAY_RING_FRAMES) * REPLAY_RECORD_BYTES;
const float REPLAY_MOST_COORDINATE = 100000;

// The clip from the bytes of a file; false with why ("is empty", "is not a
// Glaciball replay", ...) when they are not one, the clip then unchanged.
bool parse_replay(const uint8_t* data, size_t size, ReplayClip& clip, std::string& why);
// The clip from the file; false with why (as parse_replay, or why it cannot be read).
bool read_replay_file(const std::string& path, ReplayClip& clip, std::string& why);
// The clip in the file's form.
std::string replay_bytes(const ReplayClip& clip);
// Writes the clip to path through a new file renamed over it; false with why.
bool write_replay_file(const std::string& path, const ReplayClip& clip, std::string& why);
// $XDG_DATA_HOME/glaciball/replays (~/.local/share/glaciball/replays by default); "" when neither is known.
std::string replay_folder();
// Writes goal_clip into a new file of replay_folder (made as needed), named
// for the time; its path, or "" (with a line on standard error) when there is
// no goal yet or it cannot be written.
std::string keep_goal_replay();
