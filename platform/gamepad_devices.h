/// @file
/// gamepad_devices.h: the pads found among /dev/input and GLACIBALL_GAMEPAD, read once a frame.
/// (platform: platform/gamepad_devices.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/gamepad_decoder.h"

namespace pads {

/// A capability file of /sys/class/input/eventN/device/capabilities (hex
/// longs, the highest first) into bits as EVIOCGBIT fills them; false when it
/// cannot be read. Devices of /dev/input that cannot be opened are only
/// reported when these show a gamepad or are missing.
bool read_capability_bitmap(const std::string& path, uint8_t* bits, size_t bytes);

/// Once a frame: starts the layer on the first call (GLACIBALL_GAMEPAD, then
/// the devices of the folder), reads everything pending from every pad,
/// opens pads plugged in since and releases the ones gone. A device that
/// cannot be opened is skipped with one line on standard error.
void poll_pads();
const PadReport& pad_report(int slot);  ///< slot 0 to PAD_COUNT - 1
/// Reads a device file or a pipe as the pad of the lowest free slot: the
/// slot, or -1 (with a line on standard error, once for a path) when it cannot
/// be opened, is a folder, or every slot is taken. Each poll reads at most
/// 64 KB of a pad, so that a stream that never stops (/dev/zero, a large
/// file) cannot hold the frame; a stream that never writes is only waited
/// for, never on. A pipe's pad is connected while a writer sends; the
/// end of its stream releases it until a new writer comes.
int open_pad_stream(const std::string& path);
/// Closes every pad and the watch, back to before the first poll; the next
/// poll starts again from folder (default "/dev/input").
void restart_pads(const std::string& folder);

}  // namespace pads
