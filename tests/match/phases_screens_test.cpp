// The title screen, the match frame and the goal message, drawn in the real GL window.
#include <GL/gl.h>

#include "match/ball_contact.h"
#include "match/match_frame.h"
#include "match/phases.h"
#include "tests/match/screen_fixture.h"

namespace {

const Rgba RED = {255, 0, 0, 255};
const Rgba GREEN = {0, 255, 0, 255};
const Rgba CYAN = {0, 255, 255, 255};
const Rgba YELLOW = {255, 255, 0, 255};
const Rgba WHITE = {255, 255, 255, 255};

// The current colour is GL state that outlasts a drawing, so one that leaves its tint behind would
// colour whatever is drawn next. Alpha is read but not compared.
void expect_white_current() {
    float c[4];
    glGetFloatv(GL_CURRENT_COLOR, c);
    EXPECT_EQ(c[0] + c[1] + c[2], 3.0f) << "the colour is left white";
}

struct Screens : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        menu_selection = 0;
        goal_message = GoalMessage{0, 0};
        // Far enough from 0 that a message stamped 0 is long over, and that a test can subtract an
        // age from it.
        now_ms = 100000;
    }
};

TEST_F(Screens, PlayerTints) {
    struct Case {
        const char* name;
        int team, index;
        int32_t selected;
        bool pointer_over;
        Rgba want;
    };
    // The user's cyan wins over the pointer's red, and selected_player counts for the left team
    // only: right 2 stays white while index 2 is selected.
    const Case cases[] = {
        {"plain", 0, 2, 5, false, WHITE},
        {"under the pointer", 0, 2, 5, true, RED},
        {"the user's player, under the pointer too", 0, 2, 2, true, CYAN},
        {"right player under the pointer", 1, 2, 2, true, RED},
        {"right player of the selected index", 1, 2, 2, false, WHITE},
    };
    for (const Case& c : cases) {
        clear_test_window();
        Player& p = team_player(c.team, c.index);
        p.x = 300;
        p.y = 300;
        selected_player = c.selected;
        // The pointer's square reaches 20 pixels from the centre, so 320 is on it and 321 is off.
        // It is wider than the drawn picture, which reaches only 16.
        mouse.x = c.pointer_over ? 320 : 321;  // the square's edge counts
        mouse.y = 300;
        draw_player(p);
        EXPECT_EQ(read_pixel(300, 300), c.want) << c.name;
        EXPECT_EQ(read_pixel(315, 315), c.want) << c.name << ": a quarter of 128 is 32 pixels";
        // Half of 32 is 16, so 315 is still on the picture and 317 is already on the cleared
        // window.
        Rgba outside = read_pixel(317, 300);
        EXPECT_EQ(outside.r + outside.g + outside.b, 0) << c.name;
        expect_white_current();
    }
}

TEST_F(Screens, MatchFrameDrawsPitchPlayersBallAndScore) {
    start_match();
    left_goal_count = 7;
    right_goal_count = 2;
    run_match_frame();
    EXPECT_EQ(read_pixel(700, 100), PITCH_COLOUR);
    for (int i = 0; i < TEAM_SIZE; ++i) {
        // The frame has moved the players by now, so the places are read from the records and not
        // from the kick-off tables. A sample 12 pixels off the centre lies within the picture's
        // 16.
        const Player& l = left_team[i];
        const Player& r = right_team[i];
        // The left forward is the user's player; right 3-5 stand under left players.
        if (i != 5) {
            EXPECT_EQ(read_pixel(l.x - 12, l.y - 12), WHITE) << "left " << i;
        }
        if (i < 3) {
            EXPECT_EQ(read_pixel(r.x - 12, r.y - 12), WHITE) << "right " << i;
        }
    }
    EXPECT_EQ(read_pixel(left_team[5].x - 12, left_team[5].y - 12), CYAN);
    EXPECT_EQ(read_pixel(int(ball.x), int(ball.y)), BALL_COLOUR);
    // The red figure is left_goal_count, the balls that went into the left goal, so it is the
    // computer's score; the green one is the user's.
    EXPECT_GT(count_pixels(20, 690, 70, 760, RED), 100);     // "7"
    EXPECT_GT(count_pixels(70, 690, 120, 760, GREEN), 100);  // "2"
    EXPECT_EQ(count_pixels(0, 500, 1024, 660, YELLOW), 0);   // no goal message
    expect_white_current();
}

