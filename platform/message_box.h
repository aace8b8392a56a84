/// @file
/// message_box.h: a message on standard error and in a small dialog.
/// (platform: platform/message_box.cpp) One of the services platform/platform.h lists.
#pragma once
#include <string>

/// Writes "caption: text" to standard error, then shows the text in a small
/// dialog titled caption with a warning sign and an OK button, until Enter,
/// Escape, a click on OK or its close button; without a display only the
/// standard-error line. The events of other windows wait in the queue.
void show_message_box(const std::string& text, const std::string& caption);
