// gamepad_devices.cpp: the pads' side of the machine: the event devices that
// are gamepads, found at start and while running (inotify on their folder),
// the stream GLACIBALL_GAMEPAD names, and the non-blocking reads that feed
// the decoder once a frame.
#include <dirent.h>
#include <errno.h>  // program_invocation_short_name
#include <fcntl.h>
#include <linux/input.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/counter_clock.h"
#include "platform/directories.h"
#include "platform/gamepad_decoder.h"
#include "platform/gamepad_devices.h"
#include "platform/terminal_text.h"

namespace pads {

namespace {

struct PadSource {
    int fd = -1;  // -1: the slot is free
    std::string path;
    bool stream = false;  // opened by name: kept open at the end of its stream
    dev_t device = 0;     // the device number of a character device, else 0
};

// A device that could not be opened when it appeared: its permissions are
// often set a moment later, so it is only reported when still closed then.
struct PendingDevice {
    std::string path;
    int64_t since;  // counter ticks
};

const char* const DEFAULT_FOLDER = "/dev/input";
const int64_t SETTLE_SECONDS = 1;
const size_t MOST_BYTES_A_POLL = 1 << 16;  // per pad, so that a flooding stream cannot hold the frame

PadReport reports[PAD_COUNT];
PadSource sources[PAD_COUNT];
bool started = false;
std::string folder = DEFAULT_FOLDER;
int watch_fd = -1;
std::vector<PendingDevice> pending;
std::set<std::string> reported;  // paths already named on standard error

void report_failure(const std::string& path, const char* why) {
    if (!reported.insert(path).second) return;
    write_error_line(std::string(program_invocation_short_name) + ": " + path + ": " + why +
                     "; this gamepad is not read");
}

bool is_event_name(const char* name) { return std::strncmp(name, "event", 5) == 0; }

int free_slot() {
    for (int i = 0; i < PAD_COUNT; ++i)
        if (sources[i].fd < 0) return i;
    return -1;
}

bool already_open(const std::string& path, dev_t device) {
    for (const PadSource& s : sources)
        if (s.fd >= 0 && (s.path == path || (device != 0 && s.device == device))) return true;
    return false;
}

// The ranges of the axes the device has, and its axes' present values.
void read_device_axes(int fd, PadReport& report) {
    AxisRange ranges[AXIS_COUNT];
    std::copy(STREAM_AXIS_RANGES, STREAM_AXIS_RANGES + AXIS_COUNT, ranges);
    input_absinfo info[AXIS_COUNT] = {};
    bool seen[AXIS_COUNT] = {};
    for (unsigned code = 0; code <= ABS_MAX; ++code) {
        int axis = axis_of_code(code);
        input_absinfo one{};
        if (axis < 0 || seen[axis] || ioctl(fd, EVIOCGABS(code), &one) != 0 || one.maximum <= one.minimum) continue;
        seen[axis] = true;
        info[axis] = one;
        ranges[axis] = {one.minimum, one.maximum};
    }
    start_report(report, ranges);
    for (int a = 0; a < AXIS_COUNT; ++a) {
        if (!seen[a]) continue;
        // The present value as one event, so that a hat already held reads as the d-pad.
        input_event event{};
        event.type = EV_ABS;
        for (unsigned code = 0; code <= ABS_MAX; ++code)
            if (axis_of_code(code) == a) {
                event.code = uint16_t(code);
                break;
            }
        event.value = info[a].value;
        decode_events(report, reinterpret_cast<const uint8_t*>(&event), sizeof event);
    }
}

bool device_is_gamepad(int fd) {
    uint8_t key_bits[KEY_MAX / 8 + 1] = {}, abs_bits[ABS_MAX / 8 + 1] = {};
    if (ioctl(fd, EVIOCGBIT(EV_KEY, sizeof key_bits), key_bits) < 0) return false;
    if (ioctl(fd, EVIOCGBIT(EV_ABS, sizeof abs_bits), abs_bits) < 0) return false;
    return looks_like_gamepad(key_bits, sizeof key_bits, abs_bits, sizeof abs_bits);
}

}  // namespace

bool read_capability_bitmap(const std::string& path, uint8_t* bits, size_t bytes) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (f == nullptr) return false;
    char text[4096] = {};
    bool read = std::fgets(text, sizeof text, f) != nullptr;
    std::fclose(f);
    if (!read) return false;
    std::vector<unsigned long> words;
    for (char* at = text;;) {
        char* end = nullptr;
        unsigned long word = std::strtoul(at, &end, 16);
        if (end == at) break;
        words.push_back(word);
        at = end;
    }
    const size_t word_bits = sizeof(unsigned long) * 8;
    for (size_t i = 0; i < words.size(); ++i) {
        unsigned long word = words[words.size() - 1 - i];
        for (size_t b = 0; b < word_bits; ++b) {
            size_t bit = i * word_bits + b;
            if ((word >> b) & 1ul && bit / 8 < bytes) bits[bit / 8] = uint8_t(bits[bit / 8] | (1u << (bit % 8)));
        }
    }
    return true;
}

