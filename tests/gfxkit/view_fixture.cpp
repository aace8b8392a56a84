// view_fixture.cpp: the orthographic view and textures of the drawing tests.
#include "tests/gfxkit/view_fixture.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "frame/window.h"

namespace {

// After every test the window gets back the view and state it opened with,
// so that no test depends on what the one before it drew.
struct WindowStateReset : testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        // GL calls need a current context, and a test that opened no window has none to reset.
        if (glutGetWindow() == 0) return;
        on_reshape(1024, 768);
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glEnable(GL_TEXTURE_2D);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_ALPHA_TEST);
        glDepthMask(GL_TRUE);
        glDepthFunc(GL_LESS);
        glShadeModel(GL_SMOOTH);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
};

// The lambda runs during static initialisation, so the listener is in place before the tests
// start; the listener list takes ownership of it.
const bool reset_registered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new WindowStateReset);
    return true;
}();

}  // namespace

void ortho_view(float half) {
    open_test_window();
    glViewport(0, 0, VIEW_PIXELS, VIEW_PIXELS);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // With near at -half and far at half, a point with larger z is nearer the viewer and wins
    // under GL_LESS.
    glOrtho(-half, half, -half, half, -half, half);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_TEXTURE_2D);
    // Replacing rather than modulating keeps the current colour out of what colour_at reads back.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
}

Rgba colour_at(float half, float x, float y) {
    // With half = 10, x = 0 gives 10 / 20 * 400 = pixel 200; x = half gives 400, one past the last
    // column, so x and y must stay below half.
    int px = int((x + half) / (2 * half) * VIEW_PIXELS);
    int py = int((y + half) / (2 * half) * VIEW_PIXELS);
    return read_pixel(px, py);
}

uint32_t picture_texture(int width, int height, const uint8_t* pixels, bool with_alpha) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are tightly packed: two RGB pixels take 6 bytes, which the default alignment of 4 would
    // read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, with_alpha ? GL_RGBA8 : GL_RGB8, width, height, 0, with_alpha ? GL_RGBA : GL_RGB,
                 GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter needs mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    // The texture stays bound, and deleting it is left to the caller.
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
