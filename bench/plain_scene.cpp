// plain_scene.cpp: the hand-written match scene: pictures through SDL_image,
// glyphs through FreeType into display lists, quads by glBegin.
#include "bench/plain_scene.h"

#include <GL/freeglut.h>
#include <SDL/SDL_image.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Picture {
    GLuint texture;
    int width, height;
};

// Every file once; players that share a file share its texture.
enum { PITCH, BALL, PA1, PA2, PA3, PA4, PT1, PT2, PT3, PT4, PICTURE_COUNT };
const char* PICTURE_FILES[PICTURE_COUNT] = {
    "Images/Terrain.jpg", "Images/Ballon.bmp", "Images/PA1.bmp", "Images/PA2.bmp", "Images/PA3.bmp",
    "Images/PA4.bmp",     "Images/PT1.bmp",    "Images/PT2.bmp", "Images/PT3.bmp", "Images/PT4.bmp",
};
Picture pictures[PICTURE_COUNT];

struct Placed {
    int picture;
    float x, y;
};
const Placed PLAYERS[12] = {
    {PA1, 60, 384},  {PA2, 250, 250}, {PA2, 250, 518}, {PA3, 400, 200}, {PA3, 400, 568}, {PA4, 480, 384},
    {PT1, 964, 384}, {PT2, 774, 250}, {PT2, 774, 518}, {PT3, 624, 200}, {PT3, 624, 568}, {PT4, 544, 384},
};

GLuint glyph_lists;
float glyph_advance[128];

Picture load_picture(const char* path, bool keyed) {
    SDL_Surface* loaded = IMG_Load(path);
    if (loaded == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", path);
        std::exit(1);
    }
    SDL_PixelFormat rgba{};
    rgba.BitsPerPixel = 32;
    rgba.BytesPerPixel = 4;
    rgba.Rmask = 0x000000FF;
    rgba.Gmask = 0x0000FF00;
    rgba.Bmask = 0x00FF0000;
    rgba.Amask = 0xFF000000;
    SDL_Surface* surface = SDL_ConvertSurface(loaded, &rgba, SDL_SWSURFACE);
    SDL_FreeSurface(loaded);
    uint8_t* p = static_cast<uint8_t*>(surface->pixels);
    for (int i = 0; i < surface->w * surface->h; ++i, p += 4)
        p[3] = (keyed && p[0] == 0 && p[1] == 0 && p[2] == 0) ? 0 : 255;
    Picture picture{0, surface->w, surface->h};
    glGenTextures(1, &picture.texture);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, surface->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, surface->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    SDL_FreeSurface(surface);
    return picture;
}

// ASCII 32-127 at 40 points: one texture and one display list a glyph.
void load_font(const char* path) {
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path, 0, &face) != 0) {
        std::fprintf(stderr, "cannot load %s\n", path);
        std::exit(1);
    }
    FT_Set_Char_Size(face, 40 * 64, 40 * 64, 96, 96);
    glyph_lists = glGenLists(128);
    std::vector<uint8_t> texels;
    for (int c = 32; c < 128; ++c) {
        FT_Load_Char(face, FT_ULong(c), FT_LOAD_RENDER);
        FT_GlyphSlot g = face->glyph;
        int w = int(g->bitmap.width), h = int(g->bitmap.rows);
        int tw = 1, th = 1;
        while (tw < w) tw *= 2;
        while (th < h) th *= 2;
        texels.assign(size_t(tw) * size_t(th) * 2, 0);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                texels[2 * size_t(i + tw * j)] = texels[2 * size_t(i + tw * j) + 1] =
                    g->bitmap.buffer[i + g->bitmap.pitch * j];
        GLuint texture;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, tw, th, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, texels.data());
        float s = float(w) / float(tw), t = float(h) / float(th);
        glyph_advance[c] = float(g->advance.x >> 6);
        glNewList(glyph_lists + GLuint(c), GL_COMPILE);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPushMatrix();
        glTranslatef(float(g->bitmap_left), float(g->bitmap_top - h), 0);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex2f(0, float(h));
        glTexCoord2f(0, t);
        glVertex2f(0, 0);
        glTexCoord2f(s, t);
        glVertex2f(float(w), 0);
        glTexCoord2f(s, 0);
        glVertex2f(float(w), float(h));
        glEnd();
        glPopMatrix();
        glTranslatef(glyph_advance[c], 0, 0);
        glEndList();
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
}

void draw_picture(const Picture& picture, float x, float y) {
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex2f(x, y);
    glTexCoord2f(1, 1);
    glVertex2f(x + float(picture.width), y);
    glTexCoord2f(1, 0);
    glVertex2f(x + float(picture.width), y + float(picture.height));
    glTexCoord2f(0, 0);
    glVertex2f(x, y + float(picture.height));
    glEnd();
}

void draw_text(float x, float y, const char* text) {
    glPushMatrix();
    glTranslatef(x, y, 0);
    glListBase(glyph_lists);
    glCallLists(GLsizei(std::strlen(text)), GL_UNSIGNED_BYTE, text);
    glPopMatrix();
}

}  // namespace

void load_plain_scene() {
    glEnable(GL_TEXTURE_2D);
    for (int i = 0; i < PICTURE_COUNT; ++i) pictures[i] = load_picture(PICTURE_FILES[i], i != PITCH);
    load_font("Images/KG.ttf");
}

void place_plain_scene(int w, int h) {
    double scale = std::fmin(w / 1024.0, h / 768.0);
    int shown_w = int(std::lround(1024 * scale)), shown_h = int(std::lround(768 * scale));
    glViewport((w - shown_w) / 2, (h - shown_h) / 2, shown_w, shown_h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, 1024, 0, 768);
}

void draw_plain_scene() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_BLEND);
    draw_picture(pictures[PITCH], 0, 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const Placed& p : PLAYERS) {
        const Picture& picture = pictures[p.picture];
        draw_picture(picture, p.x - float(picture.width) / 2, p.y - float(picture.height) / 2);
    }
    draw_picture(pictures[BALL], 512 - float(pictures[BALL].width) / 2, 384 - float(pictures[BALL].height) / 2);
    draw_text(20, 720, "0 - 0");
}
