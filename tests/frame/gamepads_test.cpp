// Gamepads fed through pipes of input_event records, read frame by frame as
// the program reads them: counters beside the keys', sticks and triggers
// around their dead zones, the d-pad from either source, pads that go away,
// four pads at once, records cut across reads, and the devices folder.
#include <gtest/gtest.h>
#include <linux/input.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/gamepads.h"
#include "frame/input.h"
#include "frame/system_state.h"
#include "platform/platform.h"
#include "tests/frame/press_sequences.h"
#include "tests/support/pad_feed.h"
#include "tests/support/temp_dir.h"

namespace {

// Writes raw event records into pipes, lets update_gamepads read what has arrived, and compares
// the shared gamepads array with what one frame should show. A test sends first and updates after,
// so the number of updates since a press is the counter it expects. The Pads fixture opens its
// pipes directly through open_pad_stream. The capability tests work on bitmaps alone, and the
// device tests go through a folder or an environment variable, restarting the pads themselves
// before and after.
std::string record(uint16_t type, uint16_t code, int32_t value) { return pad_record(type, code, value); }
std::string key(uint16_t code, bool down) { return pad_key(code, down); }
std::string axis(uint16_t code, int32_t value) { return pad_axis(code, value); }
const std::string REPORT = pad_report();

// Pads read from pipes in a folder of their own; no device is looked for.
struct Pads : ::testing::Test {
    TempDir dir;
    std::vector<std::unique_ptr<PadFeed>> feeds;

