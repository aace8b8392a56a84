// The gauge: the marker's frame rules, the three quads as GL receives them
// (feedback mode), and one gauge drawn and read back with a see-through frame.
#include "gfxkit/gauge.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "tests/gfxkit/feedback.h"
#include "tests/gfxkit/view_fixture.h"

namespace {

TEST(GaugeFrame, LoopAndBackAndForth) {
    std::vector<int32_t> back_and_forth, loop, two;
    for (int32_t tick = 0; tick <= 12; ++tick) {
        back_and_forth.push_back(gauge_frame(GAUGE_BACK_AND_FORTH, tick, 4));
        loop.push_back(gauge_frame(GAUGE_LOOP, tick, 3));
        two.push_back(gauge_frame(GAUGE_BACK_AND_FORTH, tick, 2));
    }
    EXPECT_EQ(back_and_forth, (std::vector<int32_t>{0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0}));
    EXPECT_EQ(loop, (std::vector<int32_t>{0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0}));
    EXPECT_EQ(two, (std::vector<int32_t>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(gauge_frame(GAUGE_LOOP, 7, 1), 0);
    EXPECT_EQ(gauge_frame(GAUGE_LOOP, 49, FRAME_SET_MAX_FRAMES), 49);
    EXPECT_EQ(gauge_frame(GAUGE_BACK_AND_FORTH, INT32_MAX, FRAME_SET_MAX_FRAMES), 43);       // INT32_MAX mod 98
    EXPECT_EQ(gauge_frame(GAUGE_BACK_AND_FORTH, 98 * 1000 + 60, FRAME_SET_MAX_FRAMES), 38);  // on the way back
}

// No frame rule: no marker, never a division by zero or a frame outside the set.
TEST(GaugeFrame, NoAnswerNoMarker) {
    struct Case {
        int32_t mode, tick, frames;
    } cases[] = {
        {GAUGE_NO_MARKER, 3, 4},
        {GAUGE_LOOP, 3, 0},
        {GAUGE_BACK_AND_FORTH, 3, 1},
        {GAUGE_BACK_AND_FORTH, 3, 0},
        {GAUGE_LOOP, -1, 4},
        {GAUGE_BACK_AND_FORTH, INT_MIN, 4},
        {3, 2, 4},
        {-1, 2, 4},
        {GAUGE_LOOP, 2, FRAME_SET_MAX_FRAMES + 1},
        {GAUGE_LOOP, 2, -5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gauge_frame(c.mode, c.tick, c.frames), -1)
            << "mode " << c.mode << ", tick " << c.tick << ", " << c.frames << " frames";
}

FrameSet frame_set(int32_t frames) {
    FrameSet set{};
    for (int i = 0; i < 2 + frames; ++i) set.textures[i] = solid_texture(uint8_t(10 * i), 0, 0);
    set.frame_total = frames;
    return set;
}

void delete_set(FrameSet& set) { glDeleteTextures(2 + set.frame_total, set.textures); }

// Size 8 at (0, 0), depth 1: the bar 2 wide from x = -0.7, from y = 4 up by
// 8 * 8 * fill * 2.9; the marker 11.2 square on the bar's top.
TEST(Gauge, SquareBarAndMarker) {
    open_test_window();
    FrameSet set = frame_set(4);
    std::vector<std::set<FedCorner>> quads = fed_quads(
        capture_feedback([&] { draw_gauge(set, 0, 0, 1, 8, 0.1f, GAUGE_BACK_AND_FORTH, 5); }));
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0], (std::set<FedCorner>{fed_corner(-4, -4, 1, 0, 1), fed_corner(4, -4, 1, 1, 1),
                                             fed_corner(4, 4, 1, 1, 0), fed_corner(-4, 4, 1, 0, 0)}));
    const float top = 4 + 64 * 0.1f * 2.9f;  // 22.56
    EXPECT_EQ(quads[1], (std::set<FedCorner>{fed_corner(-0.7f, 4, 1, 0, 0), fed_corner(1.3f, 4, 1, 1, 0),
                                             fed_corner(1.3f, top, 1, 1, 0.1f), fed_corner(-0.7f, top, 1, 0, 0.1f)}));
    EXPECT_EQ(quads[2],
              (std::set<FedCorner>{fed_corner(-5.3f, top - 5.6f, 1, 0, 1), fed_corner(5.9f, top - 5.6f, 1, 1, 1),
                                   fed_corner(5.9f, top + 5.6f, 1, 1, 0), fed_corner(-5.3f, top + 5.6f, 1, 0, 0)}));
    EXPECT_EQ(bound_texture(), set.textures[2 + 1]);  // tick 5 of 4 frames back and forth: frame 1

    // Fill 0: a bar of no height, the marker on the square's top edge.
    quads = fed_quads(capture_feedback([&] { draw_gauge(set, 0, 0, 1, 8, 0, GAUGE_LOOP, 6); }));
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[2], (std::set<FedCorner>{fed_corner(-5.3f, -1.6f, 1, 0, 1), fed_corner(5.9f, -1.6f, 1, 1, 1),
                                             fed_corner(5.9f, 9.6f, 1, 1, 0), fed_corner(-5.3f, 9.6f, 1, 0, 0)}));
    EXPECT_EQ(bound_texture(), set.textures[2 + 2]);
    delete_set(set);
}

TEST(Gauge, NoMarkerWithoutAFrameRule) {
    open_test_window();
    FrameSet none = frame_set(0), one = frame_set(1);
    struct Case {
        const FrameSet* set;
        int32_t mode, tick;
    } cases[] = {{&one, GAUGE_NO_MARKER, 0},
                 {&none, GAUGE_LOOP, 3},
                 {&one, GAUGE_BACK_AND_FORTH, 3},
                 {&one, GAUGE_LOOP, -2},
                 {&one, 7, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(capture_feedback([&] { draw_gauge(*c.set, 0, 0, 0, 8, 0.1f, c.mode, c.tick); }).size(), 4u)
            << "mode " << c.mode << ", tick " << c.tick;
    }
    // A hand-made set claiming more frames than it holds.
    FrameSet wrong = one;
    wrong.frame_total = 500;
    EXPECT_EQ(capture_feedback([&] { draw_gauge(wrong, 0, 0, 0, 8, 0.1f, GAUGE_LOOP, 499); }).size(), 4u);
    delete_set(none);
    delete_set(one);
}

// Drawn for real over a depth buffer that would hide it, with a marker frame
// whose top row is see-through.
TEST(Gauge, DrawnAndReadBack) {
    const float half = 30;
    ortho_view(half);
    glClearDepth(0);  // everything fails the depth test
    glClear(GL_DEPTH_BUFFER_BIT);
    glClearDepth(1);
    const uint8_t frame_pixels[4][4] = {{255, 255, 0, 0}, {255, 255, 0, 0}, {255, 255, 0, 255}, {255, 255, 0, 255}};
    FrameSet set{};
    set.textures[0] = solid_texture(255, 0, 0);
    set.textures[1] = solid_texture(0, 255, 0);
    set.textures[2] = solid_texture(0, 0, 255);
    set.textures[3] = picture_texture(2, 2, &frame_pixels[0][0], true);
    set.frame_total = 2;
    draw_gauge(set, 0, -10, 0, 8, 0.1f, GAUGE_LOOP, 3);  // frame 1
    // Square -14..-6, bar -0.7..1.3 from -6 to 12.56, marker 6.96..18.16.
    const Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, YELLOW{255, 255, 0, 255}, BLACK{0, 0, 0, 255};
    EXPECT_EQ(colour_at(half, 0, -10), RED);
    EXPECT_EQ(colour_at(half, 3.5f, -7), RED);
    EXPECT_EQ(colour_at(half, 0.3f, 0), GREEN);
    EXPECT_EQ(colour_at(half, -1, 0), BLACK);
    EXPECT_EQ(colour_at(half, 0.3f, 10), YELLOW);  // the marker's lower half
    EXPECT_EQ(colour_at(half, -4.5f, 8), YELLOW);
    EXPECT_EQ(colour_at(half, 0.3f, 15), BLACK);      // its upper half, see-through, above the bar
    EXPECT_EQ(colour_at(half, 0.3f, 12.3f), YELLOW);  // on either side of the marker's centre
    EXPECT_EQ(colour_at(half, 0.3f, 12.8f), BLACK);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    glDeleteTextures(4, set.textures);
}

}  // namespace
