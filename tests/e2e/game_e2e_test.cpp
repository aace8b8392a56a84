// The game played through its real window: the title menu, a match run with
// the arrow keys and the mouse, back to the title, and both ways out; and
// the same with a gamepad fed through a pipe.
#include <gtest/gtest.h>
#include <linux/input.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/pad_feed.h"
#include "tests/support/program_run.h"
#include "tests/support/screenshot_pixels.h"
#include "tests/support/temp_dir.h"

namespace {

const char* TITLE = "Programme vierge";

// Colours of the game's pictures as the screen shows them.
enum class Hue { NONE, MENU_YELLOW, CYAN, JERSEY_YELLOW, PURPLE, PINK, LIGHT_BLUE };

Hue hue_of(uint8_t r, uint8_t g, uint8_t b) {
    if (r > 200 && g > 200 && b < 80) return Hue::MENU_YELLOW;
    if (r < 80 && g > 110 && b > 170) return Hue::CYAN;                              // menu items; the user's player
    if (r > 190 && g > 140 && g < 230 && b < 70) return Hue::JERSEY_YELLOW;          // right outfield players
    if (r > 90 && r < 210 && g < 140 && b > 170) return Hue::PURPLE;                 // right keeper
    if (r > 200 && g > 60 && g < 170 && b > 130 && b < 230) return Hue::PINK;        // left keeper
    if (r > 60 && r < 190 && g > 130 && g < 230 && b > 200) return Hue::LIGHT_BLUE;  // left outfield
    return Hue::NONE;
}

int count_hue(const Screenshot& shot, Hue hue, int x0, int y0, int x1, int y1) {
    return count_pixels(shot, x0, y0, x1, y1,
                        [hue](Rgb c) { return hue_of(uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)) == hue; });
}

struct Blob {
    Hue hue;
    int area;
    int x, y;  // centre, drawing coordinates
};

// Connected areas of one player hue, at least 15 pixels, outside the score plate.
std::vector<Blob> find_blobs(const Screenshot& shot) {
    const int w = shot.width, h = shot.height;
    std::vector<Hue> hues(size_t(w * h), Hue::NONE);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x < 260 && y > h - 90) continue;
            uint8_t r, g, b;
            shot.pixel(x, y, r, g, b);
            Hue hue = hue_of(r, g, b);
            if (hue != Hue::MENU_YELLOW) hues[size_t(y * w + x)] = hue;
        }
    }
    std::vector<Blob> blobs;
    std::vector<int> stack;
    for (int start = 0; start < w * h; ++start) {
        Hue hue = hues[size_t(start)];
        if (hue == Hue::NONE) continue;
        long sx = 0, sy = 0;
        int area = 0;
        stack.push_back(start);
        hues[size_t(start)] = Hue::NONE;
        while (!stack.empty()) {
            int p = stack.back();
            stack.pop_back();
            int px = p % w, py = p / w;
            ++area;
            sx += px;
            sy += py;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int qx = px + dx, qy = py + dy;
                    if (qx < 0 || qy < 0 || qx >= w || qy >= h) continue;
                    int q = qy * w + qx;
                    if (hues[size_t(q)] != hue) continue;
                    hues[size_t(q)] = Hue::NONE;
                    stack.push_back(q);
                }
            }
        }
        if (area >= 15) blobs.push_back({hue, area, int(sx / area), int(sy / area)});
    }
    return blobs;
}

// The cyan players of the screen (the ball may hide one for a moment).
std::vector<Blob> cyan_players(const Screenshot& shot) {
    std::vector<Blob> found;
    for (const Blob& b : find_blobs(shot))
        if (b.hue == Hue::CYAN && b.area >= 40) found.push_back(b);
    return found;
}

bool right_team(Hue hue) { return hue == Hue::JERSEY_YELLOW || hue == Hue::PURPLE; }

// Players seen per team: the parts of one sprite lie within 16 pixels of each other.
void count_players(const Screenshot& shot, int& left, int& right) {
    struct Seen {
        bool right;
        int x, y;
    };
    std::vector<Seen> seen;
    for (const Blob& b : find_blobs(shot)) {
        bool same = false;
        for (const Seen& s : seen) {
            if (s.right == right_team(b.hue) && std::abs(s.x - b.x) <= 16 && std::abs(s.y - b.y) <= 16) same = true;
        }
        if (!same) seen.push_back({right_team(b.hue), b.x, b.y});
    }
    left = right = 0;
    for (const Seen& s : seen) (s.right ? right : left) += 1;
}

// The one blob of the user's player; false when there is not exactly one.
bool find_user_player(const Screenshot& shot, Blob& found) {
    int n = 0;
    for (const Blob& b : find_blobs(shot)) {
        if (b.hue == Hue::CYAN && b.area >= 40) {
            found = b;
            ++n;
        }
    }
    return n == 1;
}

