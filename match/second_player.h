// second_player.h: a second player on the same machine, who takes the right
// team's player nearest the ball with a pad of his own or the keyboard's
// left-hand keys. Until he joins, the right team plays by the computer's rules.
#pragma once
#include <cstdint>
#include <string>

#include "match/match_state.h"

// Player two's actions. Their keys are key places (key_places::W ...), so
// that the set sits under the same fingers on any layout; on his pad he has
// the buttons and the stick of the first player's actions.
enum SecondAction : int {
    SECOND_UP,
    SECOND_DOWN,
    SECOND_LEFT,
    SECOND_RIGHT,
    SECOND_KICK,
    SECOND_SHOT,     // the holder shoots the way he runs, at the left goal standing
    SECOND_NEAREST,  // takes the right-team player nearest the ball at once
    SECOND_LEAVE,    // the right team goes back to the computer
    SECOND_ACTION_COUNT
};

struct SecondKeyBinding {
    const char* name;  // in the settings file: <name>_key
    int place;         // a key_places::Place
};
extern const SecondKeyBinding DEFAULT_SECOND_KEYS[SECOND_ACTION_COUNT];
extern SecondKeyBinding second_keys[SECOND_ACTION_COUNT];  // as in use

struct SecondPlayer {
    bool playing;
    int pad;                 // the slot of his pad, -1 on the keys (or not playing)
    int32_t man;             // the right-team index he runs
    float joined_ms;         // now_ms of the frame he joined, for the "JOUEUR 2" message
    float leave_held_since;  // now_ms when his pad's leave button went down; -1 while up
    int left_pad;            // the pad he left by its held quit button, until it is let go; else -1
};
extern SecondPlayer second_player;

const float SECOND_JOINED_MS = 1500;  // how long "JOUEUR 2" shows
const double MAN_SWITCH_MARGIN = 30;  // a team-mate this much nearer the ball takes over from his man

// Once a match frame, before the players: the second player joins (Start on
// a pad other than the first player's, or one of his keys) or leaves (his
// leave key, or the quit button of his pad held QUIT_HOLD_MS, or his pad
// gone), and his man follows the ball.
void update_second_player();
// The pad he left by its held quit button is the first player's again once it is let go.
void forget_left_pad();
// No second player: the start of the run.
void reset_second_player();
// Whether player two runs this player now.
bool runs_second_man(const Player& player);
// His man's step: run by his keys or pad, then the pushes of the user's player.
void move_second_man(Player& player);
// Whether he holds his kick with this player (his man) at the ball.
bool second_player_kicks(const Player& player);
// Whether he holds his shot with this player (his man) at the ball.
bool second_player_shoots(const Player& player);
// His action's key place or pad button held, or for a direction his stick pushed.
bool second_action_held(SecondAction action);
bool second_action_pressed(SecondAction action);
// The right team's man nearest the ball, the keeper left out (the lower index when two are as near).
int32_t nearest_second_man();
// A cyan ring around player two's man; nothing for any other player.
void draw_second_man_mark(const Player& player);
// While two play: the score plate's labels "J1" and "J2", and "JOUEUR 2" for
// a while after he joined.
void draw_second_player_texts();

// Names of key places as the settings file writes them, after the letter a
// QWERTY keyboard shows there ("W", "1", "TAB"); "" for a place without one.
std::string key_place_name(int place);
// A "p2_<action>_key = PLACE" setting: true when key names one of player
// two's actions, with why_not "" when the place was taken up.
bool apply_second_key_setting(const std::string& key, const std::string& value, std::string& why_not);
void reset_second_keys();  // the default places
