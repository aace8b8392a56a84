// The toolkit tour through its real window: each scene switched to with real
// keys, driven with real key and pointer events, and checked on screenshots.
#include <gtest/gtest.h>
#include <linux/input.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "tests/support/disk_audio.h"
#include "tests/support/pad_feed.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"
#include "tests/tour/tour_driver.h"

namespace {

const int W = TOUR_W, H = TOUR_H;

TEST(Tour, EitherWindowShowsTheFirstSceneAndEscapeEndsTheTour) {
    for (bool native : {false, true}) {
        SCOPED_TRACE(native ? "native window" : "GLUT window");
        TourRun tour;
        if (!tour.start(native ? std::vector<std::string>{"--native"} : std::vector<std::string>{})) continue;
        int w = 0, h = 0;
        ASSERT_TRUE(tour.run.window_size(w, h));
        EXPECT_EQ(w, W);
        EXPECT_EQ(h, H);
        // The first scene draws over most of the window, the help line across its bottom.
        Screenshot shot = tour.run.screenshot();
        EXPECT_GT(count_pixels(shot, 0, 30, W, H, [](Rgb c) { return c.r + c.g + c.b > 60; }), W * H / 2);
        EXPECT_GT(count_pixels(shot, 0, 0, W, 26, [](Rgb c) { return c.r > 200 && c.g > 170 && c.b < 110; }), 50)
            << "the current scene's name, lit in the help line";
        if (native) {  // F11 switches full screen (the whole 1280 x 1024 screen) and back
            // A loaded sanitizer run may take a while to draw the next frame.
            auto size_after_f11 = [&tour, &w, &h](int want_w, int want_h) {
                tour.run.key("F11");
                tour.run.wait_window_size(want_w, want_h, 30000);
                tour.run.window_size(w, h);
            };
            size_after_f11(1280, 1024);
            EXPECT_EQ(w, 1280);
            EXPECT_EQ(h, 1024);
            size_after_f11(W, H);
            EXPECT_EQ(w, W);
            EXPECT_EQ(h, H);
        }
        tour.quit();
    }
}

// The sky faces' hues, as tools/assets/tour_pictures.py paints them.
const struct {
    const char* face;
    Rgb hue;
} SKY_FACES[] = {
    {"back", {200, 50, 50}},  {"down", {60, 160, 60}},   {"front", {50, 80, 210}},
    {"left", {225, 195, 40}}, {"right", {170, 60, 200}}, {"up", {60, 200, 220}},
};

// Holds the middle button and moves the pointer up (dy < 0) or down in steps,
// as a user looks around with the mouse; the pointer stays inside the window,
// which keeps the keyboard focus.
void drag_middle(const TourRun& tour, int dy) {
    const std::string window = std::to_string(tour.run.window);
    tour.run.xdotool("mousemove --window " + window + " 512 " + (dy < 0 ? "700" : "60"));  // window pixels
    pause_ms(100);
    tour.run.xdotool("mousedown 2");
    pause_ms(100);
    for (int i = 0; i < 20; ++i) {
        tour.run.xdotool("mousemove_relative -- 0 " + std::to_string(dy / 20));
        pause_ms(30);
    }
    tour.run.xdotool("mouseup 2");
    pause_ms(300);
}

TEST(Tour, SkyAndSolidsFlyingChangesThePoseAndTurningShowsEverySkyFace) {
    TourRun tour;
    ASSERT_TRUE(tour.start());
    // Back from the scenes that make cameras of their own, holding Z for a
    // second flies forward: the pose text at the top left changes.
    tour.show("F2");
    tour.show("F3");
    tour.show("F1");
    Screenshot before = tour.run.screenshot();
    tour.run.key_down("z");
    Screenshot after = tour.run.screenshot_when(
        [&before](const Screenshot& now) { return changed_pixels(before, now, 0, H - 30, 520, H) > 40; });
    tour.run.key_up("z");
    EXPECT_GT(changed_pixels(before, after, 0, H - 30, 520, H), 40) << "pose text";
    EXPECT_LT(changed_pixels(before, after, 0, 0, W, 26), 20) << "the help line stays";

    std::set<std::string> seen;
    auto look = [&] {
        Screenshot shot = tour.run.screenshot();
        for (const auto& f : SKY_FACES) {
            if (count_pixels(shot, 0, 30, W, H - 40, [&](Rgb c) { return near(c, f.hue, 30); }) > 5000)
                seen.insert(f.face);
        }
    };
    look();
    // Q turns the heading at about 1.9 radians a second: the four side faces pass by.
    tour.run.key_down("q");
    for (int i = 0; i < 16; ++i) {
        pause_ms(220);
        look();
    }
    tour.run.key_up("q");
    // Looking up and then down with the middle button brings the two others in.
    drag_middle(tour, -500);
    look();
    for (int i = 0; i < 2; ++i) {
        drag_middle(tour, 640);
        look();
    }
    std::string faces;
    for (const std::string& f : seen) faces += f + " ";
    EXPECT_EQ(seen.size(), 6u) << "seen: " << faces;
    tour.quit();
}

// The pose text at the top left of the sky scene, before and after an action.
int pose_change(TourRun& tour, const std::function<void()>& action) {
    Screenshot before = tour.run.screenshot();
    action();
    Screenshot after = tour.run.screenshot_when(
        [&before](const Screenshot& now) { return changed_pixels(before, now, 0, H - 30, 520, H) > 40; });
    return changed_pixels(before, after, 0, H - 30, 520, H);
}

// The wheel moves the viewer along the view, in either window (GLUT reports
// it as buttons 4 and 5 of X, freeglut's 3 and 4); the arrows fly on any
// keyboard layout: Up forward, Left turns.
TEST(Tour, TheWheelAndTheArrowsMoveTheSkyViewInEitherWindow) {
    for (bool native : {false, true}) {
        SCOPED_TRACE(native ? "native window" : "GLUT window");
        TourRun tour;
        if (!tour.start(native ? std::vector<std::string>{"--native"} : std::vector<std::string>{})) continue;
        tour.point_at(512, 384);
        pause_ms(300);
        for (const char* button : {"4", "5"}) {
            EXPECT_GT(
                pose_change(tour, [&] { tour.run.xdotool("click --repeat 3 --delay 60 " + std::string(button)); }), 40)
                << "wheel button " << button;
        }
        for (const char* arrow : {"Up", "Left"}) {
            EXPECT_GT(pose_change(tour,
                                  [&] {
                                      tour.run.key_down(arrow);
                                      pause_ms(600);
                                      tour.run.key_up(arrow);
                                  }),
                      40)
                << arrow;
        }
        tour.quit();
    }
}

TEST(Tour, PickingLightsTheTriangleUnderThePointerAndAClickDropsAMarker) {
    TourRun tour;
    ASSERT_TRUE(tour.start());
    tour.show("F2");
    auto highlight = [](Rgb c) { return near(c, {255, 140, 0}, 40); };
    struct Point {
        int x, y;
    } points[] = {{300, 500}, {700, 250}, {520, 390}};
    for (const Point& p : points) {
        tour.point_at(p.x, p.y);
        Screenshot shot = tour.run.screenshot_when([&](const Screenshot& now) {
            return count_pixels(now, p.x - 20, p.y - 20, p.x + 20, p.y + 20, highlight) > 60;
        });
        EXPECT_GT(count_pixels(shot, p.x - 20, p.y - 20, p.x + 20, p.y + 20, highlight), 60) << p.x << ", " << p.y;
        int near_pointer = count_pixels(shot, p.x - 60, p.y - 60, p.x + 60, p.y + 60, highlight);
        EXPECT_EQ(count_pixels(shot, 0, 30, W, H, highlight), near_pointer) << "one triangle lit only";
    }
    // A click (held over a few frames) drops the red post under the pointer;
    // it stays when the pointer moves on.
    tour.point_at(640, 430);
    tour.run.xdotool("mousedown 1");
    pause_ms(100);
    tour.run.xdotool("mouseup 1");
    tour.point_at(200, 150);
    auto post = [](Rgb c) { return near(c, {230, 25, 38}, 40); };
    Screenshot shot = tour.run.screenshot_when(
        [&](const Screenshot& now) { return count_pixels(now, 640 - 30, 430 - 30, 640 + 30, 430 + 30, post) > 40; });
    EXPECT_GT(count_pixels(shot, 640 - 30, 430 - 30, 640 + 30, 430 + 30, post), 40);
    EXPECT_EQ(count_pixels(shot, 0, 30, 580, H, post), 0);
    tour.quit();
}

TEST(Tour, PianoKeySinksWhileHeldAndIsBackSoonAfter) {
    TourRun tour;
    ASSERT_TRUE(tour.start());
    tour.show("F3");
    const int piano_bottom = 250;  // the note's name is written below the keys
    Screenshot rest = tour.run.screenshot();
    tour.run.key_down("x");  // note 5, a white key of the lower manual
    Screenshot held = tour.run.screenshot_when(
        [&](const Screenshot& now) { return changed_pixels(rest, now, 0, piano_bottom, W, H) > 300; });
    tour.run.key_up("x");
    // The key rises over ten drawn frames (160 ms at full speed): give a slow run time.
    Screenshot back = tour.run.screenshot_when(
        [&](const Screenshot& now) { return changed_pixels(rest, now, 0, piano_bottom, W, H) == 0; });
    EXPECT_GT(changed_pixels(rest, held, 0, piano_bottom, W, H), 300);
    EXPECT_EQ(changed_pixels(rest, back, 0, piano_bottom, W, H), 0);
    EXPECT_GT(changed_pixels(rest, back, 0, 30, W, piano_bottom), 100) << "the note's name";
    tour.quit();
}

TEST(Tour, PianoKeyIsHeardThroughTheSoundBank) {
    TourRun tour;
    std::string raw = tour.dir.file("audio.raw");
    // SDL's disk writer as the program's audio device.
    tour.run.environment = disk_audio_settings(raw, 5);
    ASSERT_TRUE(tour.start());
    tour.show("F3");
    tour.run.key("x");  // note 5: 440 x 2^(-5/12) = 329.6 Hz
    pause_ms(700);
    tour.quit();

    std::vector<int16_t> left = left_channel(raw);
    size_t first = 0;
    while (first < left.size() && std::abs(left[first]) < 200) ++first;
    ASSERT_LT(first, left.size()) << "nothing but silence reached the device";
    // The note's pitch, from the rising zero crossings of its first 0.2 s.
    double hz = crossing_rate(left, first, MIXER_PULLED_RATE / 5, MIXER_PULLED_RATE);
    EXPECT_NEAR(hz, 329.6, 329.6 * 0.05);
}

bool tunnel_wall(Rgb c) { return c.r > 120 && c.g > 50 && c.g < 210 && c.b < 90 && c.r > c.g + 30; }

// The gauge's bar (saturated green to red) on its dark panel at x = 940:
// the highest row that shows it, -1 for none.
int bar_top(const Screenshot& shot) {
    for (int y = H - 30; y >= 30; --y) {
        for (int x = 936; x < 946; ++x) {
            Rgb c = at(shot, x, y);
            if (std::max({c.r, c.g, c.b}) > 150 && std::min({c.r, c.g, c.b}) < 100) return y;
        }
    }
    return -1;
}

TEST(Tour, EffectsTunnelFillsTheCentreAndRetractsOnTAndTheGaugeMoves) {
    TourRun tour;
    ASSERT_TRUE(tour.start());
    tour.show("F4");
    const int centre = 400 * 300;
    Screenshot first = tour.run.screenshot();
    EXPECT_GT(count_pixels(first, 312, 234, 712, 534, tunnel_wall), centre * 6 / 10);
    // The bar fills and empties over 2.5 s each way: three looks 0.7 s apart
    // cannot all fall level, even around a turn.
    Screenshot later = first;
    int lowest = H, highest = 0;
    for (int i = 0; i < 3 || (highest - lowest <= 40 && i < 40); ++i) {  // more looks when frames are slow
        if (i > 0) {
            pause_ms(700);
            later = tour.run.screenshot();
        }
        int top = bar_top(later);
        ASSERT_GT(top, 100);
        lowest = std::min(lowest, top);
        highest = std::max(highest, top);
    }
    EXPECT_GT(highest - lowest, 40) << "the gauge fills or empties";
    // The marker, a light snowflake, rides on the bar's top.
    auto light = [](Rgb c) { return c.r > 180 && c.g > 200 && c.b > 220; };
    int top = bar_top(later);
    EXPECT_GT(count_pixels(later, 910, top - 25, 970, top + 25, light), 20);

    tour.run.key("t");
    Screenshot retracted = tour.run.screenshot_when(
        [](const Screenshot& now) { return count_pixels(now, 0, 30, 860, H, tunnel_wall) < 50; });
    EXPECT_LT(count_pixels(retracted, 0, 30, 860, H, tunnel_wall), 50) << "T retracts the tunnel";
    tour.run.key("t");
    Screenshot back = tour.run.screenshot_when([centre](const Screenshot& now) {
        return count_pixels(now, 312, 234, 712, 534, tunnel_wall) > centre * 6 / 10;
    });
    EXPECT_GT(count_pixels(back, 312, 234, 712, 534, tunnel_wall), centre * 6 / 10) << "and back";
    tour.quit();
}

// The pads scene with pad 1 fed through a pipe: its panel lights up when the
// pad connects, a held button and a pulled trigger light, the stick's dot
// follows the stick, and all goes dim again when the pad goes.
TEST(Tour, PadsSceneShowsTheFedPadsButtonsSticksAndTriggers) {
    TourRun tour;
    PadFeed pad(tour.dir.file("pad"));
    tour.run.environment = {"GLACIBALL_GAMEPAD=" + pad.path};
    ASSERT_TRUE(tour.start());
    ASSERT_TRUE(pad.connect(5000));
    tour.show("F6");
    // Pad 1's panel has its lower-left corner at (32, 410).
    const int south_x = 32 + 364, south_y = 410 + 172;
    const int stick_x = 32 + 160, stick_y = 410 + 80;
    auto lit = [](Rgb c) { return near(c, {255, 217, 51}, 40); };
    auto dot = [](Rgb c) { return near(c, {77, 230, 255}, 40); };
    auto dim_unplugged = [](Rgb c) { return near(c, {41, 46, 56}, 12); };
    Screenshot shot = tour.run.screenshot();
    EXPECT_TRUE(dim_unplugged(at(shot, south_x, south_y))) << "no writer yet: pad 1 is absent";
    EXPECT_EQ(count_pixels(shot, 0, 30, W, H, lit), 0);

    pad.send(pad_key(BTN_SOUTH, true) + pad_axis(ABS_X, 32767) + pad_axis(ABS_RZ, 255) + pad_report());
    shot = tour.run.screenshot_when([&](const Screenshot& now) {
        return count_pixels(now, south_x - 8, south_y - 8, south_x + 8, south_y + 8, lit) > 200 &&
               count_pixels(now, 32 + 436, 410 + 160, 32 + 444, 410 + 260, lit) > 600;
    });
    EXPECT_GT(count_pixels(shot, south_x - 8, south_y - 8, south_x + 8, south_y + 8, lit), 200) << "south held";
    EXPECT_GT(count_pixels(shot, stick_x + 30, stick_y - 6, stick_x + 46, stick_y + 6, dot), 100) << "dot right";
    EXPECT_EQ(count_pixels(shot, stick_x - 6, stick_y - 6, stick_x + 6, stick_y + 6, dot), 0) << "off the centre";
    EXPECT_GT(count_pixels(shot, 32 + 436, 410 + 160, 32 + 444, 410 + 260, lit), 600) << "right trigger full";
    EXPECT_EQ(count_pixels(shot, 528, 30, W, 740, lit) + count_pixels(shot, 0, 30, 500, 380, lit), 0)
        << "the other pads' panels stay dark";

    pad.send(pad_key(BTN_SOUTH, false) + pad_axis(ABS_X, 0) + pad_axis(ABS_Y, -32768) + pad_report());
    shot = tour.run.screenshot_when([&](const Screenshot& now) {
        return count_pixels(now, stick_x - 6, stick_y + 30, stick_x + 6, stick_y + 46, dot) > 100;
    });
    EXPECT_EQ(count_pixels(shot, south_x - 8, south_y - 8, south_x + 8, south_y + 8, lit), 0) << "south let go";
    EXPECT_GT(count_pixels(shot, stick_x - 6, stick_y + 30, stick_x + 6, stick_y + 46, dot), 100) << "dot up";

    pad.disconnect();
    shot = tour.run.screenshot_when([&](const Screenshot& now) { return dim_unplugged(at(now, south_x, south_y)); });
    EXPECT_TRUE(dim_unplugged(at(shot, south_x, south_y))) << "the pad gone";
    tour.quit();
}

// Mean colour of the lit pixels (a channel above 150) in the rows y0 to y1 - 1 of x0 to x1 - 1.
Rgb lit_mean(const Screenshot& shot, int x0, int x1, int y0, int y1) {
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Rgb c = at(shot, x, y);
            if (std::max({c.r, c.g, c.b}) <= 150) continue;
            r += c.r;
            g += c.g;
            b += c.b;
            ++n;
        }
    }
    if (n == 0) return {0, 0, 0};
    return {int(r / n), int(g / n), int(b / n)};
}