// Finds the left keeper (pink) on the screen and clicks him, the button
// held until he is pink no more (a press and release between two frames is
// not seen, and frames are slow on a loaded machine). False when he cannot
// be seen.
bool click_left_keeper(ProgramRun& run, int window_height, Blob& keeper) {
    bool seen = false;
    run.screenshot_when([&](const Screenshot& shot) {
        for (const Blob& b : find_blobs(shot)) {
            if (b.hue != Hue::PINK) continue;
            keeper = b;
            seen = true;
        }
        return seen;
    });
    if (!seen) return false;
    run.xdotool("mousemove --window " + std::to_string(run.window) + " " + std::to_string(keeper.x) + " " +
                std::to_string(window_height - keeper.y) + " mousedown 1");
    run.screenshot_when([](const Screenshot& shot) {
        for (const Blob& b : find_blobs(shot))
            if (b.hue == Hue::PINK) return false;
        return true;
    });
    run.xdotool("mouseup 1");
    return true;
}

// Menu items stand at y = 350, 250 and 150, from x = 400.
int menu_item_pixels(const Screenshot& shot, int item, Hue hue) {
    int y = 350 - 100 * item;
    return count_hue(shot, hue, 400, y - 5, 1000, y + 50);
}

bool title_highlights(const Screenshot& shot, int item) {
    return shot.width == 1024 && menu_item_pixels(shot, item, Hue::MENU_YELLOW) > 1000;
}

// Green over three quarters of the window, no menu left.
bool pitch_shown(const Screenshot& shot) {
    int green = 0;
    for (int y = 0; y < 768; y += 8) {
        for (int x = 0; x < 1024; x += 8) {
            uint8_t r, g, b;
            shot.pixel(x, y, r, g, b);
            if (g > r + 30 && g > b + 30) ++green;
        }
    }
    return green > 128 * 96 * 3 / 4 && menu_item_pixels(shot, 0, Hue::MENU_YELLOW) < 100;
}

struct Game : ::testing::Test {
    ProgramRun run;
    void SetUp() override {
        ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
        run.arguments = {"--no-replay"};  // a goal's replay would pause the play these tests drive
        ASSERT_TRUE(run.start(GLACIBALL_SOURCE_DIR));
        ASSERT_TRUE(run.find_window(TITLE));
        ASSERT_TRUE(highlighted(0)) << "the title screen";
    }
    // Whether the screen comes to pass the test; the bound is generous, as
    // frames are slow under the sanitizers on a loaded machine.
    template <typename Test>
    bool shows(Test test, int timeout_ms = 30000) {
        for (int waited = 0; waited < timeout_ms; waited += 50) {
            if (test(run.screenshot())) return true;
            pause_ms(50);
        }
        return false;
    }
    // The title's item highlighted; the title gone (a match shown).
    bool highlighted(int item) {
        return shows([item](const Screenshot& shot) { return title_highlights(shot, item); });
    }
    bool menu_gone() {
        return shows([](const Screenshot& shot) { return menu_item_pixels(shot, 0, Hue::MENU_YELLOW) < 100; });
    }
    // Holds a key until the user's player has run more than distance pixels
    // from where he stood; where he is then.
    Blob run_user_player(const char* key, int distance) {
        Blob before{}, now{};
        EXPECT_TRUE(shows([&](const Screenshot& shot) { return find_user_player(shot, before); }));
        run.key_down(key);
        EXPECT_TRUE(shows([&](const Screenshot& shot) {
            return find_user_player(shot, now) && std::hypot(now.x - before.x, now.y - before.y) > distance;
        })) << key
            << " held";
        run.key_up(key);
        now.x -= before.x;
        now.y -= before.y;
        return now;  // the move
    }
};

TEST_F(Game, TitleMenuThenQuit) {
    Screenshot shot = run.screenshot();
    ASSERT_EQ(shot.width, 1024);
    EXPECT_GT(menu_item_pixels(shot, 0, Hue::MENU_YELLOW), 1000) << "NOUVELLE PARTIE highlighted";
    EXPECT_EQ(menu_item_pixels(shot, 0, Hue::CYAN), 0);
    EXPECT_GT(menu_item_pixels(shot, 1, Hue::CYAN), 1000);
    EXPECT_GT(menu_item_pixels(shot, 2, Hue::CYAN), 500);
    run.key("Down");
    EXPECT_TRUE(highlighted(1)) << "REPRENDRE PARTIE highlighted";
    run.key("Down");
    EXPECT_TRUE(highlighted(2)) << "QUITTER highlighted";
    run.key("Return");
    EXPECT_EQ(run.wait_exit(5000), 0) << "QUITTER ends normally";
}

