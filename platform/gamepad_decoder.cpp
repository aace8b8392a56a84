// gamepad_decoder.cpp: input_event records into a pad's report. Buttons keep
// a down bit and a toggle bit as the keyboard snapshot does, so that a press
// and release between two frames still counts once; the d-pad is down while
// either of its sources (hat axis or d-pad button) holds it.
#include <linux/input.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "platform/gamepad_decoder.h"

namespace pads {

// The header computes the record size without including the kernel's own. decode_events fills
// partial to that size and then copies sizeof event out of it, so the two must agree.
static_assert(sizeof(input_event) == EVENT_RECORD_BYTES, "input_event as the kernel writes it");

const AxisRange STREAM_AXIS_RANGES[AXIS_COUNT] = {
    {-32768, 32767}, {-32768, 32767}, {-32768, 32767}, {-32768, 32767}, {0, 255}, {0, 255}, {-1, 1}, {-1, 1},
};

namespace {

struct ButtonCode {
    uint16_t kernel_code;
    Button button;
};

const ButtonCode BUTTON_CODES[] = {
    {BTN_SOUTH, SOUTH},        {BTN_EAST, EAST},         {BTN_WEST, WEST},        {BTN_NORTH, NORTH},
    {BTN_TL, LEFT_SHOULDER},   {BTN_TR, RIGHT_SHOULDER}, {BTN_TL2, LEFT_TRIGGER}, {BTN_TR2, RIGHT_TRIGGER},
    {BTN_SELECT, SELECT},      {BTN_START, START},       {BTN_MODE, MODE},        {BTN_THUMBL, LEFT_STICK},
    {BTN_THUMBR, RIGHT_STICK},
};

// Ordered as set_dpad numbers directions: up, down, left, right.
const uint16_t DPAD_CODES[4] = {BTN_DPAD_UP, BTN_DPAD_DOWN, BTN_DPAD_LEFT, BTN_DPAD_RIGHT};

struct AxisCode {
    uint16_t kernel_code;
    Axis axis;
};

// Two codes may feed one trigger, such as ABS_Z and ABS_BRAKE; the event applied last sets its
// value.
const AxisCode AXIS_CODES[] = {
    {ABS_X, AXIS_LEFT_X},           {ABS_Y, AXIS_LEFT_Y},          {ABS_RX, AXIS_RIGHT_X},
    {ABS_RY, AXIS_RIGHT_Y},         {ABS_Z, AXIS_LEFT_TRIGGER},    {ABS_RZ, AXIS_RIGHT_TRIGGER},
    {ABS_BRAKE, AXIS_LEFT_TRIGGER}, {ABS_GAS, AXIS_RIGHT_TRIGGER}, {ABS_HAT0X, AXIS_HAT_X},
    {ABS_HAT0Y, AXIS_HAT_Y},
};

const uint8_t DOWN = 0x80, TOGGLE = 0x01;

// Only a change from up to down flips the toggle, so a repeated press counts once. From 0x00, a
// press gives 0x81, its release 0x01, the next press 0x80 and its release 0x00.
void set_button(PadReport& pad, int button, bool down) {
    uint8_t& bits = pad.buttons[button];
    if (down && !(bits & DOWN)) bits = uint8_t((bits ^ TOGGLE) | DOWN);
    if (!down) bits = uint8_t(bits & TOGGLE);
}

// Direction d of the d-pad (0 up, 1 down, 2 left, 3 right) from either source.
void set_dpad(PadReport& pad, int d, uint8_t* source, bool down) {
    // source must be one of this pad's own two arrays, because the next line combines both:
    // letting go of the hat leaves the direction down while the d-pad button still holds it.
    source[d] = down ? 1 : 0;
    set_button(pad, DPAD_UP + d, pad.hat_dpad[d] || pad.button_dpad[d]);
}

// The resting value of an axis: the middle, or the low end for a trigger.
int32_t rest_value(const AxisRange& range, int axis) {
    if (axis == AXIS_LEFT_TRIGGER || axis == AXIS_RIGHT_TRIGGER) return range.min;
    // Summed in 64 bits because two large int32_t limits could overflow. The division drops the
    // fraction: 0 to 255 rests at 127, -32768 to 32767 at 0.
    return int32_t((int64_t(range.min) + range.max) / 2);
}

void set_axis(PadReport& pad, int axis, int32_t value) {
    const AxisRange& range = pad.ranges[axis];
    if (value < range.min) value = range.min;
    if (value > range.max) value = range.max;
    pad.axes[axis] = value;
    // Hats point up and left below their middle, as the kernel reports them.
    int32_t middle = rest_value(range, axis);
    // Both directions are set on every hat event, so a jump from -1 straight to 1 releases left as
    // it presses right.
    if (axis == AXIS_HAT_X) {
        set_dpad(pad, 2, pad.hat_dpad, value < middle);
        set_dpad(pad, 3, pad.hat_dpad, value > middle);
    } else if (axis == AXIS_HAT_Y) {
        set_dpad(pad, 0, pad.hat_dpad, value < middle);
        set_dpad(pad, 1, pad.hat_dpad, value > middle);
    }
}

// Writes the axes without touching hat_dpad, so release_report clears that array itself.
void centre_axes(PadReport& pad) {
    for (int a = 0; a < AXIS_COUNT; ++a) pad.axes[a] = rest_value(pad.ranges[a], a);
}

void apply_event(PadReport& pad, const input_event& event) {
    // Handled before the dropping test below, or the SYN_REPORT that ends the dropping would
    // itself be ignored.
    if (event.type == EV_SYN) {
        if (event.code == SYN_DROPPED) pad.dropping = 1;
        if (event.code == SYN_REPORT) pad.dropping = 0;
        return;
    }
    if (pad.dropping) return;
    if (event.type == EV_KEY) {
        if (event.value == 2) return;  // autorepeat: still down
        bool down = event.value != 0;
        for (const ButtonCode& b : BUTTON_CODES)
            if (b.kernel_code == event.code) set_button(pad, b.button, down);
        for (int d = 0; d < 4; ++d)
            if (DPAD_CODES[d] == event.code) set_dpad(pad, d, pad.button_dpad, down);
    } else if (event.type == EV_ABS) {
        int axis = axis_of_code(event.code);
        if (axis >= 0) set_axis(pad, axis, event.value);
    }
}

}  // namespace

void start_report(PadReport& pad, const AxisRange ranges[AXIS_COUNT]) {
    // ranges may be pad.ranges itself, as when read_slot reconnects a stream; release_report
    // leaves those as they are.
    release_report(pad);
    for (int a = 0; a < AXIS_COUNT; ++a) pad.ranges[a] = ranges[a];
    // Centred again, since release_report used the ranges from before the copy.
    centre_axes(pad);
    pad.connected = 1;
}

void release_report(PadReport& pad) {
    pad.connected = 0;
    for (uint8_t& bits : pad.buttons) bits = uint8_t(bits & TOGGLE);
    std::memset(pad.hat_dpad, 0, sizeof pad.hat_dpad);
    std::memset(pad.button_dpad, 0, sizeof pad.button_dpad);
    centre_axes(pad);
    pad.dropping = 0;
    // Forgets a half-received record, whose bytes must not be joined to those of a later
    // connection.
    pad.partial_size = 0;
}

void decode_events(PadReport& pad, const uint8_t* bytes, size_t count) {
    input_event event;
    // With 24-byte records, a call with 30 bytes applies one and keeps 6; the next call takes 18
    // first to complete the second.
    if (pad.partial_size > 0) {
        size_t wanted = std::min(size_t(EVENT_RECORD_BYTES - pad.partial_size), count);
        std::memcpy(pad.partial + pad.partial_size, bytes, wanted);
        pad.partial_size += uint32_t(wanted);
        bytes += wanted;
        count -= wanted;
        if (pad.partial_size < EVENT_RECORD_BYTES) return;
        std::memcpy(&event, pad.partial, sizeof event);
        pad.partial_size = 0;
        apply_event(pad, event);
    }
    for (; count >= sizeof event; bytes += sizeof event, count -= sizeof event) {
        // Copied out because bytes may not be aligned for an input_event.
        std::memcpy(&event, bytes, sizeof event);
        apply_event(pad, event);
    }
    // Less than one record is left here, so it fits in partial.
    std::memcpy(pad.partial, bytes, count);
    pad.partial_size = uint32_t(count);
}

int axis_of_code(unsigned abs_code) {
    for (const AxisCode& a : AXIS_CODES)
        if (a.kernel_code == abs_code) return a.axis;
    return -1;
}

bool looks_like_gamepad(const uint8_t* key_bits, size_t key_bytes, const uint8_t* abs_bits, size_t abs_bytes) {
    auto has = [](const uint8_t* bits, size_t bytes, unsigned code) {
        // The length is tested first, so a code beyond a short bitmap counts as absent. Code 304
        // is bit 0 of byte 38.
        return code / 8 < bytes && (bits[code / 8] >> (code % 8)) & 1;
    };
    bool buttons = false;
    // Covers the whole code range, including codes that BUTTON_CODES does not map.
    for (unsigned code = BTN_SOUTH; code <= BTN_THUMBR; ++code) buttons = buttons || has(key_bits, key_bytes, code);
    return buttons && has(abs_bits, abs_bytes, ABS_X) && has(abs_bits, abs_bytes, ABS_Y);
}

}  // namespace pads
