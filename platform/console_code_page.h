/// @file
/// console_code_page.h: the console's DOS code page for the accented Latin-1 letters.
/// (platform: platform/console_code_page.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstdint>

/// The console's DOS code page (437/850) for the accented Latin-1 letters;
/// every other byte is the same in both.
uint8_t latin1_to_console(uint8_t byte);
uint8_t console_to_latin1(uint8_t byte);
