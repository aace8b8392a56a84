/// @file
/// frame_set.h: two still pictures and a run of numbered animation frames,
/// loaded into one record of texture names. Load once after the window opens:
///   load_frame_set(walker, "Anim/stand.bmp", "Anim/jump.bmp", "Anim/walk", 3);
/// Errors: a missing or damaged file ends the program through fatal_error
/// (frame/utils.h): status 1, the message naming the file, ERROR.txt.
#pragma once
#include <cstdint>
#include <string>

const int FRAME_SET_TEXTURES = 52;
const int FRAME_SET_MAX_FRAMES = FRAME_SET_TEXTURES - 2;  ///< the room left after the two stills

struct FrameSet {
    /// 0: first still, 1: second still, 2 to frame_total + 1: frames 1 to frame_total.
    uint32_t textures[FRAME_SET_TEXTURES];
    int32_t frame_total;  ///< frames loaded, at most FRAME_SET_MAX_FRAMES
};

/// Loads the two stills, then prefix + "1.bmp" ... prefix + count + ".bmp",
/// every file with black transparent in BMP files, and sets frame_total = count.
/// A count outside 0-50 ends through fatal_error naming the prefix, before any
/// load; a missing file ends with its path.
void load_frame_set(FrameSet& frame_set, const std::string& first_path, const std::string& second_path,
                    const std::string& prefix, int32_t count);
