// input.cpp: keyboard counters, mouse state and the input start-up.
#include "frame/input.h"

#include "frame/canvas.h"
#include "frame/system_state.h"
#include "frame/utils.h"
#include "frame/window.h"
#include "platform/keyboard_snapshot.h"
#include "platform/screen_metrics.h"
#include "platform/x11_window.h"

int32_t key_counters[256];
std::string typed_text;
MouseState mouse;

namespace {

// Starts the clock, the keyboard and the mouse before the program's entry runs.
struct InputStart {
    InputStart() { init_input(); }
} input_start;

const float TUNING_STEP = 0.005f;

}  // namespace

void init_input() {
    system_state.tuning_1 = 1.0f;
    system_state.tuning_2 = 1.0f;
    system_state.init_frame_clock();
    system_state.init_keyboard();
    read_desktop_size(native_window.screen_width, native_window.screen_height);
    native_window.saved_width = 300;
    mouse.raw_x = -1;
    mouse.prev_x = -1;
    mouse.left_down = mouse.right_down = mouse.middle_down = 0;
    mouse.wheel = 0;
    mouse.update_mouse();
}

void SystemState::init_keyboard() {
    set_bytes(key_counters, 1024, 0);
    set_bytes(key_counts, 1024, 0);
    read_keyboard_state(key_bytes);
    for (int k = 0; k < 256; ++k) prev_key_bytes[k] = key_bytes[k];
    take_typed_text(typed_text);
    typed_text.clear();  // what was typed before the start is not this frame's
}

void SystemState::update_keyboard() {
    read_keyboard_state(key_bytes);
    take_typed_text(typed_text);
    for (int k = 0; k < 256; ++k) {
        key_counters[k] = next_key_count(key_counters[k], prev_key_bytes[k], key_bytes[k]);
        key_counts[k] = next_key_count(key_counts[k], prev_key_bytes[k], key_bytes[k]);
        prev_key_bytes[k] = key_bytes[k];
    }
    if (key_counters[keys::PAGE_UP] > 0) tuning_1 += TUNING_STEP;
    if (key_counters[keys::PAGE_DOWN] > 0) tuning_1 -= TUNING_STEP;
    if (key_counters[keys::HOME] > 0) tuning_2 += TUNING_STEP;
    if (key_counters[keys::END] > 0) tuning_2 -= TUNING_STEP;
}

int32_t next_key_count(int32_t count, uint8_t prev_byte, uint8_t byte) {
    if (byte & 0x80) return count + 1;
    // A previous byte with bit 7 set reads negative, so a release never
    // counts as a tap; only a toggle change between frames does.
    int d = int(int8_t(prev_byte)) - (byte & 1);
    if (d < 0) d = -d;
    return d == 1 ? 1 : 0;
}

void MouseState::update_mouse() {
    if (prev_x != -1) {
        prev_x = x;
        prev_y = y;
    }
    if (raw_x == -1) {
        raw_x = x;
        raw_y = y;
    }
    x = raw_x;
    y = raw_y;
    if (prev_x == -1) {
        prev_x = x;
        prev_y = y;
    }
    left_count = left_down ? left_count + 1 : 0;
    right_count = right_down ? right_count + 1 : 0;
    middle_count = middle_down ? middle_count + 1 : 0;
}

void on_mouse_button(int button, int state, int x, int y) {
    uint8_t down = (state != 1) ? 1 : 0;
    // The buttons also have key codes of their own in the key table.
    switch (button) {
    case 0:
        mouse.left_down = down;
        set_key_down(keys::MOUSE_LEFT, down);
        break;
    case 1:
        mouse.middle_down = down;
        set_key_down(keys::MOUSE_MIDDLE, down);
        break;
    case 2:
        mouse.right_down = down;
        set_key_down(keys::MOUSE_RIGHT, down);
        break;
    // freeglut reports a wheel notch as a press and release of button 3 (up)
    // or 4 (down): the press counts, as a wheel message of the native window.
    case 3: mouse.wheel += down ? WHEEL_NOTCH : 0; break;
    case 4: mouse.wheel -= down ? WHEEL_NOTCH : 0; break;
    default: break;
    }
    on_mouse_motion(x, y);
}

void MouseState::set_raw_position(int window_x, int window_y) {
    if (canvas.active()) {
        canvas.window_to_canvas(window_x, window_y, raw_x, raw_y);
        return;
    }
    raw_x = window_x;
    raw_y = int32_t(native_window.surface_height - float(window_y));
}

void on_mouse_motion(int x, int y) { mouse.set_raw_position(x, y); }

bool any_key_held() {
    for (int k = 0; k < 255; ++k) {
        if (key_counters[k] > 0) return true;
    }
    return false;
}

int first_new_key(bool skip_modifiers) {
    for (int k = 0; k < 256; ++k) {
        if (skip_modifiers && (k == keys::SHIFT || k == keys::CONTROL || k == keys::ALT ||
                               (k >= keys::LEFT_SHIFT && k <= keys::RIGHT_ALT)))
            continue;
        if (key_counters[k] == 1) return k;
    }
    return 0;
}
