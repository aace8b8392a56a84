// plain_drawing.h: what the hand-written peers of the benchmarks share,
// written plainly with freeglut, GL 1.x, GLU, SDL_image and FreeType: the
// window and its loop, pictures as textures, fonts as one texture and one
// display list a glyph, and the 1024 x 768 area placed in the window. Load
// with a GL context current.
#pragma once
#include <GL/gl.h>

struct PlainPicture {
    GLuint texture;
    int width, height;
};

struct PlainFont {
    GLuint lists;  // list lists + code draws the glyph and moves the pen
    int size;      // points
    float advances[256];
};

// The whole run of a plain program: a 1024 x 768 double-buffered RGBA
// window with depth, load() once, then every frame draw(), the swap and the
// next frame asked for; the area placed by place_plain_area. Never returns.
void run_plain_window(int argc, char** argv, const char* title, void (*load)(), void (*draw)());
// The picture file through SDL_image as RGBA; keyed: black pixels transparent
// and the others opaque. An unkeyed picture, drawn without blending, keeps
// the alpha SDL's conversion gives it.
// A file that cannot be read ends the program with its name.
PlainPicture load_plain_picture(const char* path, bool keyed);
// Codes first to last of the face at size points (96 dpi).
PlainFont load_plain_font(const char* path, int size, int first, int last);
// Viewport and projection for a window of width x height: the 1024 x 768
// area scaled with its aspect kept, centred, by glViewport alone.
void place_plain_area(int width, int height);
// The picture with its lower left corner at (x, y), scale times its size.
void draw_plain_picture(const PlainPicture& picture, float x, float y, float scale);
// The text from the pen at (x, y), its glyphs scale times their size, with
// the texture, alpha test and blending on; the enables are put back after.
void draw_plain_text(const PlainFont& font, float x, float y, const char* text, float scale);
// The sum of the text's advances, times scale.
float plain_text_width(const PlainFont& font, const char* text, float scale);
