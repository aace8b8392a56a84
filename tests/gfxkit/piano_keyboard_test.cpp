// The key tables, the white and black keys, and the piano drawn: each key's
// box as GL receives it (feedback mode), the press animation, and one frame
// read back.
#include "gfxkit/piano_keyboard.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/gfxkit/feedback.h"
#include "tests/gfxkit/view_fixture.h"

namespace {

TEST(NoteForKey, BothManuals) {
    struct Case {
        int32_t code, note;
    } cases[] = {
        // clang-format off
        {16, 0},   {226, 1},  {81, 2},         {192, 19}, {188, 13},  // lower manual: Shift, the < key, Q ...
        {65, 13},  {50, 14},  {186, 32},       {8, 33},   {13, 34},   // upper: A, 2 ... Backspace, Enter
        {32, -1},  {0, -1},   {-1, -1},        {300, -1},             // space, nothing, 0xFFFF
        {65536 + 65, 13},     {0x7FFF0000 + 16, 0}, {int32_t(0xFFFF0000u) + 13, 34},  // only the low 16 bits
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(note_for_key(c.code), c.note) << "code " << c.code;
    for (int i = 0; i < LOWER_KEY_COUNT; ++i) EXPECT_EQ(note_for_key(lower_keys[i]), i);
    for (int j = 0; j < UPPER_KEY_COUNT; ++j) EXPECT_EQ(note_for_key(upper_keys[j]), j + 13);
    int playing = 0;
    for (int32_t code = 0; code < 65536; ++code) playing += note_for_key(code) >= 0;
    EXPECT_EQ(playing, LOWER_KEY_COUNT + UPPER_KEY_COUNT);  // no code in both tables
}

TEST(NoteForKey, WhiteAndBlackKeys) {
    std::string pattern;
    for (int32_t n = 0; n < 24; ++n) pattern += is_white_key(n) ? 'W' : 'b';
    // B, then C C# D D# E F F# G G# A A# B, then C C# ...
    EXPECT_EQ(pattern, "WWbWbWWbWbWbWWbWbWWbWbWb");
    for (int32_t n = 0; n < 100; ++n) EXPECT_EQ(is_white_key(n), is_white_key(n + 12)) << n;
    EXPECT_TRUE(is_white_key(-11));  // a C
}

struct KeyBox {
    float low[3], high[3];
};

// Each box GL received (twelve triangles) as its extent.
std::vector<KeyBox> drawn_keys(PianoKeyboard& piano) {
    std::vector<FedPrimitive> fed = capture_feedback([&] { piano.draw(); });
    std::vector<KeyBox> keys;
    for (size_t b = 0; b + 12 <= fed.size(); b += 12) {
        KeyBox k{{1e9f, 1e9f, 1e9f}, {-1e9f, -1e9f, -1e9f}};
        for (size_t t = b; t < b + 12; ++t)
            for (const FedVertex& v : fed[t]) {
                const float p[3] = {v.x, v.y, v.z};
                for (int a = 0; a < 3; ++a) {
                    k.low[a] = std::min(k.low[a], p[a]);
                    k.high[a] = std::max(k.high[a], p[a]);
                }
            }
        keys.push_back(k);
    }
    EXPECT_EQ(fed.size() % 12, 0u);
    return keys;
}

void expect_box(const KeyBox& k, KeyBox expected, const std::string& what) {
    for (int a = 0; a < 3; ++a) {
        EXPECT_NEAR(k.low[a], expected.low[a], 2e-3) << what << ", axis " << a;
        EXPECT_NEAR(k.high[a], expected.high[a], 2e-3) << what << ", axis " << a;
    }
}

PianoKeyboard piano_of(int32_t keys) {
    PianoKeyboard piano{};
    piano.set_up(2, 1, 8, 0, 0, keys);
    return piano;
}

// Keys 2 x 1 x 8: white keys 2.1 apart from x = 0, depth 0 to -8; black keys
// 1.4 wide from 1 before the next white key, 0.8 high from 1/1.2, depth -4 to -8.
TEST(PianoKeyboard, KeysLaidOutAsAPiano) {
    open_test_window();
    PianoKeyboard piano = piano_of(6);  // keys 1-5: C C# D D# E
    std::vector<KeyBox> keys = drawn_keys(piano);
    ASSERT_EQ(keys.size(), 5u);
    const float top = 1 / 1.2f;
    expect_box(keys[0], {{0, 0, -8}, {2, 1, 0}}, "C");
    expect_box(keys[1], {{1.1f, top, -8}, {2.5f, top + 0.8f, -4}}, "C#");
    expect_box(keys[2], {{2.1f, 0, -8}, {4.1f, 1, 0}}, "D");
    expect_box(keys[3], {{3.2f, top, -8}, {4.6f, top + 0.8f, -4}}, "D#");
    expect_box(keys[4], {{4.2f, 0, -8}, {6.2f, 1, 0}}, "E");

    // Placed and turned: a half turn about y mirrors x and z about the position.
    piano.x = 10, piano.y = -3, piano.z = 5, piano.turn_y = 180;
    keys = drawn_keys(piano);
    expect_box(keys[0], {{8, -3, 5}, {10, -2, 13}}, "C turned");
}

TEST(PianoKeyboard, ThirtyFiveKeys) {
    open_test_window();
    PianoKeyboard piano = piano_of(35);
    std::vector<KeyBox> keys = drawn_keys(piano);
    ASSERT_EQ(keys.size(), 34u);
    int white = 0;
    for (int32_t n = 1; n < 35; ++n) white += is_white_key(n);
    EXPECT_EQ(white, 20);
    // The last key, note 34, is an A, the 20th white key; before it the G#.
    expect_box(keys[33], {{19 * 2.1f, 0, -8}, {19 * 2.1f + 2, 1, 0}}, "key 34");
    expect_box(keys[32], {{19 * 2.1f - 1, 1 / 1.2f, -8}, {19 * 2.1f + 0.4f, 1 / 1.2f + 0.8f, -4}}, "key 33");
    // One key, key 0 only: nothing.
    PianoKeyboard one = piano_of(1);
    EXPECT_TRUE(capture_feedback([&] { one.draw(); }).empty());
}

TEST(PianoKeyboard, PressSinksAndRisesOverTenFrames) {
    open_test_window();
    PianoKeyboard piano = piano_of(3);  // C and C#
    piano.press[1] = PRESS_DOWN;
    piano.press[2] = PRESS_DOWN;
    for (int frame = 0; frame <= 11; ++frame) {
        float p = float(std::max(0, 10 - frame)) / 10.0f;
        std::vector<KeyBox> keys = drawn_keys(piano);
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_NEAR(keys[0].high[1], 1 - p, 1e-4) << "white key, frame " << frame;
        EXPECT_NEAR(keys[1].low[1], 1 / 1.2f - p / 1.9f, 1e-4) << "black key, frame " << frame;
        EXPECT_EQ(piano.press[1], std::max(0, 90 - 10 * frame)) << "after frame " << frame;
    }
    // Not a multiple of 10, or below rest: stops at 0 all the same.
    piano.press[1] = 15;
    piano.press[2] = -30;
    piano.draw();
    EXPECT_EQ(piano.press[1], 5);
    EXPECT_EQ(piano.press[2], 0);
    piano.draw();
    EXPECT_EQ(piano.press[1], 0);
    EXPECT_EQ(piano.press[2], 0);
}

TEST(PianoKeyboard, SetUpAndTheKeyLimit) {
    PianoKeyboard piano{};
    piano.x = 4, piano.tilt_x = 30;
    for (int16_t& p : piano.press) p = 70;
    piano.set_up(1.5f, 0.5f, 6, 7, 8, 12);
    EXPECT_EQ(piano.key_width, 1.5f);
    EXPECT_EQ(piano.key_height, 0.5f);
    EXPECT_EQ(piano.key_depth, 6);
    EXPECT_EQ(piano.black_texture, 7u);
    EXPECT_EQ(piano.white_texture, 8u);
    EXPECT_EQ(piano.key_count, 12);
    EXPECT_EQ(piano.x, 4);
    EXPECT_EQ(piano.tilt_x, 30);
    for (int16_t p : piano.press) EXPECT_EQ(p, 0);

    // More keys than the press table holds: keys 1-255 only.
    open_test_window();
    piano = piano_of(1000);
    piano.key_width = 0.1f;  // inside the feedback view
    EXPECT_EQ(drawn_keys(piano).size(), size_t(PIANO_KEYS - 1));
}

// One frame from the front: the white keys' texture below, the black keys' above.
TEST(PianoKeyboard, DrawnAndReadBack) {
    const float half = 8;
    open_test_window();
    uint32_t white = solid_texture(255, 255, 255), black = solid_texture(40, 40, 40);
    ortho_view(half);
    PianoKeyboard piano{};
    piano.set_up(2, 4, 8, black, white, 6);
    piano.x = -6, piano.z = 4;
    piano.press[3] = PRESS_DOWN;  // D sunk by its height
    piano.draw();
    const Rgba WHITE{255, 255, 255, 255}, BLACK{40, 40, 40, 255}, NONE{0, 0, 0, 255};
    EXPECT_EQ(colour_at(half, -5.5f, 1), WHITE);   // C
    EXPECT_EQ(colour_at(half, -4.2f, 1), WHITE);   // C, below the C#
    EXPECT_EQ(colour_at(half, -4.2f, 4), BLACK);   // the C#, raised above the whites
    EXPECT_EQ(colour_at(half, -2.5f, 1), NONE);    // the sunk D: gone from above 0
    EXPECT_EQ(colour_at(half, -2.5f, -1), WHITE);  // ... and below it
    EXPECT_EQ(colour_at(half, -3.95f, 1), NONE);   // the gap between C and D
    EXPECT_EQ(colour_at(half, 1.5f, 1), NONE);     // past the last key (E ends at 0.2)
    GLuint names[] = {white, black};
    glDeleteTextures(2, names);
}

}  // namespace
