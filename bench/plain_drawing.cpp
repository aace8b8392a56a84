// plain_drawing.cpp: the peers' pictures through SDL_image, glyphs through
// FreeType into display lists, quads by glBegin.
#include "bench/plain_drawing.h"

#include <GL/freeglut.h>
#include <GL/glu.h>
#include <SDL/SDL_image.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Ends the program with status 1, so the loaders need no failure value and their callers no check.
[[noreturn]] void cannot_load(const char* path) {
    std::fprintf(stderr, "cannot load %s\n", path);
    std::exit(1);
}

// Compiles list font.lists + code: the glyph's quad from a texture of its
// own, then the pen moved by the advance.
void make_glyph(PlainFont& font, FT_GlyphSlot g, int code, std::vector<uint8_t>& texels) {
    int w = int(g->bitmap.width), h = int(g->bitmap.rows);
    // Smallest powers of two that hold the bitmap: 20 x 33 becomes 32 x 64, and an empty glyph
    // such as a space gets 1 x 1.
    int tw = 1, th = 1;
    while (tw < w) tw *= 2;
    while (th < h) th *= 2;
    // The buffer is reused from glyph to glyph. Filling it with zeros clears the last glyph and
    // leaves the padding transparent.
    texels.assign(size_t(tw) * size_t(th) * 2, 0);
    // Coverage goes into both luminance and alpha. Source rows are pitch bytes apart, which may
    // differ from the width.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            texels[2 * size_t(i + tw * j)] = texels[2 * size_t(i + tw * j) + 1] =
                g->bitmap.buffer[i + g->bitmap.pitch * j];
    // The texture is uploaded before glNewList, because commands issued while a list compiles are
    // stored in it instead of run.
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tw, th, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, texels.data());
    // The part of the texture the glyph fills: 20 texels of 32 give s = 0.625.
    float s = float(w) / float(tw), t = float(h) / float(th);
    // FreeType gives advances in 64ths of a pixel, so 1300 becomes 20 whole pixels.
    font.advances[code] = float(g->advance.x >> 6);
    glNewList(font.lists + GLuint(code), GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPushMatrix();
    // bitmap_top is the height of the top row above the baseline: a glyph with top 20 and 28 rows
    // starts 8 below it.
    glTranslatef(float(g->bitmap_left), float(g->bitmap_top - h), 0);
    glBegin(GL_QUADS);
    // Bitmap rows run from the top down, so t = 0 belongs to the upper edge of the quad.
    glTexCoord2f(0, 0);
    glVertex2f(0, float(h));
    glTexCoord2f(0, t);
    glVertex2f(0, 0);
    glTexCoord2f(s, t);
    glVertex2f(float(w), 0);
    glTexCoord2f(s, 0);
    glVertex2f(float(w), float(h));
    glEnd();
    // The pop undoes the bearing offset. The advance comes after it and stays in the matrix, which
    // is how the next list called finds its pen position.
    glPopMatrix();
    glTranslatef(font.advances[code], 0, 0);
    glEndList();
}

// GLUT's display callback takes no argument, so the caller's draw function is kept here. It must
// be set before the main loop starts.
void (*draw_frame)();

void display() {
    draw_frame();
    glutSwapBuffers();
    glutPostRedisplay();
}

}  // namespace

void run_plain_window(int argc, char** argv, const char* title, void (*load)(), void (*draw)()) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(1024, 768);
    glutCreateWindow(title);
    // Loading waits for glutCreateWindow, which makes the GL context that textures and lists need.
    load();
    draw_frame = draw;
    glutDisplayFunc(display);
    glutReshapeFunc(place_plain_area);
    glutMainLoop();
}

