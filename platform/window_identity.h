/// @file
/// window_identity.h: the GLUT window's name and icons for the desktop.
/// (platform: platform/window_identity.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstdint>
#include <vector>

/// A picture for the window manager: width x height pixels, top row first,
/// each 0xAARRGGBB.
struct WindowIcon {
    int width, height;
    std::vector<uint32_t> argb;
};
/// Names the current GLUT window to the desktop: WM_CLASS (instance and class
/// both `name`), _NET_WM_PID with WM_CLIENT_MACHINE, and _NET_WM_ICON holding
/// every icon given (none set when the list is empty). False when no GL window
/// on an X display is current.
bool set_window_identity(const char* name, const std::vector<WindowIcon>& icons);
