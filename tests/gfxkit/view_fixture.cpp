// view_fixture.cpp: the orthographic view and textures of the drawing tests.
#include "tests/gfxkit/view_fixture.h"

#include <GL/gl.h>

void ortho_view(float half) {
    open_test_window();
    glViewport(0, 0, VIEW_PIXELS, VIEW_PIXELS);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-half, half, -half, half, -half, half);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
}

Rgba colour_at(float half, float x, float y) {
    int px = int((x + half) / (2 * half) * VIEW_PIXELS);
    int py = int((y + half) / (2 * half) * VIEW_PIXELS);
    return read_pixel(px, py);
}

uint32_t picture_texture(int width, int height, const uint8_t* pixels, bool with_alpha) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, with_alpha ? GL_RGBA8 : GL_RGB8, width, height, 0, with_alpha ? GL_RGBA : GL_RGB,
                 GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return name;
}

uint32_t solid_texture(uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t pixels[4][3] = {{r, g, b}, {r, g, b}, {r, g, b}, {r, g, b}};
    return picture_texture(2, 2, &pixels[0][0]);
}

uint32_t bound_texture() {
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    return uint32_t(name);
}
