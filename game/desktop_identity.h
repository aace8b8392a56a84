// desktop_identity.h: what ties the game's window to its desktop entry.
#pragma once

// Sets WM_CLASS "glaciball", _NET_WM_PID and _NET_WM_ICON (from the installed
// icons, when they are found) on the open window. A missing or unreadable
// icon leaves the window without one; nothing here ends the program.
void set_desktop_identity();