TEST_F(Game, PlayAMatch) {
    run.key("Return");
    // The pitch: green over most of the window, no menu left.
    Screenshot shot = run.screenshot_when(pitch_shown);
    ASSERT_TRUE(pitch_shown(shot));
    // Twelve players; two may hide each other for a moment (longer when frames
    // are slow, as under the sanitizers on a busy machine), so look several times.
    int most_left = 0, most_right = 0;
    for (int i = 0; i < 40 && (most_left < 6 || most_right < 6); ++i) {
        if (i > 0) {
            pause_ms(100);
            shot = run.screenshot();
        }
        int left = 0, right = 0;
        count_players(shot, left, right);
        EXPECT_LE(left, 6);
        EXPECT_LE(right, 6);
        most_left = std::max(most_left, left);
        most_right = std::max(most_right, right);
    }
    EXPECT_EQ(most_left, 6);
    EXPECT_EQ(most_right, 6);

    // Holding Right runs the user's player to the right.
    Blob moved = run_user_player("Right", 50);
    EXPECT_GT(moved.x, 50);
    EXPECT_LE(std::abs(moved.y), 6);

    // A click on the left keeper makes him the user's player: he turns cyan,
    // and as the user's player he is pushed out of the circle around his goal.
    Blob keeper{};
    ASSERT_TRUE(click_left_keeper(run, 768, keeper));
    Blob picked{};
    // As the user's player he is pushed out of the circle around his goal, over a few frames.
    shot = run.screenshot_when([&](const Screenshot& s) {
        return count_hue(s, Hue::PINK, 0, 0, 1024, 768) == 0 && find_user_player(s, picked) && picked.x > keeper.x + 40;
    });
    ASSERT_TRUE(find_user_player(shot, picked));
    EXPECT_EQ(count_hue(shot, Hue::PINK, 0, 0, 1024, 768), 0);
    EXPECT_GT(picked.x, keeper.x + 40);
    EXPECT_LT(picked.x, keeper.x + 130);
    EXPECT_LE(std::abs(picked.y - keeper.y), 20);

    // Space goes back to the title, Escape ends the program normally.
    run.key("space");
    EXPECT_TRUE(highlighted(0)) << "the title again";
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(5000), 0);
}

// The time played on the score plate, in its cell right of the counts, goes on second by second.
TEST_F(Game, TheClockRunsOnThePlate) {
    const int X0 = 150, Y0 = 690, X1 = 252, Y1 = 740;
    auto clock_pixels = [](const Screenshot& shot) {
        return count_pixels(shot, X0, Y0, X1, Y1, [](Rgb c) { return near(c, Rgb{217, 237, 255}, 30); });
    };
    run.key("Return");
    Screenshot first = run.screenshot_when([&](const Screenshot& shot) { return clock_pixels(shot) >= 100; });
    ASSERT_GE(clock_pixels(first), 100) << "the clock is drawn on the plate";
    EXPECT_TRUE(shows([&](const Screenshot& shot) { return changed_pixels(first, shot, X0, Y0, X1, Y1) >= 30; }))
        << "the clock moves on";
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(5000), 0);
}

// The game played with a gamepad only, fed through a pipe named by
// GLACIBALL_GAMEPAD: the menu, a match run with the d-pad and the stick, the
// nearest player taken over, back to the title, and the held select.
struct GameWithPad : Game {
    TempDir dir;
    std::unique_ptr<PadFeed> pad;
    void SetUp() override {
        ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
        pad.reset(new PadFeed(dir.file("pad")));
        // No sound device: the audio library's own complaints would fill standard error.
        run.environment = {"GLACIBALL_GAMEPAD=" + pad->path, "XDG_CONFIG_HOME=" + dir.file("config"),
                           "SDL_AUDIODRIVER=dummy"};
        run.stderr_file = dir.file("stderr.txt");
        run.arguments = {"--no-replay"};
        ASSERT_TRUE(run.start(GLACIBALL_SOURCE_DIR));
        ASSERT_TRUE(run.find_window(TITLE));
        ASSERT_TRUE(pad->connect(5000)) << "the game reads the pipe";
        ASSERT_TRUE(highlighted(0)) << "the title screen";
    }
    // A press held a few frames, so that it is seen as a press whatever the frame rate.
    void tap(uint16_t code) {
        pad->press(code);
        pause_ms(100);
        pad->release(code);
        pause_ms(100);
    }
    // The user's player: the largest cyan area, looked for again for a while
    // when none shows (the ball he carries is drawn over him).
    bool user_player(Blob& found) {
        for (int i = 0; i < 40; ++i) {
            found.area = 0;
            for (const Blob& b : find_blobs(run.screenshot()))
                if (b.hue == Hue::CYAN && b.area > found.area) found = b;
            if (found.area > 0) return true;
            pause_ms(50);
        }
        return false;
    }
    void hold_axis(uint16_t code, int32_t value, int ms) {
        pad->move(code, value);
        pause_ms(ms);
        pad->move(code, 0);
        pause_ms(50);
    }
};