// The lowest and highest rows of y0 to y1 - 1 with lit pixels in x0 to x1 - 1.
void lit_rows(const Screenshot& shot, int x0, int x1, int y0, int y1, int& bottom, int& top) {
    bottom = top = -1;
    for (int y = y0; y < y1; ++y) {
        if (count_pixels(shot, x0, y, x1, y + 1, [](Rgb c) { return std::max({c.r, c.g, c.b}) > 150; }) == 0) continue;
        if (bottom < 0) bottom = y;
        top = y;
    }
}

TEST(Tour, TextGradientColoursLieAtTheTopAndBottomOfTheLine) {
    TourRun tour;
    ASSERT_TRUE(tour.start());
    tour.show("F5");
    Screenshot shot = tour.run.screenshot();
    // "DEGRADE GLACIER" in style 1 (ice blue above, pink below) from (40, 590),
    // "BRAISE" in style 2 (gold above, ember below) from (580, 590).
    struct Line {
        int x0, x1;
        bool (*top_ok)(Rgb);
        bool (*bottom_ok)(Rgb);
    } lines[] = {
        {40, 500, [](Rgb c) { return c.b > c.r + 80 && c.g > 150; },
         [](Rgb c) { return c.r > c.b + 40 && c.r > c.g + 80; }},
        {580, 820, [](Rgb c) { return c.r > 200 && c.g > 180 && c.b < c.g; },
         [](Rgb c) { return c.r > 180 && c.g < 120; }},
    };
    for (const Line& l : lines) {
        int bottom = 0, top = 0;
        lit_rows(shot, l.x0, l.x1, 575, 660, bottom, top);
        ASSERT_GT(top - bottom, 25) << "a line at " << l.x0;
        Rgb high = lit_mean(shot, l.x0, l.x1, top - 4, top + 1), low = lit_mean(shot, l.x0, l.x1, bottom, bottom + 5);
        EXPECT_TRUE(l.top_ok(high)) << l.x0 << ": top " << high.r << " " << high.g << " " << high.b;
        EXPECT_TRUE(l.bottom_ok(low)) << l.x0 << ": bottom " << low.r << " " << low.g << " " << low.b;
    }
    // The TrueType lines below, for comparison.
    EXPECT_GT(count_pixels(shot, 40, 170, 900, 270, [](Rgb c) { return std::max({c.r, c.g, c.b}) > 150; }), 3000);
    tour.quit();
}

