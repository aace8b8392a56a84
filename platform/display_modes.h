/// @file
/// display_modes.h: the screen's display mode, switched and put back.
/// (platform: platform/display_modes.cpp) One of the services platform/platform.h lists.
#pragma once
/// Switches the screen to a mode of exactly width x height (and colour_bits,
/// the depth or bits per pixel of the screen, when not 0); false when the
/// screen has no such mode or refuses it. The mode the screen had before the
/// first change comes back when the process ends through exit, on TERM, INT,
/// HUP or QUIT (then the signal ends it as it would have: status and core
/// alike), and when the X connection breaks (then Xlib's handler ends it).
[[nodiscard]] bool change_display_mode(void* connection, int width, int height, int colour_bits);
void restore_display_mode();  ///< the mode before the first change; nothing when never changed
