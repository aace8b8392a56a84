/// @file
/// pad_codes.h: the buttons of a gamepad, named by their place on the pad as
/// the kernel's gamepad codes name them (south is the lower button of the
/// right-hand diamond, whatever letter it carries). Game code indexes the
/// counters of frame/gamepads.h with them: gamepads[0].counters[pads::SOUTH] == 1
/// in the frame it went down. The names live in the namespace pads so that
/// they clash with nothing of Linux's input headers (BTN_*, ABS_*).
#pragma once

namespace pads {

const int PAD_COUNT = 4;  ///< pads read at once

enum Button : int {
    SOUTH,           ///< BTN_SOUTH (A on most pads)
    EAST,            ///< BTN_EAST (B)
    WEST,            ///< BTN_WEST (X)
    NORTH,           ///< BTN_NORTH (Y)
    LEFT_SHOULDER,   ///< BTN_TL
    RIGHT_SHOULDER,  ///< BTN_TR
    LEFT_TRIGGER,    ///< BTN_TL2, on pads whose triggers are also buttons
    RIGHT_TRIGGER,   ///< BTN_TR2
    SELECT,          ///< BTN_SELECT (back, share)
    START,           ///< BTN_START (options)
    MODE,            ///< BTN_MODE, the centre button
    LEFT_STICK,      ///< BTN_THUMBL, the left stick pressed in
    RIGHT_STICK,     ///< BTN_THUMBR
    DPAD_UP,         ///< the d-pad: ABS_HAT0Y or BTN_DPAD_UP, whichever the pad reports
    DPAD_DOWN,
    DPAD_LEFT,  ///< ABS_HAT0X or BTN_DPAD_LEFT
    DPAD_RIGHT,
    BUTTON_COUNT
};

}  // namespace pads