namespace {

// Whether the kernel's published capabilities of a device of /dev/input show
// a gamepad, without opening it: 1 yes, 0 no, -1 unknown (another folder, or
// nothing published).
int published_gamepad(const std::string& name) {
    if (folder != DEFAULT_FOLDER) return -1;
    uint8_t key_bits[KEY_MAX / 8 + 1] = {}, abs_bits[ABS_MAX / 8 + 1] = {};
    std::string base = "/sys/class/input/" + name + "/device/capabilities/";
    if (!read_capability_bitmap(base + "key", key_bits, sizeof key_bits) ||
        !read_capability_bitmap(base + "abs", abs_bits, sizeof abs_bits))
        return -1;
    return looks_like_gamepad(key_bits, sizeof key_bits, abs_bits, sizeof abs_bits) ? 1 : 0;
}

// Opens path into a free slot: the slot; -1 with errno set when it cannot be
// opened, -2 when it is no gamepad or already read, -3 when no slot is free,
// -4 when it is a folder (which opens, but whose reads fail).
int open_source(const std::string& path, bool stream) {
    int slot = free_slot();
    if (slot < 0) return -3;
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    fstat(fd, &info);
    if (S_ISDIR(info.st_mode)) {
        close(fd);
        return -4;
    }
    dev_t device = S_ISCHR(info.st_mode) ? info.st_rdev : 0;
    if (already_open(path, device) || (!stream && (device == 0 || !device_is_gamepad(fd)))) {
        close(fd);
        return -2;
    }
    PadSource& source = sources[slot];
    source.fd = fd;
    source.path = path;
    source.stream = stream;
    source.device = device;
    if (device != 0) {
        read_device_axes(fd, reports[slot]);
    } else {
        // A pipe or file: connected once something is written.
        start_report(reports[slot], STREAM_AXIS_RANGES);
        release_report(reports[slot]);
    }
    return slot;
}

void close_slot(int slot) {
    release_report(reports[slot]);
    if (sources[slot].fd >= 0) close(sources[slot].fd);
    sources[slot] = PadSource();
}

// A device of the folder: opened when it is a gamepad; one that cannot be
// opened is reported at once (report_now) or after it had time to settle,
// unless what the kernel publishes of it shows no gamepad.
void try_device(const std::string& name, bool report_now) {
    std::string path = folder + "/" + name;
    int slot = open_source(path, false);
    if (slot != -1) {
        pending.erase(
            std::remove_if(pending.begin(), pending.end(), [&](const PendingDevice& p) { return p.path == path; }),
            pending.end());
        return;
    }
    if (report_now) {
        // Keyboards and mice the user may not read are no concern of the pads.
        std::string why = std::string("cannot be opened (") + std::strerror(errno) + ")";
        if (published_gamepad(name) != 0) report_failure(path, why.c_str());
        return;
    }
    for (const PendingDevice& p : pending)
        if (p.path == path) return;
    pending.push_back({path, counter_now()});
}

// event2 before event10.
bool by_number(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

void scan_folder() {
    std::vector<DirectoryEntry> entries;
    if (!read_directory(folder, entries)) return;
    std::vector<std::string> names;
    for (const DirectoryEntry& e : entries)
        if (is_event_name(e.name.c_str()) && !e.is_directory) names.push_back(e.name);
    std::sort(names.begin(), names.end(), by_number);
    for (const std::string& name : names) try_device(name, true);
}

void start_layer() {
    started = true;
    const char* named = std::getenv("GLACIBALL_GAMEPAD");
    if (named != nullptr && named[0] != '\0') open_pad_stream(named);
    watch_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    const uint32_t news = IN_CREATE | IN_ATTRIB | IN_MOVED_TO | IN_DELETE;
    if (watch_fd >= 0 && inotify_add_watch(watch_fd, folder.c_str(), news) < 0) {
        close(watch_fd);
        watch_fd = -1;
    }
    scan_folder();
}

// Devices that appeared or changed their permissions in the folder, and
// device nodes removed (a pad unplugged, whose reads may not have failed yet).
void read_watch() {
    if (watch_fd < 0) return;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        ssize_t n = read(watch_fd, buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t at = 0; at + ssize_t(sizeof(inotify_event)) <= n;) {
            const inotify_event* event = reinterpret_cast<const inotify_event*>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->len == 0 || !is_event_name(event->name) || (event->mask & IN_ISDIR)) continue;
            if (event->mask & IN_DELETE) {
                for (int i = 0; i < PAD_COUNT; ++i)
                    if (sources[i].fd >= 0 && !sources[i].stream && sources[i].path == folder + "/" + event->name)
                        close_slot(i);
            } else {
                try_device(event->name, false);
            }
        }
    }
    int64_t now = counter_now();
    std::vector<PendingDevice> due;
    for (const PendingDevice& p : pending)
        if (now - p.since >= SETTLE_SECONDS * counter_frequency()) due.push_back(p);
    for (const PendingDevice& p : due) {
        pending.erase(
            std::remove_if(pending.begin(), pending.end(), [&](const PendingDevice& q) { return q.path == p.path; }),
            pending.end());
        try_device(p.path.substr(folder.size() + 1), true);
    }
}