TEST_F(GameWithPad, MenuMatchNearestPlayerTitleAndHeldSelect) {
    // The d-pad moves the highlight, start confirms.
    hold_axis(ABS_HAT0Y, 1, 100);
    EXPECT_TRUE(highlighted(1)) << "REPRENDRE PARTIE highlighted";
    tap(BTN_DPAD_UP);
    EXPECT_TRUE(highlighted(0)) << "NOUVELLE PARTIE highlighted";
    tap(BTN_START);
    EXPECT_TRUE(menu_gone()) << "the match has begun";

    // The d-pad and the left stick run the user's player.
    Blob before{}, after{};
    ASSERT_TRUE(user_player(before));
    hold_axis(ABS_HAT0X, 1, 400);
    ASSERT_TRUE(user_player(after));
    EXPECT_GT(after.x - before.x, 40) << "d-pad right";
    EXPECT_LE(std::abs(after.y - before.y), 6);
    before = after;
    hold_axis(ABS_Y, -32768, 400);  // the stick up (the kernel's up is negative)
    ASSERT_TRUE(user_player(after));
    EXPECT_GT(after.y - before.y, 40) << "stick up";
    EXPECT_LE(std::abs(after.x - before.x), 6);

    // Into the lower-left corner, away from the play (the stick both ways at
    // once); west takes over a player nearer the ball.
    pad->send(pad_axis(ABS_X, -32768) + pad_axis(ABS_Y, 32767) + pad_report());
    EXPECT_TRUE(shows([](const Screenshot& shot) {  // held until he is there, however slow the frames
        Blob now{};
        return find_user_player(shot, now) && now.x < 150 && now.y < 150;
    })) << "the user's player in the lower-left corner";
    Blob cornered{};
    ASSERT_TRUE(user_player(cornered));
    pad->send(pad_axis(ABS_X, 32767) + pad_axis(ABS_Y, -32768) + pad_report());  // out of the very corner
    EXPECT_TRUE(shows([&](const Screenshot& shot) {
        Blob now{};
        return find_user_player(shot, now) && now.x > cornered.x + 20 && now.y > cornered.y + 20;
    })) << "out of the very corner";
    pad->send(pad_axis(ABS_X, 0) + pad_axis(ABS_Y, 0) + pad_report());
    pause_ms(50);
    ASSERT_TRUE(user_player(before));
    // Still in his quarter, away from the play, however far slow frames let him run before the release was read.
    EXPECT_LT(before.x, 512) << "still away from the play";
    EXPECT_LT(before.y, 384);
    tap(BTN_WEST);
    // He is a teammate again (the one taken over may hide under a teammate who shares his place).
    Screenshot shot;
    auto around = [&](Hue hue, int reach) {
        return count_hue(shot, hue, std::max(0, before.x - reach), std::max(0, before.y - reach), before.x + reach,
                         before.y + reach);
    };
    // The ring on another man: how far he stands depends on where the play is.
    auto ring_elsewhere = [&] {
        std::vector<Blob> rings = cyan_players(shot);
        return std::any_of(rings.begin(), rings.end(),
                           [&](const Blob& b) { return std::hypot(b.x - before.x, b.y - before.y) > 40; });
    };
    shot = run.screenshot_when([&](const Screenshot& now) {
        shot = now;
        return around(Hue::CYAN, 30) == 0 && ring_elsewhere();
    });
    EXPECT_EQ(around(Hue::CYAN, 30), 0);
    EXPECT_GT(around(Hue::LIGHT_BLUE, 40), 20);
    EXPECT_TRUE(ring_elsewhere()) << "the cyan player";

    // East back to the title; a short select does not quit, a held one does.
    tap(BTN_EAST);
    EXPECT_TRUE(highlighted(0)) << "the title again";
    tap(BTN_SELECT);
    pause_ms(1200);
    EXPECT_EQ(run.wait_exit(0), -1) << "a short select";
    pad->press(BTN_SELECT);
    EXPECT_EQ(run.wait_exit(600), -1) << "before the second is up";
    EXPECT_EQ(run.wait_exit(5000), 0) << "select held a second ends the program normally";
    EXPECT_EQ(dir.read("stderr.txt"), "");
}

// The left stick moves the title menu as the d-pad does: one item a push, however long held.
TEST_F(GameWithPad, TheLeftStickMovesTheTitleMenu) {
    // The stick down (the kernel's down is positive), held: one step, however long it is held.
    pad->move(ABS_Y, 32767);
    EXPECT_TRUE(highlighted(1)) << "REPRENDRE PARTIE highlighted";
    pause_ms(400);
    pad->move(ABS_Y, 0);
    EXPECT_TRUE(highlighted(1)) << "QUITTER not";
    // A push and its release both have to be read by a frame: when a slow frame
    // saw neither, or only the push, push again (the highlight says which).
    auto flick_to = [this](int32_t value, int from, int to) {
        for (int tries = 0; tries < 15; ++tries) {
            pad->move(ABS_Y, value);
            bool moved = shows([to](const Screenshot& shot) { return title_highlights(shot, to); }, 3000);
            pad->move(ABS_Y, 0);
            if (moved) return true;
            if (!highlighted(from)) return false;  // it went elsewhere
            pause_ms(200);
        }
        return false;
    };
    EXPECT_TRUE(flick_to(32767, 1, 2)) << "QUITTER highlighted";
    EXPECT_TRUE(flick_to(-32768, 2, 1)) << "up again";
    tap(BTN_START);
    EXPECT_TRUE(menu_gone()) << "REPRENDRE PARTIE taken";
}

TEST_F(GameWithPad, TheKeyboardStillPlaysBesideThePad) {
    run.key("Return");
    ASSERT_TRUE(menu_gone());
    EXPECT_GT(run_user_player("Right", 40).x, 40);
    Blob before{}, after{};
    // The pad gone mid-press: nothing held stays held, the game runs on.
    pad->move(ABS_HAT0X, 1);
    pause_ms(100);
    pad->disconnect();
    pause_ms(100);
    ASSERT_TRUE(user_player(before));
    pause_ms(300);
    ASSERT_TRUE(user_player(after));
    EXPECT_LE(std::abs(after.x - before.x), 6) << "the d-pad of the gone pad reads up";
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(5000), 0);
}

