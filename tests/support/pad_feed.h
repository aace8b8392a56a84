// pad_feed.h: a gamepad fed through a pipe of input_event records, as the
// kernel writes them, for the tests of the pads and of the game with a pad.
#pragma once
#include <cstdint>
#include <string>

// One input_event record; a key press or release; an absolute axis' value;
// the report that ends a packet of events.
std::string pad_record(uint16_t type, uint16_t code, int32_t value);
std::string pad_key(uint16_t code, bool down);
std::string pad_axis(uint16_t code, int32_t value);
std::string pad_report();

struct PadFeed {
    std::string path;
    int fd = -1;  // the writing end, once connected

    explicit PadFeed(const std::string& fifo_path);  // makes the pipe
    ~PadFeed();
    // Opens the writing end once the reader has the pipe open; false when
    // no reader came within the time.
    bool connect(int timeout_ms);
    void disconnect();
    bool send(const std::string& bytes);  // the whole of bytes, or false
    // One packet: the event and a report.
    bool press(uint16_t code) { return send(pad_key(code, true) + pad_report()); }
    bool release(uint16_t code) { return send(pad_key(code, false) + pad_report()); }
    bool move(uint16_t code, int32_t value) { return send(pad_axis(code, value) + pad_report()); }
};
