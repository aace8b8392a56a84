// GLUT's ordinary and special keys translated into the one virtual-key space.
#include <GL/freeglut.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// Runs tables of inputs through the two key translations, key_code_of_char and
// key_code_of_special, and through the queue that type_text fills and take_typed_text empties. A
// translation row stands alone, so its order in the table is free. The queue is state kept between
// calls, so each of its cases begins with reset_keyboard_state, types its pieces, then takes twice
// to see the queue emptied.
TEST(KeyTranslation, CharactersMeetOnTheirKeyCode) {
    struct Case {
        // Unsigned, so 0xE9 stays 233 where plain char is signed.
        unsigned char ch;
        // Matters for control characters: 1 with GLUT_ACTIVE_CTRL must give 65, the code of 'a',
        // while 8 without it stays 8.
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
    // The cast makes a failure print the number instead of a raw, perhaps unprintable, byte.
    for (const Case& c : cases) EXPECT_EQ(key_code_of_char(c.ch, c.modifiers), c.code) << int(c.ch);
}

// Left and right modifiers keep separate codes, such as 160 and 161 for the two Shift keys.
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

// Typed text waits in order for the frame, without its control characters
// and never past its bound.
TEST(TypedText, KeptInOrderWithoutControlsWithinItsBound) {
    struct Case {
        const char* name;
        std::vector<std::string> typed;
        std::string taken;
    } cases[] = {
        {"nothing", {}, ""},
        {"in order", {"a", "\xC3\xAA", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}, "a\xC3\xAA\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"controls left out", {"\b", "\r", "\x1B", "\t", "\x7F", "x\ny", "\xC2\x85", "\xC2\xA0"}, "xy\xC2\xA0"},
        {"past the bound dropped whole",
         {std::string(TYPED_TEXT_BYTES - 1, 'a'), "\xC3\xA9", "b"},
         std::string(TYPED_TEXT_BYTES - 1, 'a') + "b"},
    };
    // Not empty at first, so the "nothing" case shows that a take replaces the string instead of
    // appending to it.
    std::string into = "old";
    for (const Case& c : cases) {
        reset_keyboard_state();
        // In the bound case one byte is left: the two-byte piece is dropped without being split,
        // and the later "b" still fits.
        for (const std::string& t : c.typed) type_text(t);
        take_typed_text(into);
        EXPECT_EQ(into, c.taken) << c.name;
        take_typed_text(into);
        EXPECT_EQ(into, "") << c.name << ": taken once";
    }
    // Text typed but not yet taken is discarded by the reset.
    type_text("z");
    reset_keyboard_state();
    take_typed_text(into);
    EXPECT_EQ(into, "");
}

}  // namespace