// A settings file in the user's config folder rebinds a pad button; its damaged line is named.
struct GameWithPadSettings : GameWithPad {
    void SetUp() override {
        dir.write("config/glaciball/controls.conf", "confirm_pad = south\nkick_pad = nothing\n");
        GameWithPad::SetUp();
    }
};

TEST_F(GameWithPadSettings, RebindsTheConfirmButtonAndNamesTheDamagedLine) {
    tap(BTN_START);
    EXPECT_GT(menu_item_pixels(run.screenshot(), 0, Hue::MENU_YELLOW), 1000) << "start no longer confirms";
    tap(BTN_SOUTH);
    EXPECT_TRUE(menu_gone()) << "south does";
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(5000), 0);
    std::string said = dir.read("stderr.txt");
    EXPECT_NE(said.find(dir.file("config/glaciball/controls.conf") + ": \"kick_pad = nothing\": no pad button"),
              std::string::npos)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// Two players on one machine, in the real window. The score plate's labels:
// "ORDI" and "VOUS" reach further left over their counts than "J2" and "J1".
bool alone_labels(const Screenshot& shot) {
    auto light_red = [](Rgb c) { return c.r > 180 && c.r - std::max(c.g, c.b) > 70 && c.g > 50; };
    auto light_green = [](Rgb c) { return c.g > 200 && c.g - std::max(c.r, c.b) > 50 && c.r > 100; };
    return count_pixels(shot, 20, 735, 30, 752, light_red) > 3 && count_pixels(shot, 68, 735, 80, 752, light_green) > 3;
}
bool two_labels(const Screenshot& shot) {
    auto light_red = [](Rgb c) { return c.r > 180 && c.r - std::max(c.g, c.b) > 70 && c.g > 50; };
    return !alone_labels(shot) && count_pixels(shot, 30, 735, 52, 752, light_red) > 3;
}

// A match with the first player's man sent to the lower-left corner, away
// from the play, so that any other cyan player is the second player's man.
struct TwoPlayers : GameWithPad {
    Blob first{};
    void start_match_away_from_play() {
        run.key("Return");
        ASSERT_TRUE(menu_gone());
        run.key_down("Left");
        run.key_down("Down");
        // Held until he is there, however slow the frames.
        bool cornered = shows([this](const Screenshot& shot) {
            Blob now{};
            return find_user_player(shot, now) && now.x < 150 && now.y < 150;
        });
        run.key_up("Left");
        run.key_up("Down");
        ASSERT_TRUE(cornered) << "the first player's man in the lower-left corner";
        ASSERT_TRUE(user_player(first));
        ASSERT_LT(first.x, 200);
        ASSERT_LT(first.y, 200);
    }
    // The second player's man, when the screen shows one within a few seconds.
    bool second_man(Blob& found) {
        return shows([&](const Screenshot& shot) {
            for (const Blob& b : cyan_players(shot))
                if (b.x > 250 || b.y > 250) {
                    found = b;
                    return true;
                }
            return false;
        });
    }
    // While a run is held: whether his man goes goal pixels up (way 1) or
    // down (way -1) within 30 s (frames are slow under the sanitizers on a
    // loaded machine), seen from screenshot to screenshot as the ring going
    // straight that way. The ring followed is the one nearest where it was;
    // he may hand over to a team-mate nearer the ball, who then runs in turn:
    // steps that are no straight run count nothing (a push from a team-mate
    // may move him a few pixels aside). trail gets the ring's places seen.
    bool runs_vertically(int goal, int way, std::string& trail) {
        int run_so_far = 0;
        bool seen = false;
        Blob last{};
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (run_so_far < goal && std::chrono::steady_clock::now() < end) {
            const Blob* nearest = nullptr;
            std::vector<Blob> rings = cyan_players(run.screenshot());
            for (const Blob& b : rings) {
                if (b.x <= 250 && b.y <= 250) continue;  // the first player's man
                if (nearest == nullptr || (seen && std::hypot(b.x - last.x, b.y - last.y) <
                                                       std::hypot(nearest->x - last.x, nearest->y - last.y)))
                    nearest = &b;
            }
            if (nearest != nullptr) {
                int step = way * (nearest->y - last.y);
                if (seen && std::abs(nearest->x - last.x) <= 6 && step > 0 && step <= 60) run_so_far += step;
                if (!seen || nearest->x != last.x || nearest->y != last.y)
                    trail += " (" + std::to_string(nearest->x) + ", " + std::to_string(nearest->y) + ")";
                last = *nearest;
                seen = true;
            }
            pause_ms(40);
        }
        return run_so_far >= goal;
    }
    // The way his man has room to run: up from the lower half, down from the upper.
    static int open_way(const Blob& man) { return man.y < 384 ? 1 : -1; }
    bool no_second_man() {
        return shows([&](const Screenshot& shot) {
            for (const Blob& b : cyan_players(shot))
                if (b.x > 250 || b.y > 250) return false;
            return true;
        });
    }
};

