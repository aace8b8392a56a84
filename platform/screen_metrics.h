/// @file
/// screen_metrics.h: the desktop size.
/// (platform: platform/screen_metrics.cpp) One of the services platform/platform.h lists.
#pragma once
/// The desktop size in pixels as the display has it at the call, asked over
/// the display connection (which it opens if need be); 0 x 0 when no display
/// can be reached.
void read_desktop_size(int& width, int& height);
