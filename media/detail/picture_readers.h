// picture_readers.h: the readers that judge a picture file's bytes in memory
// without ending the program: each gives what it read, or why not, and the
// loaders (bmp_reader.cpp, image_load.cpp) turn a refusal into a fatal error.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Why a BMP's bytes give no picture, in the order the reader tests them.
enum class BmpFault {
    NONE,
    NO_SIZE,       // width or height 0
    OUT_OF_RANGE,  // negative, or width x 3 x height beyond a signed 32-bit count
    SHORT_HEADER,  // fewer than the 54 header bytes
    CUT_SHORT,     // fewer bytes than the rows the header claims, fillers included
    TOO_LARGE,     // wider or taller than the largest side allowed
    NO_MEMORY,
};

struct BmpPixels {
    BmpFault fault;
    int32_t width, height;  // the header's fields, whatever the fault
    uint8_t* pixels;        // with NONE: malloc'ed width x height x 3 bytes RGB, top row first; the caller frees it
};

// Reads a 24-bit BMP (rows from byte 54 whatever the header says) from its
// bytes; largest_side 0 sets no limit. Nothing is allocated before every
// test on the header and the size has passed.
BmpPixels read_bmp_bytes(const uint8_t* bytes, size_t size, int64_t largest_side);
// The tests of read_bmp_bytes on the header alone, in its order, against a
// file of file_size bytes whose first size bytes are given: pixels stays null.
BmpPixels judge_bmp_header(const uint8_t* bytes, size_t size, uint64_t file_size, int64_t largest_side);
// The bytes of the rows of a width x height BMP, fillers included.
uint64_t bmp_row_bytes(int32_t width, int32_t height);
// The fatal message of a refused BMP read from path.
std::string bmp_fault_message(const std::string& path, const BmpPixels& read, int64_t largest_side);

// The width and height in a PNG or JPEG header, read without decoding; false
// for other bytes and damaged headers.
bool read_header_size(const uint8_t* bytes, size_t size, int64_t& width, int64_t& height);
// Why a JPEG's data cannot give the picture its header claims, decoding it
// quickly at an eighth of its size: "JPEG data cut short" when they end
// before it does (a file missing only its end marker is whole), or libjpeg's
// own words about damaged data. "" for sound data and for bytes that are no
// JPEG (those are the decoder's to judge).
std::string jpeg_data_fault(const uint8_t* bytes, size_t size);
