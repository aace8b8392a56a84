// frame_set.cpp: the stills and numbered frames of a frame set.
#include "media/frame_set.h"

#include "frame/utils.h"
#include "media/image.h"

namespace {

void load_into(const std::string& path, uint32_t& texture) {
    int32_t width = 0, height = 0;  // not kept
    image_loader.load_texture(path, texture, width, height, true);
}

}  // namespace

void load_frame_set(FrameSet& frame_set, const std::string& first_path, const std::string& second_path,
                    const std::string& prefix, int32_t count) {
    // The table has room for 50 frames only.
    if (count < 0 || count > FRAME_SET_MAX_FRAMES)
        fatal_error(prefix + ": " + text_utils.int_to_text(count) + " frames asked for, 0 to " +
                    text_utils.int_to_text(FRAME_SET_MAX_FRAMES) + " allowed");
    load_into(first_path, frame_set.textures[0]);
    load_into(second_path, frame_set.textures[1]);
    for (int32_t i = 1; i <= count; ++i)
        load_into(prefix + text_utils.int_to_text(i) + ".bmp", frame_set.textures[i + 1]);
    frame_set.frame_total = count;
}
