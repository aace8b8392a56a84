// match_state.h: the match records (players, teams, ball), the kick-off
// formation, the ball's motion and the marking slots (a player's movement,
// from the one step advance up, is in match/movement.h).
#pragma once
#include <cstdint>

// One footballer; 26 signed 32-bit fields in this order.
struct Player {
    int32_t x, y;              // position, whole pixels
    int32_t side;              // 0 left team, 1 right team
    int32_t role;              // 0 keeper, 1 defender, 2 midfielder, 3 forward
    int32_t id;                // 0-5 left, 6-11 right; what ball_holder stores
    int32_t index;             // place in its team, 0-5
    int32_t reserved_left[6];  // set only by the kick-off; nothing reads them
    int32_t reserved_right[6];
    int32_t right_in_left_half;   // highest right-team index with x <= 512, or NO_MARK
    int32_t right_in_right_half;  // highest right-team index with x >= 512, or NO_MARK
    int32_t patrol_a, patrol_b;   // patrol phases, 1 or 2
    int32_t left_in_right_half;   // highest left-team index with x >= 512, or NO_MARK
    int32_t left_in_left_half;    // highest left-team index with x <= 512, or NO_MARK
    int32_t patrol_c, patrol_d;   // patrol phases, 1 or 2
};
static_assert(sizeof(Player) == 26 * 4, "Player is 26 packed 32-bit fields");

const int TEAM_SIZE = 6;
using Team = Player[TEAM_SIZE];  // position in the array = index

// The ball: a point with a velocity in pixels per frame.
struct Ball {
    float x, y;
    float vx, vy;
};

const int32_t NO_MARK = 100;  // a marking slot that names nobody

// Kick-off places by index: keeper, two defenders, two midfielders, forward.
extern const int32_t LEFT_HOME_X[TEAM_SIZE];
extern const int32_t LEFT_HOME_Y[TEAM_SIZE];
extern const int32_t RIGHT_HOME_X[TEAM_SIZE];
extern const int32_t RIGHT_HOME_Y[TEAM_SIZE];

extern Team left_team;   // the user's side, keeper at the left goal
extern Team right_team;  // the computer's side
extern Ball ball;
extern int32_t ball_holder;      // id of the last player who touched the ball; 0 at start
extern int32_t selected_player;  // index of the left player the user runs; 5 at start

void place_teams();  // both teams in the kick-off formation with their defaults
// place_teams, the ball at kick-off, a new drop-ball watch and the match clock at 0:00.
void start_match();
void centre_ball(Ball& b);  // (512, 384) with velocity (10, 10)
// A ball still on an axis and within EDGE_BAND of that axis's edge gets
// THROW_IN_SPEED back into the pitch on it.
const float EDGE_BAND = 24;  // a ball's sprite and that of a player on it reach over the edge
const float THROW_IN_SPEED = 10;
void move_ball(Ball& b);  // one frame of damping, the push back into play, rebounds and motion

// True for a team index (0-5); NO_MARK and any other value name nobody.
bool is_team_index(int32_t value);
void update_right_marks(Player& player);  // the right team's two marking slots
void update_left_marks(Player& player);   // the left team's two marking slots
// Stores the eight values; the sixth goes to patrol_c, the seventh to left_in_left_half.
void set_marks_and_patrols(Player& player, int32_t right_in_left_half, int32_t right_in_right_half, int32_t patrol_a,
                           int32_t patrol_b, int32_t left_in_right_half, int32_t patrol_c, int32_t left_in_left_half,
                           int32_t patrol_d);
