// gamepads.cpp: the pads' reports turned into per-frame counters and numbers.
#include "frame/gamepads.h"

#include <cmath>

#include "frame/input.h"
#include "platform/gamepad_decoder.h"
#include "platform/gamepad_devices.h"

Gamepad gamepads[pads::PAD_COUNT];
float pad_stick_dead_zone = 0.25f;
float pad_trigger_dead_zone = 0.1f;

namespace {

// An axis from its raw range to -1..1, the middle at 0.
float centred(const pads::PadReport& report, int axis) {
    const pads::AxisRange& range = report.ranges[axis];
    double half = (double(range.max) - range.min) / 2;
    if (half <= 0) return 0;
    double v = (report.axes[axis] - (double(range.min) + half)) / half;
    return float(std::fmax(-1.0, std::fmin(1.0, v)));
}

// A stick's two axes with a round dead zone: inside it both read 0; past it
// the distance from the centre grows from 0 to 1, the direction kept.
void read_stick(const pads::PadReport& report, int axis_x, int axis_y, float& x, float& y) {
    float raw_x = centred(report, axis_x);
    float raw_y = -centred(report, axis_y);  // the kernel counts y downward
    float length = std::sqrt(raw_x * raw_x + raw_y * raw_y);
    x = y = 0;
    if (length <= pad_stick_dead_zone || pad_stick_dead_zone >= 1) return;
    float scale = std::fmin(1.0f, (length - pad_stick_dead_zone) / (1 - pad_stick_dead_zone)) / length;
    x = raw_x * scale;
    y = raw_y * scale;
}

float read_trigger(const pads::PadReport& report, int axis) {
    const pads::AxisRange& range = report.ranges[axis];
    if (range.max <= range.min) return 0;
    float travel = float((double(report.axes[axis]) - range.min) / (double(range.max) - range.min));
    if (travel <= pad_trigger_dead_zone || pad_trigger_dead_zone >= 1) return 0;
    return std::fmin(1.0f, (travel - pad_trigger_dead_zone) / (1 - pad_trigger_dead_zone));
}

}  // namespace

void update_gamepads() {
    pads::poll_pads();
    for (int i = 0; i < pads::PAD_COUNT; ++i) {
        const pads::PadReport& report = pads::pad_report(i);
        Gamepad& pad = gamepads[i];
        pad.connected = report.connected;
        for (int b = 0; b < pads::BUTTON_COUNT; ++b) {
            pad.counters[b] = next_key_count(pad.counters[b], pad.prev_buttons[b], report.buttons[b]);
            pad.prev_buttons[b] = report.buttons[b];
        }
        read_stick(report, pads::AXIS_LEFT_X, pads::AXIS_LEFT_Y, pad.left_x, pad.left_y);
        read_stick(report, pads::AXIS_RIGHT_X, pads::AXIS_RIGHT_Y, pad.right_x, pad.right_y);
        pad.left_trigger = read_trigger(report, pads::AXIS_LEFT_TRIGGER);
        pad.right_trigger = read_trigger(report, pads::AXIS_RIGHT_TRIGGER);
    }
}
