// The referee's drop ball: a ball that keeps still, whatever holds it there (a
// crowd at an edge or mid-pitch, a holder standing on it, the knot on the
// centre spot after a goal), is dropped within 5 s of play and moves on; the
// drop itself moves the ball, the player it is dropped for and those on it,
// and nothing else; a ball in play is never dropped.
#include <cmath>
#include <cstring>

#include "match/drop_ball.h"
#include "match/match_frame.h"
#include "match/movement.h"
#include "match/sound_cues.h"
#include "tests/match/screen_fixture.h"

namespace {

struct DropBall : MatchTest {
    void SetUp() override {
        MatchTest::SetUp();
        take_sound_cues();
    }
};

// Players put on the ball or near it before play: team 0 left, 1 right.
struct Crowd {
    const char* name;
    float ball_x, ball_y;
    int32_t holder;
    Placed players[10];
    int count;
};

double distance(const Player& p, float x, float y) { return std::hypot(p.x - double(x), p.y - double(y)); }

TEST_F(DropBall, AStillBallIsDroppedWithinFiveSecondsAndPlayMovesOn) {
    // Everyone on the very spot of the ball: each strike from there has a velocity of 0.
    const Crowd crowds[] = {
        {"a scrum of seven under the top touchline, a team-mate holding",
         629,
         743,
         3,
         {{0, 3, 629, 743},
          {0, 4, 629, 743},
          {0, 5, 629, 743},
          {1, 2, 629, 743},
          {1, 3, 629, 743},
          {1, 4, 629, 743},
          {1, 5, 629, 743}},
         7},
        {"a scrum mid-pitch, a computer player holding",
         400,
         300,
         9,
         {{0, 2, 400, 300}, {0, 4, 400, 300}, {0, 5, 400, 300}, {1, 3, 400, 300}, {1, 4, 400, 300}, {1, 5, 400, 300}},
         6},
        {"the user's player standing on the ball, nobody near", 760, 120, 5, {{0, 5, 760, 120}}, 1},
        {"the knot on the centre spot after a goal",
         512,
         384,
         10,
         {{0, 1, 512, 384},
          {0, 2, 512, 384},
          {0, 3, 512, 384},
          {0, 4, 512, 384},
          {0, 5, 512, 384},
          {1, 1, 512, 384},
          {1, 2, 512, 384},
          {1, 3, 512, 384},
          {1, 4, 512, 384},
          {1, 5, 512, 384}},
         10},
    };
    for (const Crowd& c : crowds) {
        start_match();
        for (int i = 0; i < c.count; ++i) {
            Player& p = team_player(c.players[i].team, c.players[i].index);
            p.x = c.players[i].x;
            p.y = c.players[i].y;
        }
        ball = Ball{c.ball_x, c.ball_y, 0, 0};
        ball_holder = c.holder;
        take_sound_cues();
        int drop_frame = -1, away_frame = -1;
        const int five_seconds = int(5 / double(DT)) + 1;
        for (int f = 0; f < five_seconds && away_frame < 0; ++f) {
            run_match_logic();
            if (drop_frame < 0 && drop_ball_watch.drops > 0) {
                drop_frame = f;
                EXPECT_NE(take_sound_cues() & CUE_WHISTLE, 0u) << c.name << ": the whistle";
            }
            if (ball_distance(ball, c.ball_x, c.ball_y) > STILL_RADIUS) away_frame = f;
        }
        EXPECT_GE(drop_frame, 0) << c.name << ": dropped within 5 s";
        EXPECT_LE(drop_frame, int(STILL_SECONDS / double(DT)) + 2) << c.name << ": after about 4 s";
        EXPECT_GE(away_frame, 0) << c.name << ": the ball left its circle within 5 s";
        EXPECT_EQ(game_phase, 1) << c.name;
    }
}

TEST_F(DropBall, TheDropMovesTheBallItsTakerAndThePlayersOnIt) {
    struct Case {
        const char* name;
        Ball before;
        int32_t holder;
        float want_x, want_y;  // the ball after the drop
        int taker_team;
        double goal_x;  // of the goal the taker attacks
    };
    const Case cases[] = {
        // 130 px toward (512, 384), for the team of the last toucher.
        {"under the top touchline, a right player last", {629, 743, 0, 0}, 9, 588.72f, 619.40f, 1, 50},
        {"at the left edge, a left player last", {5, 384, 0, 0}, 2, 135, 384, 0, 964},
        // Within 130 px of the centre spot: toward the goal that team attacks.
        {"on the centre spot, nobody since the last drop", {512, 384, 0, 0}, NO_HOLDER, 642, 384, 0, 964},
        {"near the centre spot, a right player last", {540, 400, 0, 0}, 7, 410.07f, 395.76f, 1, 50},
    };
    for (const Case& c : cases) {
        start_match();
        ball = c.before;
        ball_holder = c.holder;
        // Two of the taker's side and one of the other side right where the ball lands, one farther off.
        left_team[4].x = right_team[4].x = int32_t(c.want_x);
        left_team[4].y = right_team[4].y = int32_t(c.want_y);
        left_team[3].x = right_team[3].x = int32_t(c.want_x) + 30;
        left_team[3].y = right_team[3].y = int32_t(c.want_y) - 20;
        Team before_left, before_right;
        for (int i = 0; i < TEAM_SIZE; ++i) {
            before_left[i] = left_team[i];
            before_right[i] = right_team[i];
        }
        now_ms = 1234;
        take_sound_cues();
        drop_ball();
        EXPECT_NEAR(ball.x, c.want_x, 0.01) << c.name;
        EXPECT_NEAR(ball.y, c.want_y, 0.01) << c.name;
        EXPECT_EQ(ball.vx, 0) << c.name;
        EXPECT_EQ(ball.vy, 0) << c.name;
        EXPECT_EQ(ball_holder, NO_HOLDER) << c.name;
        EXPECT_NE(take_sound_cues() & CUE_WHISTLE, 0u) << c.name;
        EXPECT_FLOAT_EQ(drop_ball_watch.drop_ms, 1234) << c.name;
        // The taker: his side's player on the ball, now 50 px behind it as seen from the goal he attacks.
        const Player& taker = team_player(c.taker_team, 4);
        EXPECT_NEAR(distance(taker, ball.x, ball.y), TAKER_DISTANCE, 1) << c.name;
        double gx = c.goal_x - double(ball.x), gy = 384 - double(ball.y);
        double tx = taker.x - double(ball.x), ty = taker.y - double(ball.y);
        EXPECT_LT((gx * tx + gy * ty) / (std::hypot(gx, gy) * std::hypot(tx, ty)), -0.99) << c.name << ": behind";
        // Every other player within STAND_OFF_RADIUS steps back to it; the rest stay where they were.
        for (int team = 0; team < 2; ++team) {
            for (int i = 0; i < TEAM_SIZE; ++i) {
                const Player& p = team_player(team, i);
                const Player& was = team == 0 ? before_left[i] : before_right[i];
                if (&p == &taker) continue;
                if (distance(was, ball.x, ball.y) < STAND_OFF_RADIUS) {
                    EXPECT_NEAR(distance(p, ball.x, ball.y), STAND_OFF_RADIUS, 1)
                        << c.name << " team " << team << " " << i;
                } else {
                    EXPECT_EQ(p.x, was.x) << c.name << " team " << team << " " << i;
                    EXPECT_EQ(p.y, was.y) << c.name << " team " << team << " " << i;
                }
                EXPECT_EQ(std::memcmp(&p.side, &was.side, sizeof(Player) - 2 * sizeof(int32_t)), 0)
                    << c.name << ": only the position changes";
            }
        }
    }
}

// The ball led along a path, frame by frame, under the watch alone.
TEST_F(DropBall, OnlyABallThatKeepsWithinItsCircleForFourSecondsIsDropped) {
    struct Case {
        const char* name;
        double seconds;
        float (*x)(double t), (*y)(double t);
        int32_t drops;
    };
    const Case cases[] = {
        {"lying still for 3.9 s", 3.9, [](double) { return 300.0f; }, [](double) { return 200.0f; }, 0},
        {"lying still for 4.1 s", 4.1, [](double) { return 300.0f; }, [](double) { return 200.0f; }, 1},
        {"wandering to and fro 25 px either side of a point for 4.1 s", 4.1,
         [](double t) { return float(300 + 25 * std::cos(3 * t)); },
         [](double t) { return float(200 + 25 * std::sin(3 * t)); }, 1},
        {"dribbled along at 50 px a second for 20 s", 20, [](double t) { return float(100 + 40 * t); },
         [](double) { return 200.0f; }, 0},
        {"played back and forth 130 px every 1.5 s for 20 s", 20,
         [](double t) { return float(int(t / 1.5) % 2 == 0 ? 300 : 430); }, [](double) { return 200.0f; }, 0},
    };
    for (const Case& c : cases) {
        start_match();
        const int frames = int(std::lround(c.seconds / double(DT)));
        for (int f = 1; f <= frames; ++f) {
            ball = Ball{c.x(f * double(DT)), c.y(f * double(DT)), 0, 0};
            watch_for_drop_ball();
        }
        EXPECT_EQ(drop_ball_watch.drops, c.drops) << c.name;
    }
}

struct DropBallScreen : ScreenTest {};

TEST_F(DropBallScreen, BalleATerreShowsForAMoment) {
    const struct {
        const char* name;
        float age_ms;
        bool shown;
    } cases[] = {
        {"at the drop", 0, true}, {"near the end", DROP_MESSAGE_MS - 1, true}, {"gone", DROP_MESSAGE_MS, false}};
    for (const auto& c : cases) {
        start_match();
        ball = Ball{512, 60, 0, 0};
        now_ms = 100000;
        drop_ball_watch.drop_ms = now_ms - c.age_ms;
        clear_test_window();
        run_match_frame();
        expect_match_banner(c.shown, c.name);
    }
}

}  // namespace
