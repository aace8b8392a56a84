// controls.cpp: the actions read from the key counters and the gamepads.
#include "match/controls.h"

#include <algorithm>

#include "frame/gamepads.h"
#include "frame/input.h"
#include "frame/system_state.h"
#include "match/match_state.h"
#include "match/movement.h"
#include "match/second_player.h"

// Answers whether an action is held or has just been pressed, by looking up its binding and
// reading the key and pad counters, where 1 means the first frame down. The first player's
// questions skip the second player's pads through first_players, while the functions that take a
// Gamepad leave that choice to their caller. Quit timing and stick flicks keep state between
// calls, so they depend on being asked every frame. Both binding tables are indexed by Action and
// must follow its order.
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
// Usable before any settings are loaded. An entry left out would be zeroed, giving a null name and
// pad button 0 instead of NO_PAD_BUTTON.
ControlBinding control_bindings[ACTION_COUNT] = {
    DEFAULT_BINDINGS[0],  DEFAULT_BINDINGS[1],  DEFAULT_BINDINGS[2],  DEFAULT_BINDINGS[3], DEFAULT_BINDINGS[4],
    DEFAULT_BINDINGS[5],  DEFAULT_BINDINGS[6],  DEFAULT_BINDINGS[7],  DEFAULT_BINDINGS[8], DEFAULT_BINDINGS[9],
    DEFAULT_BINDINGS[10], DEFAULT_BINDINGS[11], DEFAULT_BINDINGS[12],
};

namespace {

float quit_held_since = -1;  // now_ms when the quit button went down; -1 while up

// Every pad but the second player's, and the one he has just left by its held quit button.
bool first_players(int pad) { return pad != second_player.pad && pad != second_player.left_pad; }

// The counter of the action's key; 0 for an action without a key.
int32_t key_count(Action action) {
    // The range test keeps NO_KEY (-1) from indexing key_counters.
    int key = control_bindings[action].key;
    return key >= 0 && key < 256 ? key_counters[key] : 0;
}

// The highest counter of the action's pad button over the first player's pads.
int32_t pad_count(Action action) {
    // The highest count, so a second pad pressed while another is at 30 does not bring back a 1
    // and restart the quit timer.
    int32_t most = 0;
    for (int i = 0; i < pads::PAD_COUNT; ++i)
        if (first_players(i)) most = std::max(most, pad_button_count(gamepads[i], action));
    return most;
}

bool stick_pushed(Action action) {
    for (int i = 0; i < pads::PAD_COUNT; ++i)
        if (first_players(i) && pad_stick_pushed(gamepads[i], action)) return true;
    return false;
}

// Each pad's stick as the last stick_flicked call for each direction found it.
bool stick_was_toward[pads::PAD_COUNT][ACTION_RIGHT + 1];

}  // namespace

int32_t pad_button_count(const Gamepad& pad, Action action) {
    int button = control_bindings[action].pad_button;
    if (!pad.connected || button < 0 || button >= pads::BUTTON_COUNT) return 0;
    return pad.counters[button];
}

bool pad_stick_pushed(const Gamepad& pad, Action action) {
    if (!pad.connected) return false;
    return (action == ACTION_UP && pad.left_y > STICK_RUN) || (action == ACTION_DOWN && pad.left_y < -STICK_RUN) ||
           (action == ACTION_LEFT && pad.left_x < -STICK_RUN) || (action == ACTION_RIGHT && pad.left_x > STICK_RUN);
}

bool held_long_enough(int32_t count, float& since_ms) {
    if (count == 0) {
        since_ms = -1;
        return false;
    }
    // Timing starts at the first frame down, or at the first call that finds the button already
    // down. Pressed at 5000 ms, it returns true from 6000 ms until release.
    if (since_ms < 0 || count == 1) since_ms = now_ms;
    return now_ms - since_ms >= QUIT_HOLD_MS;
}

bool action_held(Action action) { return key_count(action) > 0 || pad_count(action) > 0 || stick_pushed(action); }

bool action_pressed(Action action) {
    if (key_count(action) == 1) return true;
    // Each pad is tested alone, since pad_count's maximum would hide a new press behind a longer
    // hold.
    for (int i = 0; i < pads::PAD_COUNT; ++i)
        if (first_players(i) && pad_button_count(gamepads[i], action) == 1) return true;
    return false;
}

bool stick_flicked(Action action) {
    if (action > ACTION_RIGHT) return false;
    bool flicked = false;
    // No early exit: each pad's state must be stored, or a stick still held would count as a new
    // flick on the next call.
    for (int i = 0; i < pads::PAD_COUNT; ++i) {
        bool toward = pad_stick_pushed(gamepads[i], action);
        // The second player's pads are recorded but not reported, so a stick held while its pad
        // changes hands is no flick.
        flicked = flicked || (toward && !stick_was_toward[i][action] && first_players(i));
        stick_was_toward[i][action] = toward;
    }
    return flicked;
}

bool quit_requested() {
    forget_left_pad();
    if (key_count(ACTION_QUIT) == 1) return true;
    // The pad alone is timed here; the key has already quit on its first frame.
    return held_long_enough(pad_count(ACTION_QUIT), quit_held_since);
}

int32_t nearest_to_ball(const Team& team, int32_t first_index) {
    int32_t best = first_index;
    // first_index must be below TEAM_SIZE, as it is read unchecked; passing 1 leaves player 0 out.
    double nearest = ball_distance(ball, team[first_index].x, team[first_index].y);
    for (int32_t i = first_index + 1; i < TEAM_SIZE; ++i) {
        double d = ball_distance(ball, team[i].x, team[i].y);
        // Strict, so distances 90, 40, 40 keep index 1.
        if (d < nearest) {
            nearest = d;
            best = i;
        }
    }
    return best;
}

void select_nearest_player() { selected_player = nearest_to_ball(left_team, 0); }
