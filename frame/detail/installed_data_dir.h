// installed_data_dir.h: the room in the frame library that an install fills
// with the data folder of its own prefix (framework_data.cpp keeps it,
// cmake/stamp_data_dir.cpp writes it into the installed library).
#pragma once

// The room's first bytes, which the install step looks for; the path follows
// them, padded with zero bytes to the end of the room.
#define GLACIBALL_INSTALLED_DATA_DIR_MARKER "GLACIBALL_INSTALLED_DATA_DIR="
const int INSTALLED_DATA_DIR_ROOM = 4096;  // bytes, marker and closing zero byte included
const int INSTALLED_DATA_DIR_MARKER_SIZE = int(sizeof GLACIBALL_INSTALLED_DATA_DIR_MARKER) - 1;