// The left-hand keys by their places, under the same fingers in either
// layout: his kick key brings him in, the key that types w on an American
// keyboard and z on a French one runs his man up (or the key of s down,
// when he stands high on the pitch), and the key of 1 (& in French) lets
// him go.
// The key typing w on a French keyboard sits elsewhere and does nothing.
TEST_F(TwoPlayers, TheLeftHandKeysByTheirPlaceInEitherLayout) {
    const struct {
        const char* layout;
        const char* kick;   // the place of E
        const char* up;     // the place of W
        const char* other;  // another letter key's place: not of his set
        const char* leave;  // the place of 1
        const char* down;   // the place of S
    } layouts[] = {{"us", "e", "w", "x", "1", "s"}, {"fr", "e", "z", "w", "ampersand", "s"}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(l.layout);
        if (run.pid > 0) {
            run.key("Escape");
            ASSERT_EQ(run.wait_exit(5000), 0);
        }
        ASSERT_EQ(std::system(("setxkbmap -display " + run.display + " " + l.layout).c_str()), 0);
        ASSERT_TRUE(run.start(GLACIBALL_SOURCE_DIR));
        ASSERT_TRUE(run.find_window(TITLE));
        ASSERT_TRUE(highlighted(0));
        start_match_away_from_play();
        EXPECT_TRUE(shows(alone_labels)) << "ORDI and VOUS";
        run.key_down(l.other);
        pause_ms(300);
        run.key_up(l.other);
        EXPECT_TRUE(no_second_man()) << l.other << " is not his";
        run.key_down(l.kick);
        pause_ms(100);
        run.key_up(l.kick);
        Blob man{};
        ASSERT_TRUE(second_man(man)) << l.kick << " brings him in";
        const int way = open_way(man);
        const char* run_key = way > 0 ? l.up : l.down;
        run.key_down(run_key);
        std::string trail;
        EXPECT_TRUE(runs_vertically(40, way, trail))
            << run_key << " runs his man from (" << man.x << ", " << man.y << "); his ring seen at" << trail;
        run.key_up(run_key);
        EXPECT_TRUE(shows(two_labels)) << "J2 and J1";
        run.key(l.leave);
        EXPECT_TRUE(no_second_man()) << l.leave << " lets him go";
        EXPECT_TRUE(shows(alone_labels)) << "ORDI and VOUS again";
    }
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(5000), 0);
    std::system(("setxkbmap -display " + run.display + " us").c_str());
}

// GLACIBALL_GAMEPAD naming two pipes: Start on the second pad brings him in,
// his d-pad runs his man, and select held a second lets him go without
// ending the program; the first pad's start does not bring anybody in.
struct TwoPlayersOnPads : TwoPlayers {
    std::unique_ptr<PadFeed> second_pad;
    void SetUp() override {
        ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
        pad.reset(new PadFeed(dir.file("pad")));
        second_pad.reset(new PadFeed(dir.file("pad2")));
        run.environment = {"GLACIBALL_GAMEPAD=" + pad->path + ":" + second_pad->path,
                           "XDG_CONFIG_HOME=" + dir.file("config"), "SDL_AUDIODRIVER=dummy"};
        run.stderr_file = dir.file("stderr.txt");
        run.arguments = {"--no-replay"};  // a goal's replay would take his Start as its skip
        ASSERT_TRUE(run.start(GLACIBALL_SOURCE_DIR));
        ASSERT_TRUE(run.find_window(TITLE));
        ASSERT_TRUE(pad->connect(5000));
        ASSERT_TRUE(second_pad->connect(5000));
        ASSERT_TRUE(highlighted(0)) << "the title screen";
    }
};

TEST_F(TwoPlayersOnPads, StartOnTheSecondPadThenHisDpadThenHeldSelect) {
    pad->move(ABS_X, 0);  // both pads connected, the first one's first
    pause_ms(100);
    second_pad->move(ABS_X, 0);
    start_match_away_from_play();
    tap(BTN_START);
    EXPECT_TRUE(no_second_man()) << "Start on the first player's pad";
    second_pad->press(BTN_START);
    pause_ms(100);
    second_pad->release(BTN_START);
    Blob man{};
    ASSERT_TRUE(second_man(man));
    EXPECT_TRUE(shows(two_labels));
    const int way = open_way(man);
    second_pad->move(ABS_HAT0Y, -way);  // the d-pad up or down (the kernel's up is negative)
    std::string trail;
    EXPECT_TRUE(runs_vertically(40, way, trail))
        << "from (" << man.x << ", " << man.y << "); his ring seen at" << trail;
    second_pad->move(ABS_HAT0Y, 0);
    second_pad->press(BTN_SELECT);
    EXPECT_TRUE(no_second_man());
    EXPECT_TRUE(shows(alone_labels));
    second_pad->release(BTN_SELECT);
    EXPECT_EQ(run.wait_exit(0), -1) << "his select is no quit";
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(5000), 0);
    EXPECT_EQ(dir.read("stderr.txt"), "");
}

}  // namespace

