// The game's actions from the keys and the pads, the nearest-player choice,
// the pad's held quit, and the settings file that rebinds them.
#include <linux/input.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "frame/gamepads.h"
#include "match/ball_contact.h"
#include "match/controls.h"
#include "match/keys_plate.h"
#include "match/match_frame.h"
#include "match/phases.h"
#include "tests/match/match_fixture.h"
#include "tests/support/pad_feed.h"
#include "tests/support/temp_dir.h"

namespace {

// Checks how keys and pad input become game actions, how a settings file rebinds them, and what
// the player is told about it. Most tests write the key counters, pad counters, sticks or clock
// directly, then query an action or run one piece of game logic and look at the state it leaves.
// Bindings and pads are globals, so the fixture puts them back before and after its tests. The
// settings tests build on it: they write a file into a temporary folder, load it, and compare both
// the resulting bindings and the text sent to stderr.
struct GameControls : MatchTest {
    // Several tests call this again inside their loops to start a case afresh, with no TearDown in
    // between, so it has to work when run repeatedly in one test.
    void SetUp() override {
        MatchTest::SetUp();
        for (Gamepad& pad : gamepads) pad = Gamepad();
        load_control_settings("");
    }
    // Pads and bindings outlive the test object. Without this, a pad left connected or a rebound
    // key would still be in effect for whatever test runs next in the same process.
    void TearDown() override {
        for (Gamepad& pad : gamepads) pad = Gamepad();
        load_control_settings("");
    }
};

TEST_F(GameControls, EachActionFromItsKeyOrFromItsButtonOnAnyConnectedPad) {
    // Written out here instead of being read from DEFAULT_BINDINGS, so a changed default fails the
    // test. The rows without a pad button stop after the keyboard half.
    const struct {
        Action action;
        int key;
        int button;
    } defaults[] = {
        {ACTION_UP, keys::UP, pads::DPAD_UP},
        {ACTION_DOWN, keys::DOWN, pads::DPAD_DOWN},
        {ACTION_LEFT, keys::LEFT, pads::DPAD_LEFT},
        {ACTION_RIGHT, keys::RIGHT, pads::DPAD_RIGHT},
        {ACTION_KICK, keys::T, pads::SOUTH},
        {ACTION_NEAREST, keys::C, pads::WEST},
        {ACTION_TITLE, keys::SPACE, pads::EAST},
        {ACTION_CONFIRM, keys::ENTER, pads::START},
        {ACTION_QUIT, keys::ESCAPE, pads::SELECT},
        {ACTION_MUTE, keys::M, NO_PAD_BUTTON},
        {ACTION_FULL_SCREEN, keys::F11, NO_PAD_BUTTON},
        {ACTION_SHOT, keys::Y, pads::NORTH},
    };
    for (const auto& d : defaults) {
        // A fresh start for each row matters: the row before leaves pad 3 connected, and the check
        // below that an unconnected pad is ignored would then fail.
        SetUp();
        SCOPED_TRACE(DEFAULT_BINDINGS[d.action].name);
        EXPECT_FALSE(action_held(d.action));
        // A counter of 1 is the frame the key goes down, when the action is both held and pressed.
        // From 2 on it is held but no longer pressed, and 0 is up.
        key_counters[d.key] = 1;
        EXPECT_TRUE(action_held(d.action));
        EXPECT_TRUE(action_pressed(d.action));
        key_counters[d.key] = 2;
        EXPECT_TRUE(action_held(d.action));
        EXPECT_FALSE(action_pressed(d.action));
        // The key is released first, so that what follows can come from the pad alone.
        key_counters[d.key] = 0;
        if (d.button == NO_PAD_BUTTON) continue;
        // The button is down before the pad is marked connected: the counter by itself must not
        // set off the action.
        gamepads[3].counters[d.button] = 1;
        EXPECT_FALSE(action_held(d.action)) << "a pad that is not connected";
        gamepads[3].connected = 1;
        EXPECT_TRUE(action_held(d.action));
        EXPECT_TRUE(action_pressed(d.action));
        // Any count above 1 is a button kept down, so a jump from 1 to 5 still reads as held and
        // not as a new press.
        gamepads[3].counters[d.button] = 5;
        EXPECT_TRUE(action_held(d.action));
        EXPECT_FALSE(action_pressed(d.action));
    }
}

TEST_F(GameControls, TheLeftStickRunsOncePushedHalfWay) {
    gamepads[1].connected = 1;
    // Positive y is up and positive x is right. A push of 0.49 does nothing and one of 0.6 runs;
    // at (0.7, 0.7) both axes are past half way, so up and right are held together.
    const struct {
        float x, y;
        bool up, down, left, right;
    } cases[] = {
        {0, 0, false, false, false, false},     {0.49f, 0, false, false, false, false},
        {0.6f, 0, false, false, false, true},   {-0.6f, 0, false, false, true, false},
        {0, 0.9f, true, false, false, false},   {0, -0.9f, false, true, false, false},
        {0.7f, 0.7f, true, false, false, true},
    };
    for (const auto& c : cases) {
        gamepads[1].left_x = c.x;
        gamepads[1].left_y = c.y;
        EXPECT_EQ(action_held(ACTION_UP), c.up) << c.x << ", " << c.y;
        EXPECT_EQ(action_held(ACTION_DOWN), c.down) << c.x << ", " << c.y;
        EXPECT_EQ(action_held(ACTION_LEFT), c.left) << c.x << ", " << c.y;
        EXPECT_EQ(action_held(ACTION_RIGHT), c.right) << c.x << ", " << c.y;
        // The stick feeds action_held alone. Code that waits for action_pressed does not see it,
        // which is why the title menu has to follow the stick in its own way, tested further down.
        EXPECT_FALSE(action_pressed(ACTION_RIGHT)) << "the stick does not move the menu";
    }
    // The stick runs the user's player as the arrows do.
    gamepads[1].left_x = 1;
    // With the stick fully right, one frame of match logic takes the player from x 300 to 304 and
    // leaves y as it was.
    gamepads[1].left_y = 0;
    Player& p = left_team[selected_player];
    p.x = 300;
    p.y = 300;
    run_match_logic();
    EXPECT_EQ(p.x, 304);
    EXPECT_EQ(p.y, 300);
}

// The title menu follows the left stick as it follows the d-pad: one item a
// push, up or down, on any connected pad; holding the stick moves it no further.
TEST_F(GameControls, TheLeftStickMovesTheTitleMenuOnceAPush) {
    // The rows are successive frames and depend on their order, since a step needs the stick to
    // have come back from its last push. A push to -0.9 goes from item 0 to 1, staying there adds
    // nothing, and after a return to 0 a push to -0.6 reaches item 2. Values such as 0.2 and -0.4
    // count as let go.
    const struct {
        int pad;
        float y;
        int32_t want;
    } frames[] = {
        {1, 0, 0},     {1, 0.9f, 0},                                                // up at the top: nothing above
        {1, -0.9f, 1}, {1, -0.9f, 1}, {1, -0.95f, 1},                               // held down: one step
        {1, 0, 1},     {1, -0.6f, 2}, {1, 0.2f, 2},   {1, 0.8f, 1}, {2, -0.8f, 2},  // another pad pushes too
        {2, -0.4f, 2}, {2, -0.8f, 2},  // let go, pushed again: at the bottom already
    };
    gamepads[1].connected = gamepads[2].connected = 1;
    menu_selection = 0;
    int frame = 0;
    for (const auto& f : frames) {
        // Only the named pad's stick changes, the others keep their last value. Pad 1 is therefore
        // still pushed up at 0.8 when pad 2 pushes down, and that push must count all the same.
        gamepads[f.pad].left_y = f.y;
        handle_menu_keys();
        EXPECT_EQ(menu_selection, f.want) << "frame " << frame;
        ++frame;
    }
    EXPECT_EQ(game_phase, 1) << "nothing confirmed";
}

TEST_F(GameControls, SelectEndsTheProgramOnlyWhenHeldASecond) {
    gamepads[0].connected = 1;
    // The second is measured on now_ms and not in frames: pressed at 5000, Select does not quit at
    // 5999 (999 ms) but does at 6000, on a counter of just 4. Pressed again at 6040, it is 860 ms
    // old at 6900 and quits at 7040, so time from the first press is not carried over.
    const struct {
        int32_t counter;
        float ms;
        bool quit;
    } frames[] = {
        {1, 5000, false}, {2, 5500, false}, {3, 5999, false}, {4, 6000, true},
        {0, 6020, false}, {1, 6040, false}, {2, 6900, false},  // let go in between: the second starts again
        {3, 7040, true},
    };
    for (const auto& f : frames) {
        gamepads[0].counters[pads::SELECT] = f.counter;
        now_ms = f.ms;
        EXPECT_EQ(quit_requested(), f.quit) << "at " << f.ms;
    }
    // Select is let go so that Escape is tested by itself. The key needs no holding: it asks to
    // quit on the frame it goes down, and no longer on the next.
    gamepads[0].counters[pads::SELECT] = 0;
    key_counters[keys::ESCAPE] = 1;
    EXPECT_TRUE(quit_requested()) << "Escape at once";
    key_counters[keys::ESCAPE] = 2;
    EXPECT_FALSE(quit_requested());
}

TEST_F(GameControls, NearestPlayerToTheBallIsTakenOverByCOrWest) {
    // The last row is the tie: the ball at (375, 655) is 125 px from both players, and the lower
    // index must win.
    const struct {
        float ball_x, ball_y;
        int32_t selected;
    } cases[] = {
        {50, 384, 0},   // on the keeper
        {260, 640, 1},  // by the upper defender
        {500, 340, 4},
        {375, 655, 1},  // as near to 1 (250, 655) as to 3 (500, 655): the lower index
    };
    for (const auto& c : cases) {
        for (bool pad : {false, true}) {
            // Starts over for each input, so that neither the player chosen in the case before nor
            // the key or button used there can decide this one.
            SetUp();
            ball = Ball{c.ball_x, c.ball_y, 0, 0};
            if (pad) {
                gamepads[2].connected = 1;
                gamepads[2].counters[pads::WEST] = 1;
            } else {
                key_counters[keys::C] = 1;
            }
            run_match_logic();
            EXPECT_EQ(selected_player, c.selected) << c.ball_x << ", " << c.ball_y << (pad ? " west" : " C");
        }
    }
    // On the frame the key goes down only.
    SetUp();
    // The first press picks player 2. The ball then moves next to player 3 while the key counts 2,
    // and the choice must stay at 2: holding the key does not keep following the ball.
    ball = Ball{255, 335, 0, 0};
    key_counters[keys::C] = 1;
    run_match_logic();
    EXPECT_EQ(selected_player, 2);
    ball = Ball{500, 650, 0, 0};
    key_counters[keys::C] = 2;
    run_match_logic();
    EXPECT_EQ(selected_player, 2);
}

// A pad fed through a real pipe, read by the frame's update, kicks as T does:
// the holder sends the ball away at half his offset instead of carrying it.
TEST_F(GameControls, SouthFedThroughAPipeKicks) {
    TempDir dir;
    PadFeed feed(dir.file("pad"));
    pads::restart_pads(dir.file("no-devices"));
    ASSERT_EQ(pads::open_pad_stream(feed.path), 0);
    ASSERT_TRUE(feed.connect(1000));
    Player& p = left_team[selected_player];
    // The pass without a kick has to come first, because the button pressed in the second pass
    // stays down from then on.
    for (bool kick : {false, true}) {
        if (kick) {
            ASSERT_TRUE(feed.press(BTN_SOUTH));
        }
        // The press is only bytes in the pipe until this update reads it, so it has to run after
        // the press and before the ball is touched.
        update_gamepads();
        p.x = 300;
        p.y = 300;
        ball = Ball{320, 310, 0, 0};
        ball_holder = p.id;
        touch_ball(p);
        // The ball lies 20 px right of and 10 px above the holder, so a kick gives it a velocity
        // of (10, 5) and leaves it at x 320. Carried, it is brought onto the holder at x 300 with
        // no velocity.
        EXPECT_EQ(ball.vx, kick ? 10 : 0) << (kick ? "kicked" : "carried");
        EXPECT_EQ(ball.vy, kick ? 5 : 0);
        EXPECT_EQ(ball.x, kick ? 320 : 300);
    }
    // South is still down when the pad goes away, so the update must also drop the held button, or
    // the player would go on kicking.
    feed.disconnect();
    update_gamepads();
    EXPECT_FALSE(action_held(ACTION_KICK)) << "the pad gone";
    // Restarts the pads while the feed and its folder still exist, as both are destroyed when the
    // test body ends.
    pads::restart_pads("");
}

// Each test gets a temporary folder of its own, so no settings file is shared between tests.
struct ControlSettingsFile : GameControls {
    TempDir dir;
    std::string path() const { return dir.file("glaciball/controls.conf"); }
    // Writes the text over the file of any earlier load in the same test, loads it and returns
    // what was printed to stderr. An empty result means that nothing in the file was complained
    // about. The capture has to be closed before another begins, as GoogleTest allows one stderr
    // capture at a time.
    std::string load(const std::string& text) {
        dir.write("glaciball/controls.conf", text);
        testing::internal::CaptureStderr();
        load_control_settings(path());
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(ControlSettingsFile, AFileRebindsKeysAndPadButtons) {
    // Also covers the accepted form: comment lines, Windows line ends, and an equals sign with or
    // without spaces. ENTER goes to full screen while it still confirms, and the empty message
    // shows that two actions may share a key.
    std::string said = load(
        "// my controls\r\nkick_key = K\r\nkick_pad = north\r\nnearest_key=F2\r\n"
        "title_pad = none\r\nmute_pad = mode\r\nfull_screen_key = ENTER\r\n");
    EXPECT_EQ(said, "");
    EXPECT_EQ(control_bindings[ACTION_KICK].key, keys::K);
    EXPECT_EQ(control_bindings[ACTION_KICK].pad_button, pads::NORTH);
    EXPECT_EQ(control_bindings[ACTION_NEAREST].key, keys::F2);
    EXPECT_EQ(control_bindings[ACTION_TITLE].pad_button, NO_PAD_BUTTON);
    EXPECT_EQ(control_bindings[ACTION_TITLE].key, keys::SPACE) << "untouched";
    EXPECT_EQ(control_bindings[ACTION_MUTE].pad_button, pads::MODE);
    EXPECT_EQ(control_bindings[ACTION_FULL_SCREEN].key, keys::ENTER);
    key_counters[keys::T] = 1;
    EXPECT_FALSE(action_held(ACTION_KICK)) << "T no longer kicks";
    key_counters[keys::K] = 1;
    EXPECT_TRUE(action_held(ACTION_KICK));
    // Loading again starts from the defaults.
    load("");
    EXPECT_EQ(control_bindings[ACTION_KICK].key, keys::T);
}

TEST_F(ControlSettingsFile, NoneUnbindsAKeyOrAPadButton) {
    // An action's key and pad button are set separately, so taking one away must leave the other
    // at its default.
    std::string said = load("title_key = none\nkick_pad = none\nshot_key = R\nshot_pad = right_shoulder\n");
    EXPECT_EQ(said, "");
    EXPECT_EQ(control_bindings[ACTION_TITLE].key, NO_KEY);
    EXPECT_EQ(control_bindings[ACTION_TITLE].pad_button, pads::EAST) << "untouched";
    EXPECT_EQ(control_bindings[ACTION_KICK].pad_button, NO_PAD_BUTTON);
    EXPECT_EQ(control_bindings[ACTION_SHOT].key, keys::R);
    EXPECT_EQ(control_bindings[ACTION_SHOT].pad_button, pads::RIGHT_SHOULDER);
    // An action without a key is asked like any other: no key of any counter sets it off.
    for (int code = 0; code < 256; ++code) key_counters[code] = 1;
    EXPECT_TRUE(action_held(ACTION_KICK));
    for (int code = 0; code < 256; ++code) key_counters[code] = 0;
    EXPECT_FALSE(action_held(ACTION_TITLE));
    EXPECT_FALSE(action_pressed(ACTION_TITLE));
    gamepads[0].connected = 1;
    gamepads[0].counters[pads::EAST] = 1;
    EXPECT_TRUE(action_pressed(ACTION_TITLE)) << "its pad button still works";
    // Without its key, the quit action still ends the program from the pad's held button.
    load("quit_key = none\n");
    EXPECT_FALSE(quit_requested());
}

// The title's keys plate is written from the bindings in effect.
TEST_F(ControlSettingsFile, TheKeysPlateRowsFollowTheBindings) {
    struct Row {
        const char *action, *key, *pad;
    };
    // An ASSERT inside a lambda leaves the lambda and not the test, and needs it to return void.
    // The size check comes first because the loop indexes both lists by the same i.
    auto expect_rows = [](const std::vector<Row>& want, const char* when) {
        std::vector<KeysPlateRow> rows = keys_plate_rows();
        ASSERT_EQ(rows.size(), want.size()) << when;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].action, want[i].action) << when;
            EXPECT_EQ(rows[i].key, want[i].key) << when << ": " << want[i].action;
            EXPECT_EQ(rows[i].pad, want[i].pad) << when << ": " << want[i].action;
        }
    };
    // Accented letters are single Latin-1 bytes. Several literals are cut right after the escape
    // because a hex escape swallows every hex digit that follows: written in one piece, \xE9
    // followed by "cran" would take the c as well.
    expect_rows(
        {
            {"TOUCHES", "CLAVIER", "MANETTE"},
            {"Courir",
             "Fl\xE8"
             "ches",
             "Croix, stick"},
            {"Tirer", "T", "A"},
            {"Tir", "Y", "Y"},
            {"Prendre un joueur", "Clic", ""},
            {"Le plus proche du ballon", "C", "X"},
            {"Retour au titre", "Espace", "B"},
            {"Menu", "Haut, Bas", "Croix, stick"},
            {"Valider",
             "Entr\xE9"
             "e",
             "Start"},
            {"Quitter",
             "\xC9"
             "chap",
             "Select 1 s"},
            {"Couper le son", "M", ""},
            {"Plein \xE9"
             "cran",
             "F11", ""},
            {"Garder le ralenti", "R", "RB"},
            {"Joueur 2 (\xE0 droite)", "ZQSD E F A 1", "Start"},
        },
        "the defaults");
    load(
        "up_key = Z\ndown_key = S\nleft_key = Q\nright_key = D\nkick_key = SPACE\nkick_pad = none\n"
        "title_key = none\nquit_pad = mode\nshot_key = PAGE_DOWN\nup_pad = north\np2_up_key = I\nconfirm_pad = "
        "south\nkeep_replay_key = K\nkeep_replay_pad = none\n");
    // Moving up to another pad button breaks up the short "Croix", so the directions are listed
    // one by one, and the menu row follows with its two. Player 2's pad cell changes from Start to
    // A along with confirm_pad. His keys lose the compact "ZQSD" form as soon as one of them
    // differs from its default.
    expect_rows(
        {
            {"TOUCHES", "CLAVIER", "MANETTE"},
            {"Courir", "Z, S, Q, D", "Y, Croix bas, Croix gauche, Croix droite, stick"},
            {"Tirer", "Espace", ""},
            {"Tir", "Page bas", "Y"},
            {"Prendre un joueur", "Clic", ""},
            {"Le plus proche du ballon", "C", "X"},
            {"Retour au titre", "", "B"},
            {"Menu", "Z, S", "Y, Croix bas, stick"},
            {"Valider",
             "Entr\xE9"
             "e",
             "A"},
            {"Quitter",
             "\xC9"
             "chap",
             "Mode 1 s"},
            {"Couper le son", "M", ""},
            {"Plein \xE9"
             "cran",
             "F11", ""},
            {"Garder le ralenti", "K", ""},
            {"Joueur 2 (\xE0 droite)", "I, A, S, D, E, F, Q, 1", "A"},
        },
        "after controls.conf");
    // His row alone: his shot's place after his kick, or left out without a key.
    const struct {
        const char* settings;
        const char* keys;
    } second_rows[] = {
        {"p2_shot_key = F\n", "ZQSD E F A 1"},  // the default place written out
        {"p2_shot_key = G\n", "W, A, S, D, E, G, Q, 1"},
        {"p2_shot_key = none\n", "W, A, S, D, E, Q, 1"},
        {"p2_kick_key = none\np2_shot_key = SPACE\n", "W, A, S, D, SPACE, Q, 1"},
    };
    for (const auto& r : second_rows) {
        load(r.settings);
        // Player 2 has the last row of the plate, hence back().
        EXPECT_EQ(keys_plate_rows().back().key, r.keys) << r.settings;
    }
}

