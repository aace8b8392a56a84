// second_player.cpp: the second player's joining and leaving, his man and
// his run, kick and shot.
#include "match/second_player.h"

#include "frame/gamepads.h"
#include "frame/input.h"
#include "frame/system_state.h"
#include "match/controls.h"
#include "match/movement.h"
#include "match/user_player.h"

SecondPlayer second_player = {false, -1, 5, 0, -1, -1};

namespace {

// His actions on a pad are the first player's of the same name.
const Action PAD_ACTIONS[SECOND_ACTION_COUNT] = {
    ACTION_UP, ACTION_DOWN, ACTION_LEFT, ACTION_RIGHT, ACTION_KICK, ACTION_SHOT, ACTION_NEAREST, ACTION_QUIT,
};

int32_t key_count(SecondAction action) {
    int place = second_keys[action].place;
    return place > 0 && place < 256 ? key_place_counters[place] : 0;
}

// His pad's counter of the action's button; 0 on the keys.
int32_t pad_count(SecondAction action) {
    if (second_player.pad < 0) return 0;
    return pad_button_count(gamepads[second_player.pad], PAD_ACTIONS[action]);
}

// The first player's pad: the connected one of the lowest slot; -1 without any.
int first_players_pad() {
    for (int i = 0; i < pads::PAD_COUNT; ++i)
        if (gamepads[i].connected) return i;
    return -1;
}

void join(int pad) {
    second_player.playing = true;
    second_player.pad = pad;
    second_player.man = nearest_second_man();
    second_player.joined_ms = now_ms;
    second_player.leave_held_since = -1;
}

void try_to_join() {
    int first = first_players_pad();
    for (int i = 0; i < pads::PAD_COUNT; ++i) {
        if (i != first && pad_button_count(gamepads[i], ACTION_CONFIRM) == 1) {
            join(i);
            return;
        }
    }
    for (int a = 0; a < SECOND_ACTION_COUNT; ++a) {
        if (a != SECOND_LEAVE && key_count(SecondAction(a)) == 1) {
            join(-1);
            return;
        }
    }
}

bool wants_to_leave() {
    if (key_count(SECOND_LEAVE) == 1) return true;
    if (second_player.pad < 0) return false;
    if (!gamepads[second_player.pad].connected) return true;
    return held_long_enough(pad_count(SECOND_LEAVE), second_player.leave_held_since);
}

}  // namespace

void reset_second_player() { second_player = SecondPlayer{false, -1, 5, 0, -1, -1}; }

void forget_left_pad() {
    int left = second_player.left_pad;
    if (left >= 0 && pad_button_count(gamepads[left], ACTION_QUIT) == 0) second_player.left_pad = -1;
}

void update_second_player() {
    forget_left_pad();
    if (!second_player.playing) {
        try_to_join();
        return;
    }
    if (wants_to_leave()) {
        // His quit button still held must not go on to quit the program.
        int held = pad_count(SECOND_LEAVE) > 0 ? second_player.pad : -1;
        reset_second_player();
        second_player.left_pad = held;
        return;
    }
    int32_t nearest = nearest_second_man();
    const Player& man = right_team[second_player.man];
    const Player& other = right_team[nearest];
    // A margin, so that two team-mates level with the ball do not take turns.
    if (second_action_pressed(SECOND_NEAREST) ||
        ball_distance(ball, other.x, other.y) + MAN_SWITCH_MARGIN < ball_distance(ball, man.x, man.y))
        second_player.man = nearest;
}

int32_t nearest_second_man() { return nearest_to_ball(right_team, 1); }

bool runs_second_man(const Player& player) {
    return second_player.playing && player.side == 1 && player.index == second_player.man;
}

bool second_action_held(SecondAction action) {
    if (key_count(action) > 0 || pad_count(action) > 0) return true;
    return second_player.pad >= 0 && pad_stick_pushed(gamepads[second_player.pad], PAD_ACTIONS[action]);
}

bool second_action_pressed(SecondAction action) { return key_count(action) == 1 || pad_count(action) == 1; }

void move_second_man(Player& player) {
    run_player(player, second_action_held(SECOND_UP), second_action_held(SECOND_DOWN), second_action_held(SECOND_LEFT),
               second_action_held(SECOND_RIGHT));
}

bool second_player_kicks(const Player& player) { return runs_second_man(player) && second_action_held(SECOND_KICK); }

bool second_player_shoots(const Player& player) { return runs_second_man(player) && second_action_held(SECOND_SHOT); }
