// pad_feed.cpp: input_event records written into a pipe.
#include "tests/support/pad_feed.h"

#include <errno.h>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

// The record is the raw memory of the struct, so it suits a reader built with the same input_event
// layout. Its time stamp stays zero.
std::string pad_record(uint16_t type, uint16_t code, int32_t value) {
    input_event event{};
    event.type = type;
    event.code = code;
    event.value = value;
    return std::string(reinterpret_cast<const char*>(&event), sizeof event);
}

std::string pad_key(uint16_t code, bool down) { return pad_record(EV_KEY, code, down ? 1 : 0); }
std::string pad_axis(uint16_t code, int32_t value) { return pad_record(EV_ABS, code, value); }
std::string pad_report() { return pad_record(EV_SYN, SYN_REPORT, 0); }

PadFeed::PadFeed(const std::string& fifo_path) : path(fifo_path) { mkfifo(path.c_str(), 0600); }

PadFeed::~PadFeed() { disconnect(); }

bool PadFeed::connect(int timeout_ms) {
    // A timeout of 0 still makes one attempt, and a feed already connected returns true at once.
    for (int waited = 0; fd < 0 && waited <= timeout_ms; waited += 20) {
        fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);  // ENXIO while nobody reads
        if (fd < 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return fd >= 0;
}

void PadFeed::disconnect() {
    if (fd >= 0) close(fd);
    // Resetting fd makes a second call harmless, as when the destructor follows an explicit
    // disconnect.
    fd = -1;
}

bool PadFeed::send(const std::string& bytes) {
    size_t done = 0;
    // The pipe is non-blocking: a full one gives EAGAIN and the write is repeated at once, while a
    // short write goes on from done.
    while (fd >= 0 && done < bytes.size()) {
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0)
            done += size_t(n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
    }
    return done == bytes.size();
}
