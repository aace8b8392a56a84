// A second player on the same machine: joining on a pad of his own (two
// pipes standing in for two pads) or on the left-hand keys, his man, his run,
// kick and shot, the nearest man, leaving; and the score plate's labels for two.
#include <linux/input.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/gamepads.h"
#include "match/ball_contact.h"
#include "match/controls.h"
#include "match/match_frame.h"
#include "match/second_player.h"
#include "tests/match/match_fixture.h"
#include "tests/support/pad_feed.h"
#include "tests/support/temp_dir.h"

namespace {

// The player at (x, y) holds the ball, which lies at b.
void hold_ball(Player& p, int32_t x, int32_t y, Ball b) {
    p.x = x;
    p.y = y;
    ball = b;
    ball_holder = p.id;
}

// Two pads through real pipes: pad 0 the first player's, pad 1 the second's.
struct TwoPads : MatchTest {
    TempDir dir;
    std::vector<std::unique_ptr<PadFeed>> feeds;

    void SetUp() override {
        MatchTest::SetUp();
        load_control_settings("");
        reset_second_player();
        pads::restart_pads(dir.file("no-devices"));
        for (Gamepad& pad : gamepads) pad = Gamepad();
        for (int n = 0; n < 2; ++n) {
            feeds.emplace_back(new PadFeed(dir.file("pad" + std::to_string(n))));
            ASSERT_EQ(pads::open_pad_stream(feeds.back()->path), n);
            ASSERT_TRUE(feeds.back()->connect(1000));
            ASSERT_TRUE(feeds.back()->move(ABS_X, 0));  // connected: the stick at rest
        }
        // Twice: a toggle left by an earlier test reads as one tap in the first.
        update_gamepads();
        update_gamepads();
    }
    void TearDown() override {
        feeds.clear();
        pads::restart_pads("");
        for (Gamepad& pad : gamepads) pad = Gamepad();
        reset_second_player();
    }
    // One frame: what the pads sent, then the match.
    void frame(int pad = -1, uint16_t code = 0, bool down = true) {
        if (pad >= 0) {
            ASSERT_TRUE(down ? feeds[size_t(pad)]->press(code) : feeds[size_t(pad)]->release(code));
        }
        update_gamepads();
        run_match_logic();
    }
    void join() {
        frame(1, BTN_START);
        ASSERT_TRUE(second_player.playing);
        frame(1, BTN_START, false);
    }
};

TEST_F(TwoPads, StartOnTheSecondPadBringsHimInOnTheRightPlayerNearestTheBall) {
    ball = Ball{700, 640, 0, 0};
    frame(0, BTN_START);
    EXPECT_FALSE(second_player.playing) << "Start on the first player's pad";
    frame(0, BTN_START, false);
    now_ms = 4000;
    frame(1, BTN_START);
    ASSERT_TRUE(second_player.playing);
    EXPECT_EQ(second_player.pad, 1);
    EXPECT_EQ(second_player.man, 1) << "(764, 655) is nearest (700, 640)";
    EXPECT_EQ(second_player.joined_ms, 4000);
    EXPECT_TRUE(runs_second_man(right_team[1]));
    EXPECT_FALSE(runs_second_man(right_team[3]));
    EXPECT_FALSE(runs_second_man(left_team[1]));
    // The keeper is never his, however near the ball.
    reset_second_player();
    frame(1, BTN_START, false);
    start_match();
    ball = Ball{900, 493, 0, 0};
    ASSERT_TRUE(feeds[1]->press(BTN_START));
    update_gamepads();
    update_second_player();
    EXPECT_EQ(second_player.man, 1) << "(764, 655) and (764, 331) level, the keeper nearer: the lower index";
}

TEST_F(TwoPads, HisPadRunsHisManAtTheUsersSpeedAndNothingOfTheFirstPlayers) {
    join();
    Player& man = right_team[second_player.man];
    Player& user = left_team[selected_player];
    const struct {
        uint16_t code;
        int32_t dx, dy;
    } runs[] = {{BTN_DPAD_RIGHT, 4, 0}, {BTN_DPAD_LEFT, -5, 0}, {BTN_DPAD_UP, 0, 4}, {BTN_DPAD_DOWN, 0, -5}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.code);
        ball = Ball{660, 400, 0, 0};  // near him, out of his reach
        man.x = 600;
        man.y = 400;
        int32_t user_x = user.x, user_y = user.y;
        frame(1, r.code);
        EXPECT_EQ(man.x, 600 + r.dx);
        EXPECT_EQ(man.y, 400 + r.dy);
        EXPECT_EQ(user.x, user_x) << "the first player's man stays";
        EXPECT_EQ(user.y, user_y);
        frame(1, r.code, false);
    }
    // The stick too, and the first player's pad runs only the first player's man.
    ASSERT_TRUE(feeds[1]->move(ABS_X, 32767));
    man.x = 600;
    man.y = 400;
    ball = Ball{660, 400, 0, 0};
    frame();
    EXPECT_EQ(man.x, 604);
    ASSERT_TRUE(feeds[1]->move(ABS_X, 0));
    int32_t user_x = user.x;
    man.x = 600;
    ball = Ball{660, 400, 0, 0};
    frame(0, BTN_DPAD_RIGHT);
    EXPECT_EQ(man.x, 600);
    EXPECT_EQ(user.x, user_x + 4);
}

