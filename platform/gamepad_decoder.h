/// @file
/// gamepad_decoder.h: a pad's report and the decoding of Linux's input_event records into it.
/// (platform: platform/gamepad_decoder.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/pad_codes.h"

/// Pads on Linux's event interface. The decoder turns a byte stream of the
/// kernel's input_event records into a pad's report; the devices side finds
/// the pads among /dev/input/event* (gamepad buttons and two axes), follows
/// them being plugged in and out (inotify on the folder) and reads what each
/// has sent, never waiting. GLACIBALL_GAMEPAD may name a device file or a pipe
/// of input_event records to read as the first pad. frame/gamepads.h turns
/// the reports into per-frame state once a frame.
namespace pads {

enum Axis : int {
    AXIS_LEFT_X,
    AXIS_LEFT_Y,  ///< ABS_X, ABS_Y
    AXIS_RIGHT_X,
    AXIS_RIGHT_Y,        ///< ABS_RX, ABS_RY
    AXIS_LEFT_TRIGGER,   ///< ABS_Z (or ABS_BRAKE)
    AXIS_RIGHT_TRIGGER,  ///< ABS_RZ (or ABS_GAS)
    AXIS_HAT_X,
    AXIS_HAT_Y,  ///< ABS_HAT0X, ABS_HAT0Y: the d-pad of many pads
    AXIS_COUNT
};
struct AxisRange {
    int32_t min, max;  ///< the raw values at either end
};
/// A stream with no axis information of its own (a pipe): sticks -32768 to
/// 32767, triggers 0 to 255, hats -1 to 1.
extern const AxisRange STREAM_AXIS_RANGES[AXIS_COUNT];
/// One input_event record: its time (two longs), type, code and value.
const int EVENT_RECORD_BYTES = int(2 * sizeof(long) + 8);

/// What one pad has reported so far.
struct PadReport {
    uint8_t connected;              ///< 1 while the pad is there
    uint8_t buttons[BUTTON_COUNT];  ///< bit 7 set while down, bit 0 flips on every press
    int32_t axes[AXIS_COUNT];       ///< raw values, within ranges
    AxisRange ranges[AXIS_COUNT];
    uint8_t hat_dpad[4], button_dpad[4];  ///< the d-pad's two sources, up down left right
    uint8_t dropping;                     ///< the kernel dropped events: ignore all until the next report
    uint8_t partial[EVENT_RECORD_BYTES];  ///< the start of a record cut across two reads
    uint32_t partial_size;
};

/// A fresh report of a connected pad: buttons up (toggle bits kept, so that
/// no tap is seen), axes centred (triggers released), these ranges.
void start_report(PadReport& pad, const AxisRange ranges[AXIS_COUNT]);
/// Applies count bytes of records; a record cut at the end is completed by
/// the next call. Events of other types and codes are ignored.
void decode_events(PadReport& pad, const uint8_t* bytes, size_t count);
/// The pad is gone: connected 0, buttons up (toggle bits kept), axes centred.
void release_report(PadReport& pad);
/// Whether capabilities show a gamepad: one of the gamepad buttons
/// (BTN_SOUTH to BTN_THUMBR) among the key bits and ABS_X and ABS_Y among
/// the absolute-axis bits, as EVIOCGBIT fills them.
bool looks_like_gamepad(const uint8_t* key_bits, size_t key_bytes, const uint8_t* abs_bits, size_t abs_bytes);
int axis_of_code(unsigned abs_code);  ///< the axis a kernel ABS_* code feeds; -1 for none

}  // namespace pads