// F5's field: what is typed shows in it and Enter writes it on standard
// output. A French layout with Compose on the right Alt key: either window
// reads the keys through the X input method, so "^" then "e" is one e
// circumflex and Compose o e is oe.
TEST(Tour, TypedTextFillsTheFieldAndEnterSendsIt) {
    struct Case {
        std::vector<std::string> arguments;
        std::string sent;
    } cases[] = {
        {{"--native"}, "Saisie : \xC3\xAA\xC3\xA9\xC5\x93z\n"},
        {{}, "Saisie : \xC3\xAA\xC3\xA9\xC5\x93z\n"},
    };
    for (const Case& c : cases) {
        TourRun tour;
        tour.run.stdout_file = tour.dir.file("out.txt");
        std::string layout = "DISPLAY=" + tour.run.display + " setxkbmap fr -option compose:ralt";
        ASSERT_EQ(std::system(layout.c_str()), 0);
        ASSERT_TRUE(tour.start(c.arguments));
        tour.show("F5");
        Screenshot before = tour.run.screenshot();
        // Typed, then a typo taken back with Backspace.
        tour.run.xdotool("key dead_circumflex e eacute Multi_key o e z x BackSpace");
        Screenshot typed = tour.run.screenshot_when(
            [&before](const Screenshot& shot) { return changed_pixels(before, shot, 250, 40, W, 95) > 50; });
        EXPECT_GT(changed_pixels(before, typed, 250, 40, W, 95), 50) << "the field shows nothing typed";
        tour.run.key("Return");
        std::string sent;
        for (int waited = 0; sent.find('\n') == std::string::npos && waited < 30000; waited += 50) {
            pause_ms(50);
            sent = tour.dir.read("out.txt");
        }
        EXPECT_EQ(sent, c.sent) << testing::PrintToString(c.arguments);
        tour.quit();
    }
}