// His kick is the first player's: the holder sends the ball away at half his
// offset instead of carrying it; another right player does not kick.
TEST_F(TwoPads, HisKickButtonKicksWithHisManOnly) {
    join();
    for (bool kick : {false, true}) {
        SCOPED_TRACE(kick ? "kick" : "carry");
        if (kick) {
            ASSERT_TRUE(feeds[1]->press(BTN_SOUTH));
        }
        update_gamepads();
        for (int index : {second_player.man, 4}) {
            Player& p = right_team[index];
            hold_ball(p, 600, 300, Ball{620, 310, 0, 0});
            touch_ball(p);
            bool kicked = kick && index == second_player.man;
            EXPECT_EQ(ball.vx, kicked ? 10 : 0) << "index " << index;
            EXPECT_EQ(ball.vy, kicked ? 5 : 0);
            EXPECT_EQ(ball.x, kicked ? 620 : 600);
        }
    }
    // Through the match frame, as the first player's kick: the man at the ball, the ball sent off.
    Player& man = right_team[second_player.man];
    hold_ball(man, 600, 300, Ball{620, 310, 0, 0});
    frame();
    EXPECT_GT(ball.vx, 0);
    EXPECT_NE(ball.x, 600.0f);
    // The first player's T kicks with the left team only.
    ASSERT_TRUE(feeds[1]->release(BTN_SOUTH));
    update_gamepads();
    key_counters[keys::T] = 1;
    ball = Ball{620, 310, 0, 0};
    ball_holder = man.id;
    touch_ball(man);
    EXPECT_EQ(ball.vx, 0) << "T does not kick for the right team";
}