TEST_F(ControlSettingsFile, EachDamagedLineIsNamedOnceAndTheRestStillCounts) {
    std::string said = load(
        "kick_key = K\n"
        "kick_key T\n"              // no equals sign
        "kik_key = T\n"             // no such setting
        "confirm_key = RETURN\n"    // no such key
        "confirm_pad = triangle\n"  // no such button
        "= south\n"
        "up_key = W = X\n"
        "down_key = S\n");
    // Eight lines with a good one at each end leave six damaged, and each gives exactly one line
    // of message.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 6) << said;
    for (const char* named : {"\"kick_key T\"", "\"kik_key = T\"", "RETURN", "triangle", "\"= south\"", "W = X"})
        EXPECT_NE(said.find(named), std::string::npos) << named << " in " << said;
    EXPECT_NE(said.find(path()), std::string::npos) << said;
    EXPECT_EQ(control_bindings[ACTION_KICK].key, keys::K);
    EXPECT_EQ(control_bindings[ACTION_DOWN].key, keys::S);
    // A refused value leaves the default in place instead of unbinding the action. The same goes
    // for "up_key = W = X" below: it is refused whole, not cut down to W.
    EXPECT_EQ(control_bindings[ACTION_CONFIRM].key, keys::ENTER);
    EXPECT_EQ(control_bindings[ACTION_CONFIRM].pad_button, pads::START);
    EXPECT_EQ(control_bindings[ACTION_UP].key, keys::UP);
}

