/// @file
/// stream_texture.h: a 256 x 256 RGB texture fed by a producer that rewrites
/// `pixels` and raises `frame` once per new picture. Call bind() wherever the
/// texture is drawn: it uploads only when `frame` has changed since the last upload.
#pragma once
#include <cstdint>

const int32_t STREAM_TEXTURE_SIZE = 256;            ///< pixels on a side of the texture
const int32_t STREAM_BUFFER_BYTES = 983040;         ///< room for the producer; rows packed, 3 bytes a pixel
const int32_t STREAM_UPLOAD_BYTES = 256 * 256 * 3;  ///< the part that is uploaded: the first 256 rows of 256

/// Nearly 1 MB: keep one in static storage or on the heap, not on the stack.
struct StreamTexture {
    uint8_t pixels[STREAM_BUFFER_BYTES];  ///< RGB, 256 pixels a row from the first byte
    int32_t frame = -1;                   ///< number of the picture in pixels; -1 for none yet
    int32_t uploaded_frame = -1;          ///< the frame last sent to the texture
    bool created = false;                 ///< the GL texture exists
    uint32_t texture = 0;                 ///< its GL name

    /// Nothing while frame is -1; otherwise binds the texture to GL_TEXTURE_2D,
    /// creating it on first use and uploading a frame it has not seen yet.
    void bind();
};
