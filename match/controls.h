// controls.h: what the player does, read from the keys and the gamepads.
// Each action has a key and a pad button (any connected pad); the left
// stick also runs. load_control_settings, once at start, may rebind them
// from the user's settings file; the rules ask action_held (> 0) or
// action_pressed (== 1) as they would ask a key's counter.
#pragma once
#include <cstdint>
#include <string>

#include "match/match_state.h"

enum Action : int {
    ACTION_UP,  // runs the user's player up; moves the title menu up
    ACTION_DOWN,
    ACTION_LEFT,
    ACTION_RIGHT,
    ACTION_KICK,         // T, south
    ACTION_NEAREST,      // C, west: takes over the left-team player nearest the ball
    ACTION_TITLE,        // Space, east: back to the title
    ACTION_CONFIRM,      // Enter, start: the highlighted title-menu item
    ACTION_QUIT,         // Escape; select held for QUIT_HOLD_MS
    ACTION_MUTE,         // M
    ACTION_FULL_SCREEN,  // F11
    ACTION_SHOT,         // Y, north: the holder shoots the way he runs
    ACTION_KEEP_REPLAY,  // R, right shoulder: writes the last goal's replay to a file
    ACTION_COUNT
};

const int NO_KEY = -1;
const int NO_PAD_BUTTON = -1;
struct ControlBinding {
    const char* name;  // in the settings file: <name>_key and <name>_pad
    int key;           // a code of key_counters (keys::T ...), or NO_KEY
    int pad_button;    // a pads::Button, or NO_PAD_BUTTON
};
extern const ControlBinding DEFAULT_BINDINGS[ACTION_COUNT];
extern ControlBinding control_bindings[ACTION_COUNT];  // as in use

const float QUIT_HOLD_MS = 1000;  // the pad's quit button ends the program when held this long
const float STICK_RUN = 0.5f;     // the left stick runs once pushed this far past its dead zone

// The action's key or pad button held; for the four directions, also the
// left stick of a connected pad pushed that way. While a second player plays
// on a pad of his own, that pad is his alone and these leave it out.
bool action_held(Action action);
// The action's key or pad button went down this frame (its counter is 1).
bool action_pressed(Action action);
// For the four directions: the left stick of a connected pad pushed that way
// since the last call, as a button goes down; the title menu moves once a
// push. Called once a frame for each direction it is asked about.
bool stick_flicked(Action action);
// Once a frame: the quit key pressed, or the quit pad button held long enough.
bool quit_requested();
// The left-team player nearest the ball becomes the user's (the lower index when two are as near).
void select_nearest_player();
// The index of the team's player nearest the ball from first_index on (the lower index when two are as near).
int32_t nearest_to_ball(const Team& team, int32_t first_index);

struct Gamepad;
// One pad's counter of the action's button (0 when it is not connected or the action has no button).
int32_t pad_button_count(const Gamepad& pad, Action action);
// One connected pad's left stick pushed the way of a direction action.
bool pad_stick_pushed(const Gamepad& pad, Action action);
// Whether a button held since since_ms (-1: not yet timed) has been held
// QUIT_HOLD_MS, given its counter now; keeps since_ms up to date.
bool held_long_enough(int32_t count, float& since_ms);

// Names of keys and pad buttons as the settings file writes them ("T",
// "SPACE", "F11"; "south", "dpad_up"); "" for a code without one.
std::string control_key_name(int key);
std::string pad_button_name(int button);
// $XDG_CONFIG_HOME/glaciball/controls.conf (~/.config/glaciball/ by
// default); "" when neither folder is known.
std::string control_settings_path();
// The defaults, then the bindings the file sets, one "<action>_key = KEY"
// or "<action>_pad = button" a line ("none" for no key or no pad button). A missing
// file means the defaults; a file that cannot be read too, with a line on
// standard error, as each damaged entry gets one (the default then stays).
void load_control_settings(const std::string& path);
// One line of the file applied to control_bindings: why it cannot be used, or "".
std::string apply_control_setting(const std::string& line);