// A setting given on several lines: the last one counts, and the setting is
// named once however often it is given; a line's control characters (an
// escape sequence that would retitle or clear the terminal) are shown as text.
TEST_F(ControlSettingsFile, RepeatedSettingsAreNamedOnceAndEscapesShownAsText) {
    // kick_key appears three times with another setting in between, so repeats must be noticed
    // even when they are not on neighbouring lines.
    std::string said = load(
        "kick_key = K\n"
        "kick_key = J\n"
        "kick_pad = north\n"
        "kick_key = L\n"
        "title_key = \x1b]2;owned\x1b\\\x1b[2J\n"
        "mute_key = M\n");
    EXPECT_EQ(control_bindings[ACTION_KICK].key, keys::L);
    EXPECT_EQ(control_bindings[ACTION_KICK].pad_button, pads::NORTH);
    EXPECT_EQ(control_bindings[ACTION_TITLE].key, keys::SPACE);
    const std::string twice = "glaciball: " + path() +
                              ": \"kick_key\" is given more than once; its last line is used\n";
    // Each escape byte comes out as the four characters \x1b, while the plain backslash between
    // the two sequences is printed once, as it stands in the file.
    const std::string escapes = "glaciball: " + path() +
                                ": \"title_key = \\x1b]2;owned\\x1b\\\\x1b[2J\": no key is named "
                                "\"\\x1b]2;owned\\x1b\\\\x1b[2J\"; the line is ignored\n";
    // Compares the whole output, so the order is fixed too: the repeated setting is reported
    // before the bad key name, although both are found in the same file.
    EXPECT_EQ(said, twice + escapes);
    EXPECT_EQ(said.find('\x1b'), std::string::npos);
}

