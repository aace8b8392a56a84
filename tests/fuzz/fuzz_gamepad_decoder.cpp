// Fuzzes the gamepad decoder on a stream of input_event records cut at any
// byte: the first byte picks the cuts, the next one whether the axes' ranges
// come from the input (huge and odd ones included). Read in pieces or whole,
// the stream gives the same report, and that report stays in its ranges.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"

namespace {

void check(const pads::PadReport& pad) {
    for (int a = 0; a < pads::AXIS_COUNT; ++a)
        if (pad.axes[a] < pad.ranges[a].min || pad.axes[a] > pad.ranges[a].max) std::abort();
    for (uint8_t bits : pad.buttons)
        if ((bits & ~0x81) != 0) std::abort();
    if (pad.partial_size >= uint32_t(pads::EVENT_RECORD_BYTES) || pad.dropping > 1) std::abort();
}

bool same(const pads::PadReport& a, const pads::PadReport& b) {
    return std::memcmp(a.buttons, b.buttons, sizeof a.buttons) == 0 &&
           std::memcmp(a.axes, b.axes, sizeof a.axes) == 0 &&
           std::memcmp(a.hat_dpad, b.hat_dpad, sizeof a.hat_dpad) == 0 &&
           std::memcmp(a.button_dpad, b.button_dpad, sizeof a.button_dpad) == 0 && a.dropping == b.dropping &&
           a.partial_size == b.partial_size && std::memcmp(a.partial, b.partial, a.partial_size) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const unsigned cut = data[0], options = data[1];
    data += 2;
    size -= 2;
    pads::AxisRange ranges[pads::AXIS_COUNT];
    std::memcpy(ranges, pads::STREAM_AXIS_RANGES, sizeof ranges);
    if ((options & 1) && size >= sizeof ranges) {
        std::memcpy(ranges, data, sizeof ranges);
        data += sizeof ranges;
        size -= sizeof ranges;
        // The devices' side keeps only ranges whose maximum is above the minimum.
        for (pads::AxisRange& r : ranges)
            if (r.max <= r.min) r = {r.max, r.min == r.max ? r.max + (r.max < INT32_MAX) : r.min};
    }
    static pads::PadReport whole, pieces;
    pads::start_report(whole, ranges);
    pads::start_report(pieces, ranges);
    pads::decode_events(whole, data, size);
    // Pieces of 1 to 64 bytes, their lengths drawn from the first byte.
    unsigned state = cut | 1;
    for (size_t at = 0; at < size;) {
        state = state * 1103515245u + 12345u;
        size_t piece = 1 + (state >> 16) % 64;
        if (piece > size - at) piece = size - at;
        pads::decode_events(pieces, data + at, piece);
        at += piece;
        check(pieces);
    }
    check(whole);
    if (!same(whole, pieces)) std::abort();
    pads::release_report(whole);
    check(whole);
    return 0;
}
