// A whole match replayed from kick-off: fixed frame time, scripted keys and
// clicks through the real input path, the real phase dispatch; the final
// records are fixed, and drawing changes none of them.
#include <string>
#include <vector>

#include "frame/window.h"
#include "match/drop_ball.h"
#include "match/match_frame.h"
#include "match/phases.h"
#include "tests/match/match_snapshot.h"
#include "tests/match/screen_fixture.h"

namespace {

enum class Act { PRESS, RELEASE, CLICK };

struct Event {
    int frame;
    Act act;
    int code;  // a key, or for CLICK the left player clicked on (released the next frame)
};

// The user takes over the left defender 2 and runs him; later he kicks,
// leaves for the title and resumes. Both sides score on the way.
const std::vector<Event> SCRIPT = {
    // clang-format off
    {4, Act::CLICK, 2},
    {210, Act::PRESS, keys::DOWN},     {223, Act::PRESS, keys::LEFT},
    {318, Act::RELEASE, keys::LEFT},   {378, Act::RELEASE, keys::DOWN},
    {807, Act::PRESS, keys::UP},       {947, Act::RELEASE, keys::UP},
    {1104, Act::PRESS, keys::T},       {1246, Act::PRESS, keys::DOWN},
    {1303, Act::RELEASE, keys::T},     {1310, Act::RELEASE, keys::DOWN},
    {1400, Act::PRESS, keys::SPACE},   {1401, Act::RELEASE, keys::SPACE},
    {1410, Act::PRESS, keys::DOWN},    {1411, Act::RELEASE, keys::DOWN},
    {1420, Act::PRESS, keys::ENTER},   {1421, Act::RELEASE, keys::ENTER},
    // clang-format on
};
const int FRAMES = 1500;

struct Replay : ScreenTest {
    // Plays the script; with check_drawing, each match frame is also run with
    // and without drawing from the same records, which must agree.
    int title_frames = 0;

    void play(bool check_drawing) {
        native_window.surface_height = 768;
        mouse.raw_x = -1;
        start_match();
        ball_holder = 0;
        selected_player = 5;
        game_phase = 1;
        menu_selection = 0;
        left_goal_count = right_goal_count = 0;
        for (int frame = 0; frame < FRAMES; ++frame) {
            for (const Event& e : SCRIPT) {
                if (e.frame == frame && e.act != Act::CLICK) set_key_down(e.code, e.act == Act::PRESS);
                if (e.frame == frame && e.act == Act::CLICK) {
                    const Player& target = left_team[e.code];
                    on_mouse_button(0, 0, target.x + 5, 768 - target.y);  // window y counts down
                }
                if (e.frame + 1 == frame && e.act == Act::CLICK) on_mouse_button(0, 1, 0, 0);
            }
            system_state.dt = DT;
            system_state.update_keyboard();
            mouse.update_mouse();
            if (check_drawing && game_phase == 1) {
                Snapshot before = Snapshot::take();
                run_match_frame();
                Snapshot drawn = Snapshot::take();
                before.restore();
                run_match_logic();
                ASSERT_TRUE(Snapshot::take() == drawn) << "frame " << frame;
                before.restore();
            }
            run_game_phase();
            if (game_phase == 0) ++title_frames;
        }
    }
};

TEST_F(Replay, WholeMatchEndsInAFixedState) {
    play(false);
    Snapshot end = Snapshot::take();
    const int32_t left_at[TEAM_SIZE][2] = {{50, 384}, {460, 192}, {137, 245}, {475, 193}, {477, 336}, {753, 384}};
    const int32_t right_at[TEAM_SIZE][2] = {{964, 384}, {753, 384}, {514, 650}, {460, 213}, {140, 248}, {460, 192}};
    SCOPED_TRACE(describe(end));
    for (int i = 0; i < TEAM_SIZE; ++i) {
        EXPECT_EQ(end.left[i].x, left_at[i][0]) << "left " << i;
        EXPECT_EQ(end.left[i].y, left_at[i][1]) << "left " << i;
        EXPECT_EQ(end.right[i].x, right_at[i][0]) << "right " << i;
        EXPECT_EQ(end.right[i].y, right_at[i][1]) << "right " << i;
    }
    // In play: before the ball was sent back from the edges it ended pinned at (511, 6).
    EXPECT_EQ(end.b.x, 442.69165f);
    EXPECT_EQ(end.b.y, 269.260376f);
    EXPECT_EQ(end.b.vx, -5.57685041f);
    EXPECT_EQ(end.b.vy, -9.75304985f);
    EXPECT_EQ(end.holder, 4);
    EXPECT_EQ(end.selected, 2);  // picked by the click
    EXPECT_EQ(end.phase, 1);
    EXPECT_EQ(end.left_goals, 3);
    EXPECT_EQ(end.right_goals, 4);
    EXPECT_EQ(title_frames, 20);  // from the Space frame to the one before Enter
    // The ball keeps moving all match long: the referee never drops it, so it moves nothing.
    EXPECT_EQ(end.watch.drops, 0);
    EXPECT_FLOAT_EQ(end.watch.drop_ms, -1);
    // The same script again gives the same records.
    play(false);
    EXPECT_TRUE(Snapshot::take() == end);
}

TEST_F(Replay, DrawingChangesNoRecord) { play(true); }

}  // namespace
