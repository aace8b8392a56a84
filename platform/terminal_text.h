/// @file
/// terminal_text.h: messages on standard error in the terminal's encoding.
/// (platform: platform/terminal_text.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstdint>
#include <string>

/// Every message the framework writes to standard error goes through here:
/// its texts are Windows Latin-1 bytes, which a UTF-8 terminal cannot show.
/// True when the terminal's codeset is UTF-8: the locale the program has set
/// for LC_CTYPE, else the one the environment names (LC_ALL, LC_CTYPE, LANG),
/// read without setting it.
bool terminal_takes_utf8();
/// The text as the terminal can show it: on a UTF-8 terminal, what is valid
/// UTF-8 as it is and every other byte re-encoded from Windows Latin-1; on any
/// other, the bytes as they are. Control characters (C0 but line feed and tab,
/// DEL, C1), which could drive the terminal, come out as text: the escape
/// character as "\x1b".
std::string text_for_terminal(const std::string& text);
/// text_for_terminal of the text and a newline on standard error, flushed.
void write_error_line(const std::string& text);
/// Appends the UTF-8 form of a code point (U+0000-U+10FFFF; a surrogate gets
/// the three bytes of its value, which UTF-8 readers take as invalid).
void append_utf8(std::string& out, uint32_t code);
