// stream_texture.cpp: a texture that follows a frame counter.
#include "gfxkit/stream_texture.h"

#include <GL/gl.h>

void StreamTexture::bind() {
    // The texture bound before stays bound.
    if (frame == -1) return;
    if (!created) {
        created = true;
        GLuint name = 0;
        glGenTextures(1, &name);
        texture = name;
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // Only level 0 is uploaded, so the minifying filter must be one that needs no mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, STREAM_TEXTURE_SIZE, STREAM_TEXTURE_SIZE, 0, GL_RGB, GL_UNSIGNED_BYTE,
                     pixels);
        uploaded_frame = frame;
    } else {
        glBindTexture(GL_TEXTURE_2D, texture);
        if (frame == uploaded_frame) return;  // the pixels are up already
        // Reuses the storage made on first use. Frames are compared for equality, so a jump from 5
        // to 8 uploads once, and a lower number uploads too.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, STREAM_TEXTURE_SIZE, STREAM_TEXTURE_SIZE, GL_RGB, GL_UNSIGNED_BYTE,
                        pixels);
        uploaded_frame = frame;
    }
}