void read_slot(int slot) {
    PadSource& source = sources[slot];
    PadReport& report = reports[slot];
    uint8_t buffer[4096];
    for (size_t total = 0; total < MOST_BYTES_A_POLL;) {
        ssize_t n = read(source.fd, buffer, sizeof buffer);
        if (n > 0) {
            if (!report.connected) start_report(report, report.ranges);
            decode_events(report, buffer, size_t(n));
            total += size_t(n);
        } else if (n == 0) {
            // The writer of a pipe has gone; a new one connects the pad again.
            release_report(report);
            if (!source.stream) close_slot(slot);
            return;
        } else if (errno == EINTR) {
            continue;
        } else if (errno == EAGAIN) {
            return;
        } else {
            close_slot(slot);  // unplugged (ENODEV), or a read error: the pad is gone
            return;
        }
    }
}

}  // namespace

void poll_pads() {
    if (!started) start_layer();
    // The pads first: one unplugged is closed before a new node of its name is looked at.
    for (int i = 0; i < PAD_COUNT; ++i)
        if (sources[i].fd >= 0) read_slot(i);
    read_watch();
}

const PadReport& pad_report(int slot) { return reports[slot]; }

int open_pad_stream(const std::string& path) {
    int slot = open_source(path, true);
    if (slot == -1) report_failure(path, (std::string("cannot be opened (") + std::strerror(errno) + ")").c_str());
    if (slot == -2) report_failure(path, "is read already");
    if (slot == -3) report_failure(path, "finds every gamepad slot taken");
    if (slot == -4) report_failure(path, "is a folder, not a device or a pipe");
    return slot < 0 ? -1 : slot;
}

void restart_pads(const std::string& device_folder) {
    for (int i = 0; i < PAD_COUNT; ++i) close_slot(i);  // toggle bits kept, so that no tap is seen
    if (watch_fd >= 0) close(watch_fd);
    watch_fd = -1;
    pending.clear();
    reported.clear();
    folder = device_folder.empty() ? DEFAULT_FOLDER : device_folder;
    started = false;
}

}  // namespace pads