PlainPicture load_plain_picture(const char* path, bool keyed) {
    SDL_Surface* loaded = IMG_Load(path);
    if (loaded == nullptr) cannot_load(path);
    SDL_PixelFormat rgba{};
    // With red in the lowest byte, a little-endian machine stores the bytes as R, G, B, A, the
    // order glTexImage2D is told to read below.
    rgba.BitsPerPixel = 32;
    rgba.BytesPerPixel = 4;
    rgba.Rmask = 0x000000FF;
    rgba.Gmask = 0x0000FF00;
    rgba.Bmask = 0x00FF0000;
    rgba.Amask = 0xFF000000;
    SDL_Surface* surface = SDL_ConvertSurface(loaded, &rgba, SDL_SWSURFACE);
    SDL_FreeSurface(loaded);
    if (surface == nullptr) cannot_load(path);
    // Only a keyed picture needs its alpha set: the others are drawn without blending.
    uint8_t* p = static_cast<uint8_t*>(surface->pixels);
    // Walks the surface as one run of pixels, counting on rows of exactly 4 bytes a pixel. Pure
    // black alone becomes transparent: (1, 0, 0) stays opaque.
    for (int i = 0; keyed && i < surface->w * surface->h; ++i, p += 4)
        p[3] = (p[0] == 0 && p[1] == 0 && p[2] == 0) ? 0 : 255;
    PlainPicture picture{0, surface->w, surface->h};
    glGenTextures(1, &picture.texture);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // The row length is counted in pixels, hence the division by 4. It goes back to 0 afterwards
    // so that later uploads use their own width.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    SDL_FreeSurface(surface);
    return picture;
}

PlainFont load_plain_font(const char* path, int size, int first, int last) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path, 0, &face) != 0) cannot_load(path);
    // Sizes are in 64ths of a point: 40 points are passed as 2560 and make 40 * 96 / 72 = 53.3
    // pixels.
    FT_Set_Char_Size(face, size * 64, size * 64, 96, 96);
    // Reserves lists from code 0, so a character code is its own offset from the base. Codes below
    // first keep an empty list and an advance of 0.
    PlainFont font{glGenLists(last + 1), size, {}};
    std::vector<uint8_t> texels;
    // Glyph rows are packed at 2 bytes a texel, so a row one texel wide would be misread at the
    // default alignment of 4, put back after the loop.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int code = first; code <= last; ++code) {
        // The face has one glyph slot that the next load overwrites, so the list is made before
        // going on.
        if (FT_Load_Char(face, FT_ULong(code), FT_LOAD_RENDER) != 0) cannot_load(path);
        make_glyph(font, face->glyph, code, texels);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return font;
}

void place_plain_area(int w, int h) {
    // The smaller ratio fits both sides: a 1920 x 1080 window gives 1.40625, a 1440 x 1080
    // viewport and bars of 240 left and right.
    double scale = std::fmin(w / 1024.0, h / 768.0);
    int shown_w = int(std::lround(1024 * scale)), shown_h = int(std::lround(768 * scale));
    glViewport((w - shown_w) / 2, (h - shown_h) / 2, shown_w, shown_h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, 1024, 0, 768);
}

void draw_plain_picture(const PlainPicture& picture, float x, float y, float scale) {
    float w = scale * float(picture.width), h = scale * float(picture.height);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glBegin(GL_QUADS);
    // Surfaces store their top row first, so the lower corners take t = 1.
    glTexCoord2f(0, 1);
    glVertex2f(x, y);
    glTexCoord2f(1, 1);
    glVertex2f(x + w, y);
    glTexCoord2f(1, 0);
    glVertex2f(x + w, y + h);
    glTexCoord2f(0, 0);
    glVertex2f(x, y + h);
    glEnd();
}

void draw_plain_text(const PlainFont& font, float x, float y, const char* text, float scale) {
    // Saves the enable flags alone: the blend and alpha functions, the list base and the last
    // glyph's texture binding stay changed for the caller.
    glPushAttrib(GL_ENABLE_BIT);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glPushMatrix();
    glTranslatef(x, y, 0);
    // Scaling ahead of the lists shrinks or grows the advances along with the glyphs.
    glScalef(scale, scale, 1);
    glListBase(font.lists);
    glCallLists(GLsizei(std::strlen(text)), GL_UNSIGNED_BYTE, text);
    glPopMatrix();
    glPopAttrib();
}

float plain_text_width(const PlainFont& font, const char* text, float scale) {
    float sum = 0;
    // The cast matters where char is signed: byte 0xE9 would index -23 instead of 233.
    for (const char* c = text; *c != '\0'; ++c) sum += font.advances[static_cast<unsigned char>(*c)];
    return scale * sum;
}