// His shot is the first player's (north): his man holding the ball sends it
// at SHOT_SPEED the way his d-pad or stick runs him, or standing at the left
// goal centre, the one he attacks; his kick held as well kicks.
TEST_F(TwoPads, HisShotButtonShootsTheWayHeRunsOrAtTheLeftGoal) {
    join();
    const float D = SHOT_SPEED * 0.70710678f;
    const struct {
        const char* name;
        std::vector<uint16_t> buttons;  // north among them, or not
        int stick_x;
        float vx, vy;
    } cases[] = {
        {"right", {BTN_NORTH, BTN_DPAD_RIGHT}, 0, SHOT_SPEED, 0},
        {"up and left", {BTN_NORTH, BTN_DPAD_UP, BTN_DPAD_LEFT}, 0, -D, D},
        {"down", {BTN_NORTH, BTN_DPAD_DOWN}, 0, 0, -SHOT_SPEED},
        {"the stick right", {BTN_NORTH}, 32767, SHOT_SPEED, 0},
        // From (350, 684) the left goal centre (50, 384) lies down and left at 45 degrees.
        {"standing: at the left goal", {BTN_NORTH}, 0, -D, -D},
        {"kick and shot: the kick", {BTN_NORTH, BTN_SOUTH, BTN_DPAD_RIGHT}, 0, 2, 1},
        {"no shot: he carries it", {BTN_DPAD_RIGHT}, 0, 7, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint16_t b : c.buttons) {
            ASSERT_TRUE(feeds[1]->press(b));
        }
        ASSERT_TRUE(feeds[1]->move(ABS_X, c.stick_x));
        update_gamepads();
        for (int index : {second_player.man, 4}) {
            Player& p = right_team[index];
            hold_ball(p, 350, 684, Ball{354, 686, 7, 7});
            touch_ball(p);
            bool his = index == second_player.man;
            EXPECT_NEAR(ball.vx, his ? c.vx : 7, 1e-4) << "index " << index;
            EXPECT_NEAR(ball.vy, his ? c.vy : 7, 1e-4) << "index " << index;
            EXPECT_FLOAT_EQ(ball.x, his && c.vx != 7 ? 354 : 350)
                << "index " << index << ": a shot leaves from the ball";
        }
        // His north is not the first player's shot: the user's holder carries it.
        Player& user = left_team[selected_player];
        hold_ball(user, 350, 684, Ball{354, 686, 7, 7});
        touch_ball(user);
        EXPECT_FLOAT_EQ(ball.vx, 7);
        EXPECT_FLOAT_EQ(ball.x, 350);
        for (uint16_t b : c.buttons) {
            ASSERT_TRUE(feeds[1]->release(b));
        }
        ASSERT_TRUE(feeds[1]->move(ABS_X, 0));
        update_gamepads();
    }
    // The first player's Y does not shoot for his man.
    key_counters[keys::Y] = 1;
    Player& man = right_team[second_player.man];
    hold_ball(man, 350, 684, Ball{354, 686, 7, 7});
    touch_ball(man);
    EXPECT_FLOAT_EQ(ball.vx, 7) << "Y does not shoot for the right team";
    key_counters[keys::Y] = 0;
    // In a match frame: he runs up with the ball at his feet and shoots up.
    hold_ball(man, 600, 400, Ball{600, 400, 0, 0});
    ASSERT_TRUE(feeds[1]->press(BTN_DPAD_UP));
    ASSERT_TRUE(feeds[1]->press(BTN_NORTH));
    frame();
    EXPECT_FLOAT_EQ(ball.vx, 0);
    EXPECT_NEAR(ball.vy, SHOT_SPEED * 0.9f, 1e-4) << "damped once";
    EXPECT_GT(ball.y, 400 + 15);
}

TEST_F(TwoPads, HisManChangesWhenAnotherIsClearlyNearerOrAtOnceOnWest) {
    join();
    ball = Ball{700, 600, 0, 0};
    frame();
    const struct {
        int32_t other_x;  // right player 3 on y = 600, right player 1 at (700 + 40, 600)
        bool nearest;
        int32_t man;
    } steps[] = {
        {700 - 40, false, 1},  // level: no change
        {700 - 11, false, 1},  // 29 nearer: not clearly
        {700 - 9, false, 3},   // 31 nearer: the other
        {700 - 40, false, 3},  // level again: he stays with the new one
        {700 - 41, false, 3},  // the first one pixel nearer: no change
        {700 - 41, true, 1},   // but West takes him at once
    };
    second_player.man = 1;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.other_x);
        ball = Ball{700, 600, 0, 0};
        right_team[1].x = 740;
        right_team[1].y = 600;
        right_team[3].x = s.other_x;
        right_team[3].y = 600;
        for (int far : {2, 4, 5}) {
            right_team[far].x = 900;
            right_team[far].y = 100 + 20 * far;
        }
        if (s.nearest) {
            ASSERT_TRUE(feeds[1]->press(BTN_WEST));
        }
        update_gamepads();
        // The choice is made before the players move.
        update_second_player();
        EXPECT_EQ(second_player.man, s.man);
        if (s.nearest) {
            ASSERT_TRUE(feeds[1]->release(BTN_WEST));
        }
    }
}

