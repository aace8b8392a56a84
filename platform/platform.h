/// @file
/// platform.h: every service the framework asks of the machine, in one list.
/// Each service has one header, named after its one source file in platform/
/// (platform/counter_clock.h for counter_clock.cpp); this file includes them
/// all. Nothing above this folder includes X11 or POSIX headers. A header of
/// the framework includes only the services it needs; a program may include
/// this one, or only the services it calls.
///
/// Index of the services, in order (header: service):
///   counter_clock.h       Counter clock
///   keyboard_snapshot.h   Keyboard snapshot
///   gamepad_decoder.h     Gamepads: reports and their decoding
///   gamepad_devices.h     Gamepads: the devices
///   display_connection.h  Display connection
///   screen_metrics.h      Screen metrics
///   x11_window.h          Native GL window
///   gl_functions.h        GL extension functions
///   display_modes.h       Display modes
///   message_box.h         Message box
///   sound_mixer.h         Sound mixer
///   sound_decoder.h       Sound decoding
///   sound_output.h        Sound output
///   os_path.h             Path form
///   directories.h         Directories
///   file_replacement.h    File replacement
///   program_location.h    Program location
///   process_start.h       Process start
///   terminal_text.h       Terminal text
///   console_code_page.h   Console code page
///   window_identity.h     Window identity
///   key_codes.h, pad_codes.h: the key and pad button codes (no source)
///   detail/input_method.h: the X input method of both windows (input_method.cpp,
///   glut_typing.cpp), internal to the library
#pragma once

#include "platform/console_code_page.h"
#include "platform/counter_clock.h"
#include "platform/directories.h"
#include "platform/display_connection.h"
#include "platform/display_modes.h"
#include "platform/file_replacement.h"
#include "platform/gamepad_decoder.h"
#include "platform/gamepad_devices.h"
#include "platform/gl_functions.h"
#include "platform/keyboard_snapshot.h"
#include "platform/message_box.h"
#include "platform/os_path.h"
#include "platform/process_start.h"
#include "platform/program_location.h"
#include "platform/screen_metrics.h"
#include "platform/sound_decoder.h"
#include "platform/sound_mixer.h"
#include "platform/sound_output.h"
#include "platform/terminal_text.h"
#include "platform/window_identity.h"
#include "platform/x11_window.h"