// F7: thousands of pictures over the window, the line above them saying how
// they are drawn and how long it takes; B switches to one call a picture.
TEST(Tour, SpritesCoverTheWindowAndTheirLineSaysHowTheyAreDrawn) {
    TourRun tour;
    ASSERT_TRUE(tour.start());
    tour.show("F7");
    Screenshot batched = tour.run.screenshot();
    auto not_backdrop = [](Rgb c) { return !near(c, {10, 15, 25}, 12); };
    EXPECT_GT(count_pixels(batched, 0, 30, W, 728, not_backdrop), W * 698 * 7 / 10);
    auto yellow = [](Rgb c) { return c.r > 200 && c.g > 170 && c.b < 160; };
    EXPECT_GT(count_pixels(batched, 0, 732, W, H, yellow), 150) << "the line of figures";
    tour.run.key("b");
    Screenshot one_by_one = tour.run.screenshot_when(
        [&batched](const Screenshot& now) { return changed_pixels(batched, now, 0, 732, 400, H) > 100; });
    EXPECT_GT(count_pixels(one_by_one, 0, 30, W, 728, not_backdrop), W * 698 * 7 / 10);
    EXPECT_GT(changed_pixels(batched, one_by_one, 0, 732, 400, H), 100) << "the line names the other way";
    tour.quit();
}

