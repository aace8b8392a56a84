// Key counters from the keyboard snapshot, and the GLUT key translation.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <vector>

#include "frame/input.h"
#include "frame/system_state.h"
#include "platform/platform.h"

namespace {

// Feeds key events into the keyboard snapshot, runs the per-frame update and checks the counters
// and the queries built on them; separate tables check how GLUT characters and special keys become
// key codes. The snapshot, system_state and key_counters are shared by the tests, so the fixture
// first clears the snapshot and then calls init_keyboard, which takes the toggles as they stand
// for its starting point.
struct Keyboard : ::testing::Test {
    void SetUp() override {
        reset_keyboard_state();
        system_state.tuning_1 = system_state.tuning_2 = 1.0f;
        system_state.init_keyboard();
    }
};

// Events between frames, then the counter of one key after each frame.
struct Step {
    std::vector<bool> events;  // true press, false release, in order
    // 0 while the key is up, otherwise the number of frames it has counted as held, starting at 1.
    int counter;
};

struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(Keyboard, CountersFollowThePresses) {
    const Sequence sequences[] = {
        {"held three frames", {{{true}, 1}, {{}, 2}, {{}, 3}, {{false}, 0}, {{}, 0}}},
        {"tap between frames", {{{true, false}, 1}, {{}, 0}}},
        {"two taps between frames cancel out", {{{true, false, true, false}, 0}}},
        {"released and pressed again", {{{true}, 1}, {{false, true}, 2}, {{false}, 0}}},
        {"tap right after a release", {{{true}, 1}, {{false}, 0}, {{true, false}, 1}, {{}, 0}}},
    };
    // A tap that is over before the update shows only in the key's toggle, which each press flips:
    // one tap changes it and counts 1, two taps restore it and count 0.
    for (const Sequence& s : sequences) {
        // The sequences share one test, so a toggle left on by the last one must not count as a
        // tap in the next.
        SetUp();
        int frame = 0;
        for (const Step& step : s.steps) {
            for (bool down : step.events) set_key_down(keys::T, down);
            system_state.update_keyboard();
            EXPECT_EQ(key_counters[keys::T], step.counter) << s.name << ", frame " << frame;
            EXPECT_EQ(system_state.key_counts[keys::T], key_counters[keys::T]);
            ++frame;
        }
    }
}

TEST_F(Keyboard, ToggleAlreadyOnAtStartIsNoTap) {
    set_key_down(keys::CAPS_LOCK, true);
    set_key_down(keys::CAPS_LOCK, false);  // toggle now on
    // Run again so that the toggle already on becomes the starting point; otherwise the update
    // would see a change and count 1.
    system_state.init_keyboard();
    system_state.update_keyboard();
    EXPECT_EQ(key_counters[keys::CAPS_LOCK], 0);
}

TEST_F(Keyboard, TuningKeysNudgeEveryFrame) {
    set_key_down(keys::PAGE_UP, true);
    set_key_down(keys::END, true);
    // Each frame moves a value by about 0.005, so 200 frames take tuning_1 from 1 up to 2 and
    // tuning_2 from 1 down to 0.
    for (int i = 0; i < 200; ++i) system_state.update_keyboard();
    EXPECT_NEAR(system_state.tuning_1, 2.0f, 1e-3);
    EXPECT_NEAR(system_state.tuning_2, 0.0f, 1e-3);
}

TEST_F(Keyboard, QueriesOverTheCounters) {
    EXPECT_FALSE(any_key_held());
    EXPECT_EQ(first_new_key(false), 0);
    set_key_down(keys::LEFT_SHIFT, true);
    system_state.update_keyboard();
    EXPECT_TRUE(any_key_held());
    // Left Shift also sets the generic Shift code, and that is the one reported.
    EXPECT_EQ(first_new_key(false), keys::SHIFT);
    // With true, both Shift codes are passed over, so nothing is left to report.
    EXPECT_EQ(first_new_key(true), 0);
    set_key_down(keys::RIGHT_SHIFT, true);  // second shift: the generic code stays held
    set_key_down(keys::A, true);
    system_state.update_keyboard();
    EXPECT_EQ(key_counters[keys::SHIFT], 2);
    // A is in its first frame; Right Shift is just as new but is passed over.
    EXPECT_EQ(first_new_key(true), keys::A);
}

TEST_F(Keyboard, CodeTwoHundredFiftyFiveIsNotHeld) {
    key_counters[255] = 4;
    EXPECT_FALSE(any_key_held());
    key_counters[255] = 0;
}

TEST(KeyTranslation, CharactersMeetOnTheirKeyCode) {
    struct Case {
        unsigned char ch;
        // Needed to tell Ctrl with a letter, which GLUT sends as a control character (1 for
        // Ctrl+A, giving 65), from keys such as Backspace, whose 8 stays 8.
        int modifiers;
        int code;
    } cases[] = {
        // clang-format off
        {'a', 0, 65},       {'A', GLUT_ACTIVE_SHIFT, 65}, {1, GLUT_ACTIVE_CTRL, 65},
        {'t', 0, 84},       {'z', 0, 90},                 {'5', 0, 53},
        {'(', 0, 53},       {0xE9, 0, 50},                {0xE0, 0, 48},
        {8, 0, 8},          {9, 0, 9},                    {13, 0, 13},
        {27, 0, 27},        {' ', 0, 32},                 {'$', 0, 186},
        {'=', 0, 187},      {'+', 0, 187},                {',', 0, 188},
        {'?', 0, 188},      {';', 0, 190},                {':', 0, 191},
        {0xF9, 0, 192},     {')', 0, 219},                {'*', 0, 220},
        {'^', 0, 221},      {0xB2, 0, 222},               {'!', 0, 223},
        {'<', 0, 226},      {'>', 0, 226},
        // clang-format on
    };
    // The cast prints the character's number, readable even for control characters.
    for (const Case& c : cases) EXPECT_EQ(key_code_of_char(c.ch, c.modifiers), c.code) << int(c.ch);
}

TEST(KeyTranslation, SpecialKeys) {
    struct Case {
        int glut_key;
        int code;
    } cases[] = {
        // clang-format off
        {GLUT_KEY_F1, 112},     {GLUT_KEY_F12, 123},      {GLUT_KEY_LEFT, 37},
        {GLUT_KEY_UP, 38},      {GLUT_KEY_RIGHT, 39},     {GLUT_KEY_DOWN, 40},
        {GLUT_KEY_PAGE_UP, 33}, {GLUT_KEY_PAGE_DOWN, 34}, {GLUT_KEY_HOME, 36},
        {GLUT_KEY_END, 35},     {GLUT_KEY_SHIFT_L, 160},  {GLUT_KEY_SHIFT_R, 161},
        {GLUT_KEY_CTRL_L, 162}, {GLUT_KEY_CTRL_R, 163},   {GLUT_KEY_ALT_L, 164},
        {GLUT_KEY_ALT_R, 165},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(key_code_of_special(c.glut_key), c.code) << c.glut_key;
}

}  // namespace
