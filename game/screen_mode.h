// screen_mode.h: how the game fills its window: a fixed 1024 x 768 canvas
// scaled to any window size, F11 for full screen, and a start in it.
#pragma once

// After the window opens: the game draws on the canvas; with the flag it
// goes full screen on its first frame.
void set_up_screen(bool start_full_screen);
// Every frame, before the drawing: F11 switches full screen on and off.
void handle_screen_keys();