// A copy of the tour's assets with one file taken away or damaged: the tour
// ends with status 1 when it needs the file, the message naming it.
TEST(Tour, AMissingOrDamagedAssetEndsTheTourNamingIt) {
    struct Case {
        const char* file;
        bool remove;            // removed, or else replaced by a few bytes of text
        const char* scene_key;  // the scene that needs it; nullptr: the start
        const char* after;      // what the message has after the path
        bool native = false;    // in the native window
    } cases[] = {
        {"sky/sky_back.jpg", true, nullptr, " pas trouv\xE9"},
        {"KG.ttf", false, nullptr, ": FT_New_Face failed (there is probably a problem with your font file)"},
        // The font's error is not caught: it ends the tour as a loader does, in either window.
        {"KG.ttf", true, nullptr, ": FT_New_Face failed (there is probably a problem with your font file)"},
        {"KG.ttf", true, nullptr, ": FT_New_Face failed (there is probably a problem with your font file)", true},
        {"notes/note7.wav", true, "F3", ""},
        {"gauge/marker3.bmp", true, "F4", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.native ? " (native window)" : ""));
        TourRun tour;
        std::string assets = tour.dir.file("assets");
        std::filesystem::copy(TOUR_ASSETS, assets, std::filesystem::copy_options::recursive);
        std::string path = assets + "/" + c.file;
        if (c.remove)
            std::filesystem::remove(path);
        else
            tour.dir.write(std::string("assets/") + c.file, "not what it should be");
        tour.run.program = tour.program;
        tour.run.arguments = {"--assets", assets};
        if (c.native) tour.run.arguments.push_back("--native");
        ASSERT_TRUE(tour.run.start(tour.dir.path));
        if (c.scene_key) {
            ASSERT_TRUE(tour.run.find_window(TOUR_TITLE));
            tour.run.screenshot_when(help_line_lit);
            tour.run.key(c.scene_key);
        }
        EXPECT_EQ(tour.run.wait_exit(10000), 1);
        EXPECT_EQ(tour.dir.read("ERROR.txt"), path + c.after);
    }
}

}  // namespace