// The game on its 1024 x 768 canvas in a larger window and in full screen:
// the picture scaled with its aspect kept, black bars, the texts on their
// places in the pictures, and clicks that land where they are drawn.
namespace {

// Where the canvas shows in a window: its lower-left corner and its scale.
struct Placement {
    int width, height;  // the window
    int x, y;           // the picture's lower-left corner in it
    double scale;
};
const Placement WIDE = {1600, 900, 200, 0, 900.0 / 768};      // bars beside
const Placement SCREEN = {1280, 1024, 0, 32, 1280.0 / 1024};  // the 1280 x 1024 screen: bars above and below

// The window pixel that shows canvas pixel (x, y).
void shown_at(const Placement& p, int x, int y, int& wx, int& wy) {
    wx = p.x + int((x + 0.5) * p.scale);
    wy = p.y + int((y + 0.5) * p.scale);
}

bool all_of_square(const Screenshot& shot, int x, int y, int radius, bool (*test)(uint8_t, uint8_t, uint8_t)) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            uint8_t r, g, b;
            shot.pixel(x + dx, y + dy, r, g, b);
            if (!test(r, g, b)) return false;
        }
    }
    return true;
}
bool white(uint8_t r, uint8_t g, uint8_t b) { return r > 200 && g > 200 && b > 200; }
bool dark(uint8_t r, uint8_t g, uint8_t b) { return r + g + b < 250; }

// The title "Glaciball" against the sky of the backdrop: pixels well
// inside its letters, and sky pixels well away from them and from the
// snowflakes, read in the 1024 x 768 picture and looked up in the scaled
// one. The letters must stay white and the sky keep its colour.
void expect_title_in_place(const Screenshot& plain, const Screenshot& scaled, const Placement& p) {
    ASSERT_EQ(plain.width, 1024);
    ASSERT_EQ(scaled.width, p.width);
    ASSERT_EQ(scaled.height, p.height);
    int letters = 0, letters_kept = 0, sky = 0, sky_kept = 0;
    for (int y = 600; y < 690; y += 2) {
        for (int x = 50; x < 530; x += 2) {
            int wx, wy;
            shown_at(p, x, y, wx, wy);
            uint8_t r, g, b, sr, sg, sb;
            plain.pixel(x, y, r, g, b);
            scaled.pixel(wx, wy, sr, sg, sb);
            if (all_of_square(plain, x, y, 2, white)) {
                ++letters;
                letters_kept += white(sr, sg, sb);
            } else if (all_of_square(plain, x, y, 3, dark)) {
                ++sky;
                sky_kept += std::abs(r - sr) < 40 && std::abs(g - sg) < 40 && std::abs(b - sb) < 40;
            }
        }
    }
    ASSERT_GT(letters, 200);
    ASSERT_GT(sky, 200);
    EXPECT_GT(letters_kept, letters * 95 / 100) << letters_kept << " of " << letters << " letter pixels";
    EXPECT_GT(sky_kept, sky * 95 / 100) << sky_kept << " of " << sky << " sky pixels";
}

// Pixels outside the picture that are not black.
int lit_bar_pixels(const Screenshot& shot, const Placement& p) {
    int lit = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            bool bar = x < p.x || x >= p.width - p.x || y < p.y || y >= p.height - p.y;
            if (!bar) continue;
            uint8_t r, g, b;
            shot.pixel(x, y, r, g, b);
            lit += r + g + b != 0;
        }
    }
    return lit;
}

// Every pixel outside the picture is black.
void expect_black_bars(const Screenshot& shot, const Placement& p) { EXPECT_EQ(lit_bar_pixels(shot, p), 0); }

// The first frame drawn at the placement's size: the bars black and the
// picture's centre lit.
Screenshot placed_shot(const ProgramRun& run, const Placement& p) {
    return run.screenshot_when([&p](const Screenshot& s) {
        uint8_t r, g, b;
        s.pixel(p.width / 2, p.height / 2, r, g, b);
        return s.width == p.width && s.height == p.height && r + g + b > 30 && lit_bar_pixels(s, p) == 0;
    });
}

bool start_game(ProgramRun& run, const std::vector<std::string>& arguments = {}) {
    if (run.display.empty()) return false;
    run.arguments = arguments;
    if (!run.start(GLACIBALL_SOURCE_DIR) || !run.find_window(TITLE)) return false;
    if (!arguments.empty()) return true;  // full screen: the test waits for its own frame
    // In its own 1024 x 768 window: the title's first frame.
    return title_highlights(run.screenshot_when([](const Screenshot& s) { return title_highlights(s, 0); }), 0);
}

const std::vector<std::string> WIDE_SCREEN = {"-screen", "0", "1920x1080x24"};

// The canvas's two paths: the game's own (the viewport), and the off-screen
// picture the environment can ask for instead.
struct CanvasPathCase {
    const char* name;
    const char* environment;  // added to the game's, or nullptr
};
const CanvasPathCase CANVAS_PATHS[] = {{"Viewport", nullptr}, {"Picture", "GLACIBALL_CANVAS_PATH=picture"}};

void PrintTo(const CanvasPathCase& k, std::ostream* out) { *out << k.name; }