TEST_F(TwoPads, SelectHeldASecondOnHisPadLetsHimGoAndQuitsNothing) {
    join();
    now_ms = 10000;
    frame(1, BTN_SELECT);
    const float times[] = {10500, 10999};
    for (float t : times) {
        now_ms = t;
        frame();
        EXPECT_TRUE(second_player.playing) << t;
        EXPECT_FALSE(quit_requested()) << "his select is not the first player's quit";
    }
    now_ms = 11000;
    frame();
    EXPECT_FALSE(second_player.playing);
    EXPECT_FALSE(quit_requested()) << "still not a quit";
    // Held on after he has left: still no quit, until it is let go.
    for (float t : {11500.f, 12000.f, 13000.f}) {
        now_ms = t;
        frame();
        EXPECT_FALSE(quit_requested()) << t;
    }
    frame(1, BTN_SELECT, false);
    // Back with the first player: his pad is the first player's again.
    int32_t user_x = left_team[selected_player].x;
    frame(1, BTN_DPAD_RIGHT);
    EXPECT_EQ(left_team[selected_player].x, user_x + 4);
    // His pad gone: he leaves.
    frame(1, BTN_DPAD_RIGHT, false);
    join();
    feeds[1]->disconnect();
    frame();
    EXPECT_FALSE(second_player.playing);
}

TEST_F(TwoPads, TheRightTeamsOtherPlayersAndTheKeeperKeepTheComputersRules) {
    // One frame from the same state with and without him: only his man (the
    // midfielder nearest the ball, who would run for it) differs.
    Team after[2];
    for (bool two : {false, true}) {
        SetUp();
        ball = Ball{450, 300, 0, 0};
        ball_holder = 3;
        if (two) second_player = SecondPlayer{true, 1, 4, 0, -1, -1};
        frame();
        std::copy(right_team, right_team + TEAM_SIZE, after[two]);
        EXPECT_EQ(second_player.man, two ? 4 : 5) << "5 when nobody plays him";
    }
    EXPECT_EQ(after[1][4].x, RIGHT_HOME_X[4]) << "no button: his man stands";
    EXPECT_LT(after[0][4].x, RIGHT_HOME_X[4]) << "the computer's midfielder runs for the ball";
    for (int i : {0, 1, 2, 3, 5}) {
        EXPECT_EQ(after[0][i].x, after[1][i].x) << "index " << i;
        EXPECT_EQ(after[0][i].y, after[1][i].y) << "index " << i;
    }
}

// The left-hand keys by their places: any of his run, kick or nearest keys
// brings him in on the keys, and his leave key lets him go.
struct KeysPlayer : MatchTest {
    void SetUp() override {
        MatchTest::SetUp();
        for (Gamepad& pad : gamepads) pad = Gamepad();
        load_control_settings("");
        reset_second_player();
    }
    void TearDown() override {
        load_control_settings("");
        reset_second_player();
    }
};

TEST_F(KeysPlayer, HisKeysBringHimInRunHisManAndLetHimGo) {
    const int places[] = {key_places::W, key_places::A, key_places::S, key_places::D,
                          key_places::E, key_places::F, key_places::Q};
    for (int place : places) {
        SetUp();
        key_counters[keys::W] = key_counters[keys::Z] = 1;  // what the key types does not count
        run_match_logic();
        EXPECT_FALSE(second_player.playing);
        key_place_counters[place] = 1;
        run_match_logic();
        EXPECT_TRUE(second_player.playing) << key_place_name(place);
        EXPECT_EQ(second_player.pad, -1);
        key_place_counters[place] = 0;
    }
    SetUp();
    key_place_counters[key_places::E] = 1;
    run_match_logic();
    ASSERT_TRUE(second_player.playing);
    key_place_counters[key_places::E] = 0;
    const struct {
        int place;
        int32_t dx, dy;
    } runs[] = {{key_places::D, 4, 0}, {key_places::A, -5, 0}, {key_places::W, 0, 4}, {key_places::S, 0, -5}};
    for (const auto& r : runs) {
        Player& man = right_team[second_player.man];
        man.x = 600;
        man.y = 400;
        ball = Ball{660, 400, 0, 0};
        key_place_counters[r.place] = 2;
        run_match_logic();
        EXPECT_EQ(man.x, 600 + r.dx) << key_place_name(r.place);
        EXPECT_EQ(man.y, 400 + r.dy) << key_place_name(r.place);
        key_place_counters[r.place] = 0;
    }
    Player& man = right_team[second_player.man];
    hold_ball(man, 600, 300, Ball{620, 310, 0, 0});
    key_place_counters[key_places::E] = 2;
    touch_ball(man);
    EXPECT_EQ(ball.vx, 10) << "E kicks";
    key_place_counters[key_places::E] = 0;
    key_place_counters[key_places::DIGIT_1] = 1;
    run_match_logic();
    EXPECT_FALSE(second_player.playing) << "1 leaves";
    run_match_logic();
    EXPECT_FALSE(second_player.playing) << "the leave key does not bring him back";
}