TEST_F(Screens, TitleShowsTheMenuWithTheHighlight) {
    draw_title_screen();
    EXPECT_EQ(read_pixel(1000, 740), BACKDROP_COLOUR);
    EXPECT_GT(count_pixels(50, 600, 500, 700, WHITE), 500);              // "Glaciball"
    EXPECT_GT(count_pixels(50, 5, 700, 40, (Rgba{0, 0, 0, 255})), 200);  // the keys line
    // The three items stand 100 pixels apart with y growing upward, so the first item is the
    // topmost band.
    EXPECT_GT(count_pixels(400, 340, 900, 400, YELLOW), 300);
    EXPECT_EQ(count_pixels(400, 340, 900, 400, CYAN), 0);
    EXPECT_GT(count_pixels(400, 240, 900, 300, CYAN), 300);
    EXPECT_GT(count_pixels(400, 140, 900, 200, CYAN), 300);
    expect_white_current();
    // Down shows on the next frame.
    key_counters[keys::DOWN] = 1;
    clear_test_window();
    draw_title_screen();
    EXPECT_GT(count_pixels(400, 340, 900, 400, YELLOW), 300);
    // A counter of 2 means the key is held, so the highlight does not move again; this frame only
    // shows the move made by the previous one.
    key_counters[keys::DOWN] = 2;
    clear_test_window();
    draw_title_screen();
    EXPECT_EQ(count_pixels(400, 340, 900, 400, YELLOW), 0);
    EXPECT_GT(count_pixels(400, 240, 900, 300, YELLOW), 300);
}

TEST_F(Screens, ResumeRunsTheMatchTwiceInItsFrame) {
    ball = Ball{512, 60, 10, 0};  // no player within reach for two frames
    game_phase = 0;
    menu_selection = 1;
    key_counters[keys::ENTER] = 1;
    run_game_phase();
    EXPECT_EQ(game_phase, 1);
    // Each run damps the speed before moving: 10 becomes 9, then 8.1. A single run would leave the
    // ball at 521.
    EXPECT_FLOAT_EQ(ball.x, 512 + 9 + 8.1f);
}

TEST_F(Screens, ResumeBeforeAnyMatchRunsFromZeroRecords) {
    // Without start_match every id, index, role and mark is 0, so the frame must get through
    // lookups made with those zeros.
    for (Player& p : left_team) p = Player{};
    for (Player& p : right_team) p = Player{};
    ball = Ball{};
    game_phase = 0;
    menu_selection = 1;
    key_counters[keys::ENTER] = 1;
    run_game_phase();
    EXPECT_EQ(game_phase, 1);
    // Everyone stands on the ball at (0, 0) and carries it; held in the corner,
    // it is sent back into play, and the edge push keeps the chasers on the pitch.
    EXPECT_GT(ball.x, 0);
    EXPECT_GT(ball.y, 0);
    EXPECT_GT(left_team[3].x, 0);
    EXPECT_GT(right_team[5].y, 0);
}

TEST_F(Screens, GoalInTheFrameIsCountedAtOnce) {
    left_goal_count = right_goal_count = 0;
    // The distance limit is inclusive: 131 - 51 is 80 and counts, while 131.01 below is just too
    // far. The ball is at rest, so the frame's own motion does not shift it off the limit.
    ball = Ball{131, 384, 0, 0};  // exactly 80 from (51, 384)
    run_game_phase();
    EXPECT_EQ(left_goal_count, 1);
    EXPECT_EQ(game_phase, 1);
    EXPECT_EQ(ball.x, 512);
    ball = Ball{131.01f, 384, 0, 0};
    run_game_phase();
    EXPECT_EQ(left_goal_count, 1);
    ball = Ball{883, 384, 0, 0};  // 80 from (963, 384)
    run_game_phase();
    EXPECT_EQ(right_goal_count, 1);
}

TEST_F(Screens, SpaceInTheGoalFrameCountsNothing) {
    left_goal_count = 0;
    ball = Ball{131, 384, 0, 0};
    // Space sends the phase back to the title within the frame that finds the goal. The goal step
    // runs on phase 3 or 4, and by then the phase is 0, so there is neither a count nor a message.
    key_counters[keys::SPACE] = 1;
    run_game_phase();
    EXPECT_EQ(game_phase, 0);
    EXPECT_EQ(left_goal_count, 0);
    EXPECT_EQ(goal_message.phase, 0);
}

TEST_F(Screens, GoalMessageForASecondAndAHalf) {
    struct Case {
        const char* name;
        int32_t phase;
        float age_ms;
        bool shown;
    };
    const Case cases[] = {
        {"BUUUTT!!! at once", 4, 0, true},
        {"Bien essaye... near the end", 3, 1499, true},
        {"gone after 1.5 s", 4, 1500, false},
    };
    for (const Case& c : cases) {
        start_match();
        // At rest here, the ball is far from both goals, so no new goal can replace the message
        // under test. The kick-off is repeated for each case because every frame moves the
        // players.
        ball = Ball{512, 60, 0, 0};
        clear_test_window();
        // Backdating the stamp sets the age without waiting. The limit is exclusive: 1499 ms still
        // shows the message, 1500 ms does not.
        goal_message = GoalMessage{c.phase, now_ms - c.age_ms};
        run_match_frame();
        expect_match_banner(c.shown, c.name);
        expect_white_current();
    }
    // The two texts differ in width.
    clear_test_window();
    goal_message = GoalMessage{4, now_ms};
    run_match_frame();
    int short_text = count_pixels(0, 500, 1024, 660, YELLOW);
    clear_test_window();
    goal_message = GoalMessage{3, now_ms};
    run_match_frame();
    // The yellow pixel count stands in for reading the words: equal counts would suggest that both
    // phases draw the same text.
    EXPECT_NE(count_pixels(0, 500, 1024, 660, YELLOW), short_text);
}

}  // namespace
