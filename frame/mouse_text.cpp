// mouse_text.cpp: the mouse state as one-line texts, for debugging input.
#include "frame/input.h"
#include "frame/utils.h"

// Formats the frame's mouse state as text, with each current coordinate before its previous one;
// the values are those of the last update_mouse, so later events do not show.
std::string MouseState::mouse_status_text() {
    return "x=" + text_utils.int_to_text(x) + " y=" + text_utils.int_to_text(y) +
           " ML=" + text_utils.int_to_text(left_count) + " MR=" + text_utils.int_to_text(right_count);
}

std::string MouseState::mouse_motion_text() {
    return "x(old)=" + text_utils.int_to_text(x) + "(" + text_utils.int_to_text(prev_x) + ")" +
           " y(old)=" + text_utils.int_to_text(y) + "(" + text_utils.int_to_text(prev_y) + ")";
}
