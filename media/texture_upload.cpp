// texture_upload.cpp: texture creation, uploads of tightly packed rows, and
// the size and upload checks of pictures.
#include "media/detail/texture_upload.h"

#include <GL/gl.h>

#include <cstdlib>

#include "frame/utils.h"

namespace {

// More than a context can hold pending: enough to clear any earlier errors.
const int MAX_PENDING_ERRORS = 16;

}  // namespace

uint32_t make_nearest_texture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    return texture;
}

bool upload_packed_rows(int internal_format, int width, int height, unsigned format, const void* pixels) {
    for (int i = 0; i < MAX_PENDING_ERRORS && glGetError() != GL_NO_ERROR; ++i) {
    }
    // The default alignment of 4 would read odd-width rows past their end.
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, internal_format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    bool accepted = glGetError() == GL_NO_ERROR;
    glPopClientAttrib();
    return accepted;
}

int64_t largest_texture_side() {
    // Without a current context the query leaves the value at 0.
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest > 0 ? largest : 0;
}

std::string too_large_message(const std::string& path, int64_t width, int64_t height, int64_t largest) {
    return path + ": picture " + std::to_string(width) + " x " + std::to_string(height) +
           " is larger than the largest texture (" + std::to_string(largest) + ")";
}

void check_texture_size(const std::string& path, int64_t width, int64_t height) {
    int64_t largest = largest_texture_side();
    if (largest == 0 || (width <= largest && height <= largest)) return;
    fatal_error(too_large_message(path, width, height, largest));
}

uint32_t picture_texture(const std::string& path, const PictureRows& picture) {
    uint32_t texture = make_nearest_texture();
    if (!upload_packed_rows(picture.internal_format, picture.width, picture.height, picture.format, picture.pixels))
        fatal_error(path + ": picture cannot be made a texture");
    return texture;
}

uint8_t* picture_buffer(const std::string& path, size_t bytes, PictureRows& picture) {
    uint8_t* buffer = static_cast<uint8_t*>(std::malloc(bytes > 0 ? bytes : 1));
    if (buffer == nullptr) fatal_error(path + ": not enough memory for the picture");
    picture.owner.reset(buffer, std::free);
    picture.pixels = buffer;
    return buffer;
}