TEST_F(ControlSettingsFile, MissingUnreadableOrHugeFilesMeanTheDefaults) {
    testing::internal::CaptureStderr();
    load_control_settings(dir.file("none/controls.conf"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a missing file is no fault";
    EXPECT_EQ(control_bindings[ACTION_KICK].key, keys::T);

    // Garbage: named line by line up to a limit, then counted; nothing rebound.
    std::string garbage;
    // The first byte runs from 0x80 to 0xE3 and is never a line feed, so this makes exactly 200
    // lines.
    for (int i = 0; i < 200; ++i) garbage += char(0x80 + i % 100) + std::string("x\x01y\n");
    std::string said = load(garbage);
    // Twenty lines are named and one more counts the rest, which keeps a garbage file from
    // flooding the terminal.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 21) << said;
    EXPECT_NE(said.find("more damaged lines"), std::string::npos) << said;

    // One message for the entire file: it is turned down for its size before its content is judged
    // as a damaged line.
    said = load(std::string(70000, 'a'));
    EXPECT_NE(said.find("too large"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

    // A folder exists but cannot be read as a file, so unlike a missing file it must be reported,
    // and the defaults still apply.
    ASSERT_EQ(mkdir(dir.file("folder.conf").c_str(), 0700), 0);
    testing::internal::CaptureStderr();
    load_control_settings(dir.file("folder.conf"));
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("folder.conf: cannot be read"), std::string::npos) << said;
    for (int a = 0; a < ACTION_COUNT; ++a) EXPECT_EQ(control_bindings[a].key, DEFAULT_BINDINGS[a].key);
}

TEST(ControlSettingsPath, UnderTheUsersConfigFolder) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // Copied before the first setenv, because changing the environment may invalidate what getenv
    // returned. Afterwards the two pointers serve only to tell whether a variable was set.
    std::string saved_config = config ? config : "", saved_home = home ? home : "";
    setenv("HOME", "/home/ana", 1);
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(control_settings_path(), "/cfg/glaciball/controls.conf");
    // A relative XDG_CONFIG_HOME is ignored, as if it were unset, and the path falls back to
    // .config under HOME.
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(control_settings_path(), "/home/ana/.config/glaciball/controls.conf");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(control_settings_path(), "/home/ana/.config/glaciball/controls.conf");
    // With neither variable there is no folder to look in, and the path is empty.
    unsetenv("HOME");
    EXPECT_EQ(control_settings_path(), "");
    // Both variables are unset by now, so one that was not set at the start is simply left that
    // way.
    if (config) setenv("XDG_CONFIG_HOME", saved_config.c_str(), 1);
    if (home) setenv("HOME", saved_home.c_str(), 1);
}

// These are the spellings the settings file takes: capitals for keys, a bare digit for number
// keys, lower case for pad buttons. A code without a name gives an empty string, whereas the
// absent pad button has a name, "none".
TEST(ControlNames, KeysAndButtonsByTheirSettingsNames) {
    EXPECT_EQ(control_key_name(keys::T), "T");
    EXPECT_EQ(control_key_name(keys::DIGIT_7), "7");
    EXPECT_EQ(control_key_name(keys::F11), "F11");
    EXPECT_EQ(control_key_name(keys::SPACE), "SPACE");
    EXPECT_EQ(control_key_name(keys::PAGE_DOWN), "PAGE_DOWN");
    EXPECT_EQ(control_key_name(255), "");
    EXPECT_EQ(pad_button_name(pads::SOUTH), "south");
    EXPECT_EQ(pad_button_name(pads::DPAD_RIGHT), "dpad_right");
    EXPECT_EQ(pad_button_name(NO_PAD_BUTTON), "none");
}

}  // namespace
