// Key counters from the keyboard snapshot.
#include <gtest/gtest.h>

#include <vector>

#include "frame/input.h"
#include "frame/system_state.h"
#include "platform/platform.h"
#include "tests/frame/press_sequences.h"
#include "tests/support/fresh_state.h"

namespace {

// Changes the keyboard snapshot or types text between frames, then checks what update_keyboard
// makes of it in key_counters, typed_text and the two tuning values. init_keyboard sets the
// starting point, so what happened before it is not taken for news in the first frame. Both tuning
// values start at 1 so that a nudge either way can be measured.
struct Keyboard : FreshFramework {
    void SetUp() override {
        FreshFramework::SetUp();
        system_state.tuning_1 = system_state.tuning_2 = 1.0f;
    }
};

TEST_F(Keyboard, CountersFollowThePresses) {
    // The counter of one key after each frame.
    for (const Sequence& s : press_sequences()) {
        // Run again by hand so that no key state passes from one sequence to the next.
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
    system_state.init_keyboard();
    system_state.update_keyboard();
    EXPECT_EQ(key_counters[keys::CAPS_LOCK], 0);
}

TEST_F(Keyboard, TypedTextIsTheFramesOwn) {
    type_text("avant");  // before the start: not the first frame's
    system_state.init_keyboard();
    system_state.update_keyboard();
    EXPECT_EQ(typed_text, "");
    // Two pieces arrive within one frame and have to be joined in the order they were typed.
    type_text("\xC3\xAA");
    type_text("t\xC3\xA9");
    system_state.update_keyboard();
    EXPECT_EQ(typed_text, "\xC3\xAAt\xC3\xA9");
    system_state.update_keyboard();
    EXPECT_EQ(typed_text, "");
}

TEST_F(Keyboard, TuningKeysNudgeEveryFrame) {
    set_key_down(keys::PAGE_UP, true);
    set_key_down(keys::END, true);
    // Over 200 frames each value moves by 1, which is 0.005 a frame while the key is held.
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
    EXPECT_EQ(first_new_key(false), keys::SHIFT);
    // With true the held shift is passed over, and no other key is new.
    EXPECT_EQ(first_new_key(true), 0);
    set_key_down(keys::RIGHT_SHIFT, true);  // second shift: the generic code stays held
    set_key_down(keys::A, true);
    system_state.update_keyboard();
    EXPECT_EQ(key_counters[keys::SHIFT], 2);
    EXPECT_EQ(first_new_key(true), keys::A);
}

TEST_F(Keyboard, CodeTwoHundredFiftyFiveIsNotHeld) {
    // The counter is set directly, with no key press, and cleared again afterwards because the
    // array is shared.
    key_counters[255] = 4;
    EXPECT_FALSE(any_key_held());
    key_counters[255] = 0;
}

}  // namespace