// His shot on the keys, by place: F with his run keys, alone at the left
// goal, E with it kicks; rebound, the new place shoots and F no longer.
TEST_F(KeysPlayer, HisShotKeyShootsTheWayHeRunsOrAtTheLeftGoal) {
    const float D = SHOT_SPEED * 0.70710678f;
    const struct {
        const char* name;
        const char* settings;
        std::vector<int> places;
        float vx, vy;
    } cases[] = {
        {"right", "", {key_places::F, key_places::D}, SHOT_SPEED, 0},
        {"up and left", "", {key_places::F, key_places::W, key_places::A}, -D, D},
        {"down and right", "", {key_places::F, key_places::S, key_places::D}, D, -D},
        // From (350, 684) the left goal centre (50, 384) lies down and left at 45 degrees.
        {"standing: at the left goal", "", {key_places::F}, -D, -D},
        {"kick and shot: the kick", "", {key_places::F, key_places::E, key_places::W}, 2, 1},
        {"rebound to G: G shoots", "p2_shot_key = G\n", {key_places::G}, -D, -D},
        {"rebound to G: F carries", "p2_shot_key = G\n", {key_places::F}, 7, 7},
        {"none: F carries", "p2_shot_key = none\n", {key_places::F}, 7, 7},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        dir.write("controls.conf", c.settings);
        load_control_settings(dir.file("controls.conf"));
        second_player = SecondPlayer{true, -1, 3, 0, -1, -1};
        for (int place : c.places) key_place_counters[place] = 2;
        Player& man = right_team[3];
        hold_ball(man, 350, 684, Ball{354, 686, 7, 7});
        touch_ball(man);
        EXPECT_NEAR(ball.vx, c.vx, 1e-4);
        EXPECT_NEAR(ball.vy, c.vy, 1e-4);
        for (int place : c.places) key_place_counters[place] = 0;
    }
    // Not playing, his shot key shoots for nobody.
    load_control_settings("");
    reset_second_player();
    key_place_counters[key_places::F] = 2;
    Player& man = right_team[3];
    hold_ball(man, 350, 684, Ball{354, 686, 7, 7});
    touch_ball(man);
    EXPECT_FLOAT_EQ(ball.vx, 7);
    key_place_counters[key_places::F] = 0;
}

TEST_F(KeysPlayer, HisKeysAreRenamedInTheControlsFile) {
    TempDir dir;
    dir.write("controls.conf",
              "p2_up_key = I\np2_kick_key = SPACE\np2_left_key = \xC9\np2_nearest_key = none\np2_shot_key = TAB\n");
    testing::internal::CaptureStderr();
    load_control_settings(dir.file("controls.conf"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(second_keys[SECOND_UP].place, key_places::I);
    EXPECT_EQ(second_keys[SECOND_KICK].place, key_places::SPACE);
    EXPECT_EQ(second_keys[SECOND_LEFT].place, key_places::A) << "a damaged line keeps the default";
    EXPECT_EQ(second_keys[SECOND_NEAREST].place, 0) << "none: no key";
    EXPECT_EQ(second_keys[SECOND_SHOT].place, key_places::TAB);
    EXPECT_NE(err.find("no key place is named"), std::string::npos) << err;
    load_control_settings("");
    EXPECT_EQ(second_keys[SECOND_UP].place, key_places::W);
    EXPECT_EQ(second_keys[SECOND_SHOT].place, key_places::F) << "F by default";
    // Every place's name reads back as that place.
    const struct {
        int place;
        const char* name;
    } names[] = {{key_places::Q, "Q"},
                 {key_places::P, "P"},
                 {key_places::A, "A"},
                 {key_places::L, "L"},
                 {key_places::Z, "Z"},
                 {key_places::M, "M"},
                 {key_places::DIGIT_1, "1"},
                 {11, "0"},
                 {key_places::TAB, "TAB"},
                 {key_places::GRAVE, "GRAVE"},
                 {key_places::SPACE, "SPACE"},
                 {0, ""},
                 {200, ""}};
    for (const auto& n : names) EXPECT_EQ(key_place_name(n.place), n.name) << n.place;
}

}  // namespace