struct ScaledGame : ::testing::TestWithParam<CanvasPathCase> {
    bool start(ProgramRun& run, const std::vector<std::string>& arguments = {}) {
        if (GetParam().environment) run.environment.push_back(GetParam().environment);
        return start_game(run, arguments);
    }
};

TEST_P(ScaledGame, InALargerWindowTheTitleStaysOnItsBackdrop) {
    ProgramRun run(WIDE_SCREEN);
    ASSERT_TRUE(start(run));
    Screenshot plain = run.screenshot();
    run.xdotool("windowsize --sync " + std::to_string(run.window) + " 1600 900");
    ASSERT_TRUE(run.wait_window_size(1600, 900));
    Screenshot scaled = placed_shot(run, WIDE);
    expect_title_in_place(plain, scaled, WIDE);
    expect_black_bars(scaled, WIDE);
}

TEST_P(ScaledGame, F11SwitchesFullScreenAndBack) {
    ProgramRun run;
    ASSERT_TRUE(start(run));
    Screenshot plain = run.screenshot();
    run.key("F11");
    ASSERT_TRUE(run.wait_window_size(1280, 1024));
    Screenshot full = placed_shot(run, SCREEN);
    expect_title_in_place(plain, full, SCREEN);
    expect_black_bars(full, SCREEN);
    run.key("F11");
    EXPECT_TRUE(run.wait_window_size(1024, 768)) << "back to the window it was";
}

TEST_P(ScaledGame, StartsFullScreenWhenAsked) {
    ProgramRun run;
    ASSERT_TRUE(start(run, {"--fullscreen"}));
    ASSERT_TRUE(run.wait_window_size(1280, 1024));
    Screenshot full = placed_shot(run, SCREEN);
    expect_black_bars(full, SCREEN);
    run.key("F11");  // back to the window it opened as
    ASSERT_TRUE(run.wait_window_size(1024, 768));
    Screenshot plain = run.screenshot_when([](const Screenshot& s) { return title_highlights(s, 0); });
    expect_title_in_place(plain, full, SCREEN);
}

// A match in the scaled picture: a click on the left keeper takes him over.
void expect_click_takes_the_keeper(ProgramRun& run, const Placement& p) {
    run.key("Return");
    Blob keeper{};
    ASSERT_TRUE(click_left_keeper(run, p.height, keeper));
    // Pushed out of the circle around his goal over a few frames: wait until he is out.
    Screenshot shot = run.screenshot_when([&keeper](const Screenshot& s) {
        std::vector<Blob> blobs = find_blobs(s);
        long cyan_x = 0, cyan_area = 0;
        for (const Blob& b : blobs) {
            if (b.hue == Hue::PINK) return false;
            if (b.hue != Hue::CYAN) continue;
            cyan_x += long(b.x) * b.area;
            cyan_area += b.area;
        }
        return cyan_area > 0 && cyan_x / cyan_area > keeper.x + 40;
    });
    expect_black_bars(shot, p);
    // Scaled up, his cyan may come in more than one piece: one player, all within a sprite's size.
    // (Pink no more, but for a stray pixel where the scaling blends two colours.)
    std::vector<Blob> cyan;
    for (const Blob& b : find_blobs(shot)) {
        if (b.hue == Hue::CYAN) cyan.push_back(b);
        EXPECT_NE(b.hue, Hue::PINK) << "the keeper is the user's player now";
    }
    ASSERT_FALSE(cyan.empty());
    Blob picked{Hue::CYAN, 0, 0, 0};
    for (const Blob& b : cyan) {
        EXPECT_LE(std::abs(b.x - cyan[0].x) + std::abs(b.y - cyan[0].y), 30) << "a second cyan player";
        picked.x += b.x * b.area;
        picked.y += b.y * b.area;
        picked.area += b.area;
    }
    picked.x /= picked.area;
    picked.y /= picked.area;
    // As the user's player he is pushed out of the circle around his goal.
    EXPECT_GT(picked.x, keeper.x + 40);
    EXPECT_LT(picked.x, keeper.x + int(137 * p.scale));
    EXPECT_LE(std::abs(picked.y - keeper.y), 25);
}

TEST_P(ScaledGame, AClickInTheScaledWindowTakesThePlayerDrawnUnderIt) {
    ProgramRun run(WIDE_SCREEN);
    ASSERT_TRUE(start(run));
    run.xdotool("windowsize --sync " + std::to_string(run.window) + " 1600 900");
    ASSERT_TRUE(run.wait_window_size(1600, 900));
    expect_click_takes_the_keeper(run, WIDE);
}

TEST_P(ScaledGame, AClickInFullScreenTakesThePlayerDrawnUnderIt) {
    ProgramRun run;
    ASSERT_TRUE(start(run, {"--fullscreen"}));
    ASSERT_TRUE(run.wait_window_size(1280, 1024));
    placed_shot(run, SCREEN);  // the title drawn full screen
    expect_click_takes_the_keeper(run, SCREEN);
}

INSTANTIATE_TEST_SUITE_P(CanvasPaths, ScaledGame, ::testing::ValuesIn(CANVAS_PATHS),
                         [](const ::testing::TestParamInfo<CanvasPathCase>& path) { return path.param.name; });

}  // namespace
