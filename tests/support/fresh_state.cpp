// fresh_state.cpp: puts the framework's global records back to their start.
#include "tests/support/fresh_state.h"

#include "frame/input.h"
#include "frame/system_state.h"
#include "media/image.h"
#include "platform/platform.h"

void reset_framework_state() {
    reset_keyboard_state();
    system_state.init_keyboard();
    mouse = MouseState{};
    mouse.raw_x = mouse.prev_x = -1;
    now_ms = 0;
    system_state.dt = 0;
    for (Image& slot : image_table) slot = Image{};
}
