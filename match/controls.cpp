// controls.cpp: the actions read from the key counters and the gamepads.
#include "match/controls.h"

#include "frame/gamepads.h"
#include "frame/input.h"
#include "frame/system_state.h"
#include "match/match_state.h"
#include "match/movement.h"

const ControlBinding DEFAULT_BINDINGS[ACTION_COUNT] = {
    {"up", keys::UP, pads::DPAD_UP},
    {"down", keys::DOWN, pads::DPAD_DOWN},
    {"left", keys::LEFT, pads::DPAD_LEFT},
    {"right", keys::RIGHT, pads::DPAD_RIGHT},
    {"kick", keys::T, pads::SOUTH},
    {"nearest", keys::C, pads::WEST},
    {"title", keys::SPACE, pads::EAST},
    {"confirm", keys::ENTER, pads::START},
    {"quit", keys::ESCAPE, pads::SELECT},
    {"mute", keys::M, NO_PAD_BUTTON},
    {"full_screen", keys::F11, NO_PAD_BUTTON},
    {"shot", keys::Y, pads::NORTH},
    {"keep_replay", keys::R, pads::RIGHT_SHOULDER},
};
ControlBinding control_bindings[ACTION_COUNT] = {
    DEFAULT_BINDINGS[0],  DEFAULT_BINDINGS[1],  DEFAULT_BINDINGS[2],  DEFAULT_BINDINGS[3], DEFAULT_BINDINGS[4],
    DEFAULT_BINDINGS[5],  DEFAULT_BINDINGS[6],  DEFAULT_BINDINGS[7],  DEFAULT_BINDINGS[8], DEFAULT_BINDINGS[9],
    DEFAULT_BINDINGS[10], DEFAULT_BINDINGS[11], DEFAULT_BINDINGS[12],
};

namespace {

float quit_held_since = -1;  // now_ms when the quit button went down; -1 while up

// The counter of the action's key; 0 for an action without a key.
int32_t key_count(Action action) {
    int key = control_bindings[action].key;
    return key >= 0 && key < 256 ? key_counters[key] : 0;
}

// The highest counter of the action's pad button over the connected pads.
int32_t pad_count(Action action) {
    int button = control_bindings[action].pad_button;
    if (button < 0 || button >= pads::BUTTON_COUNT) return 0;
    int32_t most = 0;
    for (const Gamepad& pad : gamepads)
        if (pad.connected && pad.counters[button] > most) most = pad.counters[button];
    return most;
}

// The pad's left stick pushed past STICK_RUN the way of a direction action.
bool stick_toward(const Gamepad& pad, Action action) {
    if (!pad.connected) return false;
    return (action == ACTION_UP && pad.left_y > STICK_RUN) || (action == ACTION_DOWN && pad.left_y < -STICK_RUN) ||
           (action == ACTION_LEFT && pad.left_x < -STICK_RUN) || (action == ACTION_RIGHT && pad.left_x > STICK_RUN);
}

bool stick_pushed(Action action) {
    for (const Gamepad& pad : gamepads)
        if (stick_toward(pad, action)) return true;
    return false;
}

// Each pad's stick as the last stick_flicked call for each direction found it.
bool stick_was_toward[pads::PAD_COUNT][ACTION_RIGHT + 1];

}  // namespace

bool action_held(Action action) { return key_count(action) > 0 || pad_count(action) > 0 || stick_pushed(action); }

bool action_pressed(Action action) {
    if (key_count(action) == 1) return true;
    int button = control_bindings[action].pad_button;
    if (button < 0 || button >= pads::BUTTON_COUNT) return false;
    for (const Gamepad& pad : gamepads)
        if (pad.connected && pad.counters[button] == 1) return true;
    return false;
}

bool stick_flicked(Action action) {
    if (action > ACTION_RIGHT) return false;
    bool flicked = false;
    for (int i = 0; i < pads::PAD_COUNT; ++i) {
        bool toward = stick_toward(gamepads[i], action);
        flicked = flicked || (toward && !stick_was_toward[i][action]);
        stick_was_toward[i][action] = toward;
    }
    return flicked;
}

bool quit_requested() {
    if (key_count(ACTION_QUIT) == 1) return true;
    if (pad_count(ACTION_QUIT) == 0) {
        quit_held_since = -1;
        return false;
    }
    if (quit_held_since < 0 || pad_count(ACTION_QUIT) == 1) quit_held_since = now_ms;
    return now_ms - quit_held_since >= QUIT_HOLD_MS;
}

void select_nearest_player() {
    int32_t best = 0;
    double nearest = ball_distance(ball, left_team[0].x, left_team[0].y);
    for (int32_t i = 1; i < TEAM_SIZE; ++i) {
        double d = ball_distance(ball, left_team[i].x, left_team[i].y);
        if (d < nearest) {
            nearest = d;
            best = i;
        }
    }
    selected_player = best;
}