    void SetUp() override {
        // The folder doesn't exist, so a real gamepad on the machine can't take a slot and shift
        // the numbers the tests expect.
        pads::restart_pads(dir.file("no-devices"));
        // The array is global and would otherwise still hold what an earlier test left in it.
        for (Gamepad& pad : gamepads) pad = Gamepad();
    }
    void TearDown() override {
        feeds.clear();
        pads::restart_pads("");
    }
    // A pipe read as the next free pad, its writer connected: the pad's slot.
    int plug(int n) {
        // The feed is appended, while send and unplug index by n, so pads have to be plugged in as
        // 0, 1, 2 and so on without gaps.
        feeds.emplace_back(new PadFeed(dir.file("pad" + std::to_string(n))));
        // The reading end is opened before the writer connects, so that the writer finds a reader
        // on the pipe.
        int slot = pads::open_pad_stream(feeds.back()->path);
        // This is EXPECT and not ASSERT because a fatal assertion returns without a value, which a
        // function returning int can't do.
        EXPECT_TRUE(feeds.back()->connect(1000));
        return slot;
    }
    // A failed ASSERT leaves only this helper. The test that called it goes on, with the failure
    // recorded.
    void send(int n, const std::string& bytes) { ASSERT_TRUE(feeds[size_t(n)]->send(bytes)); }
    // The feed stays in the vector, so the same pipe can be connected again later under the same
    // number.
    void unplug(int n) { feeds[size_t(n)]->disconnect(); }
};

TEST_F(Pads, WithoutAnyPadEverythingReadsZero) {
    update_gamepads();
    update_gamepads();
    for (const Gamepad& pad : gamepads) {
        EXPECT_EQ(pad.connected, 0);
        for (int32_t c : pad.counters) EXPECT_EQ(c, 0);
        EXPECT_EQ(pad.left_x, 0);
        EXPECT_EQ(pad.right_trigger, 0);
    }
}

// Presses and releases between frames, then the counter after the frame:
// the same steps given to a key and to a button read the same, frame by frame.
TEST_F(Pads, ButtonsCountFramesExactlyAsKeysDo) {
    // The pad is plugged in once for all the sequences and isn't reset between them as the
    // keyboard is, so a button still held at the end of one would carry over into the next.
    ASSERT_EQ(plug(0), 0);
    for (const Sequence& s : press_sequences()) {
        reset_keyboard_state();
        system_state.init_keyboard();
        int frame = 0;
        for (const Step& step : s.steps) {
            std::string bytes;
            for (bool down : step.events) {
                set_key_down(keys::T, down);
                // Each change gets its own report, so a press and release within one step reach
                // the pad as two separate events and not as one final state.
                bytes += key(BTN_SOUTH, down) + REPORT;
            }
            send(0, bytes);
            // Both updates run once per step, even when the step has no events, because a held key
            // or button has to go on counting.
            system_state.update_keyboard();
            update_gamepads();
            EXPECT_EQ(gamepads[0].counters[pads::SOUTH], step.counter) << s.name << ", frame " << frame;
            EXPECT_EQ(gamepads[0].counters[pads::SOUTH], key_counters[keys::T]) << s.name << ", frame " << frame;
            ++frame;
        }
    }
}

TEST_F(Pads, EachKernelButtonCodeHasItsPlaceAndOthersAreIgnored) {
    const struct {
        uint16_t code;
        pads::Button button;
    } buttons[] = {
        {BTN_SOUTH, pads::SOUTH},        {BTN_EAST, pads::EAST},         {BTN_WEST, pads::WEST},
        {BTN_NORTH, pads::NORTH},        {BTN_TL, pads::LEFT_SHOULDER},  {BTN_TR, pads::RIGHT_SHOULDER},
        {BTN_TL2, pads::LEFT_TRIGGER},   {BTN_TR2, pads::RIGHT_TRIGGER}, {BTN_SELECT, pads::SELECT},
        {BTN_START, pads::START},        {BTN_MODE, pads::MODE},         {BTN_THUMBL, pads::LEFT_STICK},
        {BTN_THUMBR, pads::RIGHT_STICK},
    };
    ASSERT_EQ(plug(0), 0);
    for (const auto& b : buttons) {
        send(0, key(b.code, true) + REPORT);
        update_gamepads();
        // The whole array is checked, so a code that also set a neighbour's counter would fail
        // here.
        for (int other = 0; other < pads::BUTTON_COUNT; ++other)
            EXPECT_EQ(gamepads[0].counters[other], other == b.button ? 1 : 0) << "code " << b.code;
        // Without the release the button would still be counting when the next code is tried, and
        // the expected zeros would not hold.
        send(0, key(b.code, false) + REPORT);
        update_gamepads();
    }
    // Keys of a keyboard, relative axes and repeats change nothing.
    send(0, key(KEY_A, true) + record(EV_REL, REL_X, 5) + record(EV_KEY, BTN_SOUTH, 2) + REPORT);
    // The value 2 in an EV_KEY record marks a repeat. BTN_SOUTH is up at this point, so taking any
    // nonzero value for a press would count it here.
    update_gamepads();
    for (int32_t c : gamepads[0].counters) EXPECT_EQ(c, 0);
}

TEST_F(Pads, SticksReadZeroInsideTheDeadZoneAndGrowPastIt) {
    const struct {
        // Raw positions run from -32768 to 32767. Past the dead zone the rest of the throw is
        // stretched to the full range: for 16384 that is (0.5 - 0.25) / (1 - 0.25), or a third.
        int32_t raw_x, raw_y;
        float x, y;
    } cases[] = {
        {0, 0, 0, 0},
        {8000, 0, 0, 0},          // 0.244 of the throw: inside 0.25
        {-5000, 5000, 0, 0},      // 0.216 diagonally
        {16384, 0, 1.0f / 3, 0},  // half the throw: a third past the dead zone
        {32767, 0, 1, 0},
        {-32768, 0, -1, 0},
        {0, -32768, 0, 1},  // the kernel's up is negative; read upward
        {0, 32767, 0, -1},
        {23170, -23170, 0.7071f, 0.7071f},  // full throw diagonally: length 1
    };
    ASSERT_EQ(plug(0), 0);
    for (const auto& c : cases) {
        // Both sticks get the same position in one report, so one row checks that they share the
        // same dead zone and the same upward sign.
        send(0, axis(ABS_X, c.raw_x) + axis(ABS_Y, c.raw_y) + axis(ABS_RX, c.raw_x) + axis(ABS_RY, c.raw_y) + REPORT);
        update_gamepads();
        SCOPED_TRACE(std::to_string(c.raw_x) + ", " + std::to_string(c.raw_y));
        EXPECT_NEAR(gamepads[0].left_x, c.x, 0.002);
        EXPECT_NEAR(gamepads[0].left_y, c.y, 0.002);
        EXPECT_NEAR(gamepads[0].right_x, c.x, 0.002);
        EXPECT_NEAR(gamepads[0].right_y, c.y, 0.002);
    }
}

TEST_F(Pads, TriggersReadZeroInsideTheDeadZoneAndGrowPastIt) {
    const struct {
        // Only this axis moves in a row and the other trigger keeps its last value. That is why
        // the left one still reads 1 in the row that sets ABS_RZ to 128.
        uint16_t code;
        int32_t raw;
        // The expected values fit a dead zone of a tenth of the range: 128 / 255 is 0.502, and
        // (0.502 - 0.1) / 0.9 gives 0.4466, while 20 / 255 is 0.078 and reads zero.
        float left, right;
    } cases[] = {
        {ABS_Z, 0, 0, 0},          {ABS_Z, 20, 0, 0},      {ABS_Z, 255, 1, 0},
        {ABS_RZ, 128, 1, 0.4466f}, {ABS_Z, 0, 0, 0.4466f}, {ABS_RZ, 300, 0, 1},  // beyond the range: its end
    };
    ASSERT_EQ(plug(0), 0);
    for (const auto& c : cases) {
        send(0, axis(c.code, c.raw) + REPORT);
        update_gamepads();
        EXPECT_NEAR(gamepads[0].left_trigger, c.left, 0.002) << c.code << " " << c.raw;
        EXPECT_NEAR(gamepads[0].right_trigger, c.right, 0.002) << c.code << " " << c.raw;
    }
}

TEST_F(Pads, DpadFromTheHatAxesAndFromItsButtons) {
    ASSERT_EQ(plug(0), 0);
    const struct {
        // The rows build on each other, since an axis or button keeps its state until an event
        // changes it. The hat going straight from -1 to 1 has to let go of one direction and press
        // the opposite one in the same frame.
        std::string events;
        int up, down, left, right;  // counters after the frame
    } steps[] = {
        {axis(ABS_HAT0Y, -1), 1, 0, 0, 0},
        {axis(ABS_HAT0Y, 1), 0, 1, 0, 0},
        {axis(ABS_HAT0Y, 0) + axis(ABS_HAT0X, -1), 0, 0, 1, 0},
        {axis(ABS_HAT0X, 1), 0, 0, 0, 1},
        {axis(ABS_HAT0X, 0), 0, 0, 0, 0},
        {key(BTN_DPAD_UP, true), 1, 0, 0, 0},
        {key(BTN_DPAD_UP, false) + key(BTN_DPAD_DOWN, true), 0, 1, 0, 0},
        {key(BTN_DPAD_DOWN, false) + key(BTN_DPAD_LEFT, true), 0, 0, 1, 0},
        {key(BTN_DPAD_LEFT, false) + key(BTN_DPAD_RIGHT, true), 0, 0, 0, 1},
        // Held by both sources: down until both let go.
        {axis(ABS_HAT0X, 1), 0, 0, 0, 2},
        {key(BTN_DPAD_RIGHT, false), 0, 0, 0, 3},
        {axis(ABS_HAT0X, 0), 0, 0, 0, 0},
        // A tap of the hat between two frames counts once, as a key's.
        {axis(ABS_HAT0Y, -1) + REPORT + axis(ABS_HAT0Y, 0), 1, 0, 0, 0},
        {"", 0, 0, 0, 0},
    };
    int frame = 0;
    for (const auto& s : steps) {
        send(0, s.events + REPORT);
        update_gamepads();
        const int32_t* c = gamepads[0].counters;
        // With right held by both sources the counter runs 1, 2, 3 across the change of source.
        // Starting again at 1 when the hat joins, or dropping to 0 when the button goes up, would
        // mean the sources are not combined.
        EXPECT_EQ(c[pads::DPAD_UP], s.up) << "frame " << frame;
        EXPECT_EQ(c[pads::DPAD_DOWN], s.down) << "frame " << frame;
        EXPECT_EQ(c[pads::DPAD_LEFT], s.left) << "frame " << frame;
        EXPECT_EQ(c[pads::DPAD_RIGHT], s.right) << "frame " << frame;
        ++frame;
    }
}

TEST_F(Pads, APadGoneMidPressReadsUpAndComesBackWithANewWriter) {
    ASSERT_EQ(plug(0), 0);
    // The writer is already connected by plug, so it takes the first bytes, not the open pipe, to
    // make the pad count as connected.
    update_gamepads();
    EXPECT_EQ(gamepads[0].connected, 0) << "a pipe nobody has written to yet";
    // A button, a stick, the hat and a trigger are all held, so that the checks after the
    // unplugging have something to see cleared in each.
    send(0, key(BTN_EAST, true) + axis(ABS_X, 32767) + axis(ABS_HAT0X, -1) + axis(ABS_RZ, 255) + REPORT);
    update_gamepads();
    update_gamepads();
    EXPECT_EQ(gamepads[0].connected, 1);
    EXPECT_EQ(gamepads[0].counters[pads::EAST], 2);
    EXPECT_EQ(gamepads[0].counters[pads::DPAD_LEFT], 2);
    // If these ten bytes were kept after the writer left, the next writer's first record would be
    // read ten bytes out of step and its press lost.
    send(0, axis(ABS_X, 16384).substr(0, 10));  // and half a record, never finished
    unplug(0);
    // Several frames are read because the pad has to stay cleared, not just drop to zero in the
    // frame that notices the end.
    for (int frame = 0; frame < 3; ++frame) {
        update_gamepads();
        EXPECT_EQ(gamepads[0].connected, 0);
        for (int32_t c : gamepads[0].counters) EXPECT_EQ(c, 0);
        EXPECT_EQ(gamepads[0].left_x, 0);
        EXPECT_EQ(gamepads[0].right_trigger, 0);
    }
    // A new writer on the same pipe is the pad again, from a clean record.
    ASSERT_TRUE(feeds[0]->connect(1000));
    send(0, key(BTN_EAST, true) + REPORT);
    update_gamepads();
    EXPECT_EQ(gamepads[0].connected, 1);
    // The count starts at 1 again instead of going on from the 2 reached before the pad went away.
    EXPECT_EQ(gamepads[0].counters[pads::EAST], 1);
    // The stick was at its full throw before the unplugging, and the new writer has sent no
    // position, so an old value kept by mistake would show here.
    EXPECT_EQ(gamepads[0].left_x, 0);
}

TEST_F(Pads, FourPadsAreReadApartAndAFifthFindsNoSlot) {
    const uint16_t codes[] = {BTN_SOUTH, BTN_EAST, BTN_WEST, BTN_NORTH};
    const pads::Button buttons[] = {pads::SOUTH, pads::EAST, pads::WEST, pads::NORTH};
    for (int n = 0; n < 4; ++n) ASSERT_EQ(plug(n), n);
    // Even pads push their stick fully left and odd ones fully right. Both raw ends have to come
    // out as exactly -1 and 1, although -32768 lies one step further out than 32767.
    for (int n = 0; n < 4; ++n) send(n, key(codes[n], true) + axis(ABS_X, n % 2 ? 32767 : -32768) + REPORT);
    update_gamepads();
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(gamepads[n].connected, 1);
        // Each pad holds a different button, so records that reached the wrong pad would show up
        // as a 1 off the diagonal.
        for (int b = 0; b < 4; ++b) EXPECT_EQ(gamepads[n].counters[buttons[b]], b == n ? 1 : 0) << n;
        EXPECT_EQ(gamepads[n].left_x, n % 2 ? 1.0f : -1.0f);
    }
    testing::internal::CaptureStderr();
    PadFeed fifth(dir.file("pad4"));
    // All four slots are taken, so the call reports -1 and says so in a single line that names the
    // path.
    EXPECT_EQ(pads::open_pad_stream(fifth.path), -1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(fifth.path), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // One pad gone leaves the others as they are.
    unplug(2);
    update_gamepads();
    EXPECT_EQ(gamepads[2].connected, 0);
    EXPECT_EQ(gamepads[2].counters[pads::WEST], 0);
    // Pad 3 counts on to 2 in its own slot. Pads don't move down when one before them goes away.
    EXPECT_EQ(gamepads[3].counters[pads::NORTH], 2);
}

TEST_F(Pads, ARecordCutAcrossReadsCountsWhenItsLastByteComes) {
    ASSERT_EQ(plug(0), 0);
    const std::string press = key(BTN_START, true), release = key(BTN_START, false);
    // The loop tries every place a record can be cut, from one byte in to one byte short of the
    // end.
    for (size_t cut = 1; cut < press.size(); ++cut) {
        SCOPED_TRACE("cut after byte " + std::to_string(cut));
        send(0, press.substr(0, cut));
        update_gamepads();
        EXPECT_EQ(gamepads[0].counters[pads::START], 0);
        // This one read finishes the press and already brings the start of the release. The press
        // has to count while the remaining bytes wait for the next frame.
        send(0, press.substr(cut) + REPORT + release.substr(0, cut));
        update_gamepads();
        EXPECT_EQ(gamepads[0].counters[pads::START], 1);
        send(0, release.substr(cut) + REPORT);
        update_gamepads();
        EXPECT_EQ(gamepads[0].counters[pads::START], 0);
    }
    // A record in three reads, a frame after each.
    const size_t pieces[] = {5, 10, press.size() - 15};
    const int counters[] = {0, 0, 1};
    // The offset has to grow before i does, so that it adds the piece just sent. It runs 0, 5, 15.
    // The other way round it would add the wrong piece and read past the array at the end.
    for (size_t i = 0, at = 0; i < 3; at += pieces[i], ++i) {
        send(0, press.substr(at, pieces[i]));
        update_gamepads();
        EXPECT_EQ(gamepads[0].counters[pads::START], counters[i]) << "piece " << i;
    }
}

TEST_F(Pads, EventsAfterADropAreIgnoredUntilTheNextReport) {
    ASSERT_EQ(plug(0), 0);
    // SYN_DROPPED is the kernel's word that events were lost, so what follows belongs to an
    // incomplete report. No report is sent here, which leaves the pad ignoring events at the end
    // of the frame.
    send(0, record(EV_SYN, SYN_DROPPED, 0) + key(BTN_NORTH, true) + axis(ABS_X, 32767));
    update_gamepads();
    EXPECT_EQ(gamepads[0].counters[pads::NORTH], 0);
    EXPECT_EQ(gamepads[0].left_x, 0);
    // The first report only ends the gap. The press after it is the first one to be taken, hence a
    // counter of 1.
    send(0, REPORT + key(BTN_NORTH, true) + REPORT);
    update_gamepads();
    EXPECT_EQ(gamepads[0].counters[pads::NORTH], 1);
}

TEST(PadCapabilities, GamepadButtonsAndTwoAxesMakeAGamepad) {
    const struct {
        const char* name;
        // The codes the device claims to have. Both lists matter: the joystick and the touchpad
        // have two axes but no gamepad button, and one row has the button but only one axis.
        std::vector<unsigned> keys, axes;
        bool gamepad;
    } devices[] = {
        {"pad", {BTN_SOUTH, BTN_EAST, BTN_START}, {ABS_X, ABS_Y, ABS_RX, ABS_RY}, true},
        {"pad with only the right stick button", {BTN_THUMBR}, {ABS_X, ABS_Y}, true},
        {"keyboard", {KEY_A, KEY_ESC}, {}, false},
        {"mouse", {BTN_LEFT, BTN_RIGHT}, {}, false},
        {"joystick", {BTN_TRIGGER, BTN_THUMB}, {ABS_X, ABS_Y}, false},
        {"gamepad buttons, one axis", {BTN_SOUTH}, {ABS_X}, false},
        {"touchpad", {BTN_TOUCH, BTN_TOOL_FINGER}, {ABS_X, ABS_Y}, false},
    };
    for (const auto& d : devices) {
        uint8_t key_bits[KEY_MAX / 8 + 1] = {}, abs_bits[ABS_MAX / 8 + 1] = {};
        // Code k is bit k % 8 of byte k / 8, so BTN_SOUTH, 0x130 or 304, is the lowest bit of byte
        // 38.
        for (unsigned k : d.keys) key_bits[k / 8] = uint8_t(key_bits[k / 8] | (1u << (k % 8)));
        for (unsigned a : d.axes) abs_bits[a / 8] = uint8_t(abs_bits[a / 8] | (1u << (a % 8)));
        EXPECT_EQ(pads::looks_like_gamepad(key_bits, sizeof key_bits, abs_bits, sizeof abs_bits), d.gamepad) << d.name;
    }
}

// The kernel's published capabilities, read as the ioctl would fill them.
TEST(PadCapabilities, PublishedBitmapsReadAsTheIoctlFillsThem) {
    TempDir dir;
    // A pad's buttons: BTN_SOUTH (0x130) to BTN_THUMBR (0x13e) lie in the
    // fifth long from the right, bits 48 to 62; its axes ABS_X, ABS_Y, ABS_RX.
    dir.write("key", "7fff000000000000 0 0 0 0\n");
    // Hexadecimal b is binary 1011, which sets bits 0, 1 and 3.
    dir.write("abs", "b\n");
    // The lowest byte comes first in the result, so 120013 becomes 0x13, 0x00, 0x12 in bytes 0 to
    // 2.
    dir.write("keyboard", "120013\n");
    uint8_t key_bits[KEY_MAX / 8 + 1] = {}, abs_bits[ABS_MAX / 8 + 1] = {}, keyboard[KEY_MAX / 8 + 1] = {};
    ASSERT_TRUE(pads::read_capability_bitmap(dir.file("key"), key_bits, sizeof key_bits));
    ASSERT_TRUE(pads::read_capability_bitmap(dir.file("abs"), abs_bits, sizeof abs_bits));
    ASSERT_TRUE(pads::read_capability_bitmap(dir.file("keyboard"), keyboard, sizeof keyboard));
    // The keyboard bitmap is passed again on purpose: its bytes are checked further down, so a
    // failed read must leave the buffer as it was.
    EXPECT_FALSE(pads::read_capability_bitmap(dir.file("missing"), keyboard, sizeof keyboard));
    // Going through all the codes also shows that the words read as 0 set no stray bits.
    for (unsigned code = 0; code <= KEY_MAX; ++code) {
        bool want = code >= 0x130 && code <= 0x13e;
        EXPECT_EQ((key_bits[code / 8] >> (code % 8)) & 1, want ? 1 : 0) << code;
    }
    EXPECT_EQ(abs_bits[0], 0x0b);
    EXPECT_EQ(keyboard[0], 0x13);
    EXPECT_EQ(keyboard[2], 0x12);
    EXPECT_TRUE(pads::looks_like_gamepad(key_bits, sizeof key_bits, abs_bits, sizeof abs_bits));
    // The axes here are the pad's own, so it is the lack of a gamepad button alone that turns the
    // keyboard away.
    EXPECT_FALSE(pads::looks_like_gamepad(keyboard, sizeof keyboard, abs_bits, sizeof abs_bits));
}

// The devices folder: what is no device is passed over quietly, what cannot
// be opened is named once, at start at once and while running once it had
// a second to get its permissions.
TEST(PadDevices, DevicesThatCannotBeOpenedAreNamedOnceAtStartAndWhenPluggedIn) {
    TempDir dir;
    std::string folder = dir.file("input");
    dir.write("input/event1", "not a device");
    // A link to nothing fails to open for any user, including root, whom file permissions would
    // not stop.
    ASSERT_EQ(symlink("/nonexistent/event3", (folder + "/event3").c_str()), 0);
    ASSERT_EQ(mkdir((folder + "/by-id").c_str(), 0700), 0);
    pads::restart_pads(folder);
    // The capture starts after restart_pads, so the message has to come from the updates. The
    // second update is there to show that it isn't repeated.
    testing::internal::CaptureStderr();
    update_gamepads();
    update_gamepads();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(folder + "/event3: cannot be opened (No such file or directory)"), std::string::npos) << said;
    EXPECT_EQ(said.find("event1"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    // Plugged in while running: found through the folder's watch, named once.
    testing::internal::CaptureStderr();
    ASSERT_EQ(symlink("/nonexistent/event12", (folder + "/event12").c_str()), 0);
    int64_t start = counter_now();
    // One and a half seconds of real time outlast the second that a new device is given, and the
    // 20 ms sleeps let the updates run many times after that.
    while (counter_now() - start < counter_frequency() * 3 / 2) {
        update_gamepads();
        usleep(20000);
    }
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(folder + "/event12: cannot be opened"), std::string::npos) << said;
    // One line in total also means that event3, which still can't be opened, isn't named a second
    // time.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    for (const Gamepad& pad : gamepads) EXPECT_EQ(pad.connected, 0);
    pads::restart_pads("");
}

TEST(PadDevices, TheNamedStreamIsTheFirstPad) {
    TempDir dir;
    PadFeed feed(dir.file("fed"));
    // The variable stays set through both the restart and the first update, and is then removed so
    // that later tests don't pick it up.
    setenv("GLACIBALL_GAMEPAD", feed.path.c_str(), 1);
    pads::restart_pads(dir.file("no-devices"));
    update_gamepads();
    unsetenv("GLACIBALL_GAMEPAD");
    // With no waiting time allowed, this succeeds only because the update above has already opened
    // the reading end.
    ASSERT_TRUE(feed.connect(0)) << "the pipe has its reader";
    ASSERT_TRUE(feed.press(BTN_SELECT));
    update_gamepads();
    EXPECT_EQ(gamepads[0].connected, 1);
    EXPECT_EQ(gamepads[0].counters[pads::SELECT], 1);
    feed.disconnect();
    pads::restart_pads("");
    update_gamepads();
    EXPECT_EQ(gamepads[0].counters[pads::SELECT], 0);
}

// Names between colons are pads 0, 1, ... in their order; an empty name leaves its pad free.
TEST(PadDevices, NamedStreamsBetweenColonsAreThePadsInTheirOrder) {
    TempDir dir;
    PadFeed first(dir.file("first")), third(dir.file("third"));
    // The two colons enclose an empty name, so the second path becomes pad 2 and pad 1 stays free.
    setenv("GLACIBALL_GAMEPAD", (first.path + "::" + third.path).c_str(), 1);
    pads::restart_pads(dir.file("no-devices"));
    update_gamepads();
    unsetenv("GLACIBALL_GAMEPAD");
    ASSERT_TRUE(first.connect(0));
    ASSERT_TRUE(third.connect(0));
    ASSERT_TRUE(first.press(BTN_SOUTH));
    ASSERT_TRUE(third.press(BTN_START));
    update_gamepads();
    // The index is the pad number, and the two presses use different buttons so that swapped pads
    // would be noticed.
    const int expected_start[pads::PAD_COUNT] = {0, 0, 1, 0};
    const int expected_south[pads::PAD_COUNT] = {1, 0, 0, 0};
    for (int i = 0; i < pads::PAD_COUNT; ++i) {
        EXPECT_EQ(gamepads[i].connected, i == 0 || i == 2) << "pad " << i;
        EXPECT_EQ(gamepads[i].counters[pads::START], expected_start[i]) << "pad " << i;
        EXPECT_EQ(gamepads[i].counters[pads::SOUTH], expected_south[i]) << "pad " << i;
    }
    first.disconnect();
    third.disconnect();
    pads::restart_pads("");
    update_gamepads();
}

}  // namespace
