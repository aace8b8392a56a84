// sprite.cpp: pictures drawn as textured quads in the 2D drawing area.
#include "media/sprite.h"

#include <GL/gl.h>

// Each draw call sets blending from the picture's flag, then sends one quad to the GL at once. The
// upright variants go through draw_textured_quad, which restores the matrix. Blending and the
// bound texture stay as the last call left them.
void set_blending(bool on) {
    if (on) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
}

void Graphics::draw_textured_quad(float x, float y, float w, float h, float z, float angle, uint32_t texture) {
    if (texture != KEEP_TEXTURE) glBindTexture(GL_TEXTURE_2D, texture);
    glPushMatrix();
    // The GL applies the rotation to the corners first, so the quad turns about its own centre;
    // swapped, it would swing round the origin.
    glTranslatef(x, y, z);
    glRotatef(angle, 0, 0, 1);
    // Texture row 0 is the picture's top, so t = 0 goes on the upper edge.
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(-w / 2, -h / 2, 0);
    glTexCoord2f(1, 1);
    glVertex3f(w / 2, -h / 2, 0);
    glTexCoord2f(1, 0);
    glVertex3f(w / 2, h / 2, 0);
    glTexCoord2f(0, 0);
    glVertex3f(-w / 2, h / 2, 0);
    glEnd();
    glPopMatrix();
}

void draw_image(const Image& image, float x, float y, float scale_x, float scale_y, float angle) {
    set_blending(image.blend != 0);
    graphics.draw_textured_quad(x, y, scale_x * float(image.width), scale_y * float(image.height), 0, angle,
                                image.texture);
}

void draw_image_at_corner(const Image& image, float x, float y, float scale_x, float scale_y, float angle) {
    float w = scale_x * float(image.width);
    float h = scale_y * float(image.height);
    set_blending(image.blend != 0);
    // The quad is placed by its centre, hence the half sizes: x = 10 with w = 32 gives 26.
    graphics.draw_textured_quad(x + w / 2, y + h / 2, w, h, 0, angle, image.texture);
}

void draw_image_mirrored(const Image& image, float x, float y, float scale_x, float scale_y) {
    set_blending(image.blend != 0);
    float x2 = x + scale_x * float(image.width);
    float y2 = y + scale_y * float(image.height);
    if (image.texture != KEEP_TEXTURE) glBindTexture(GL_TEXTURE_2D, image.texture);
    // The picture's left column lands on the right edge.
    glBegin(GL_QUADS);
    // With positive scales these corners run clockwise, against draw_textured_quad's
    // counter-clockwise, which matters under face culling.
    glTexCoord2f(0, 1);
    glVertex3f(x2, y, 0);
    glTexCoord2f(1, 1);
    glVertex3f(x, y, 0);
    glTexCoord2f(1, 0);
    glVertex3f(x, y2, 0);
    glTexCoord2f(0, 0);
    glVertex3f(x2, y2, 0);
    glEnd();
}
