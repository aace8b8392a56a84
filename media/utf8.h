/// @file
/// utf8.h: UTF-8 read one code point at a time, invalid bytes included, and
/// Latin-1 text turned into UTF-8 for the calls that take it.
#pragma once
#include <cstdint>
#include <string>

/// What an invalid sequence reads as.
const uint32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// The code point starting at p (p < end), moving p past it. A byte that does
/// not start a well-formed sequence (a stray continuation byte, a lead byte
/// 0xC0, 0xC1 or 0xF5-0xFF, an over-long form, a surrogate, a value above
/// U+10FFFF) or a sequence cut short reads as one REPLACEMENT_CHARACTER for
/// the longest start of a well-formed sequence there (at least one byte).
uint32_t next_code_point(const char*& p, const char* end);
/// Each byte of Latin-1 text as the UTF-8 form of the code point of its value.
std::string latin1_to_utf8(const std::string& latin1);
