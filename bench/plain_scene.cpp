// plain_scene.cpp: the hand-written match scene: pictures through SDL_image,
// glyphs through FreeType into display lists, quads by glBegin
// (bench/plain_drawing.cpp).
#include "bench/plain_scene.h"

#include "bench/plain_drawing.h"

namespace {

// Every file once; players that share a file share its texture.
enum { PITCH, BALL, PA1, PA2, PA3, PA4, PT1, PT2, PT3, PT4, PICTURE_COUNT };
// Must keep the order of the enum above, whose values index both this table and pictures.
const char* PICTURE_FILES[PICTURE_COUNT] = {
    "Images/Terrain.jpg", "Images/Ballon.bmp", "Images/PA1.bmp", "Images/PA2.bmp", "Images/PA3.bmp",
    "Images/PA4.bmp",     "Images/PT1.bmp",    "Images/PT2.bmp", "Images/PT3.bmp", "Images/PT4.bmp",
};
PlainPicture pictures[PICTURE_COUNT];

struct Placed {
    int picture;
    float x, y;
};
// Centres of the players. The second row mirrors the first about the middle of the area: x = 60
// faces 1024 - 60 = 964.
const Placed PLAYERS[12] = {
    {PA1, 60, 384},  {PA2, 250, 250}, {PA2, 250, 518}, {PA3, 400, 200}, {PA3, 400, 568}, {PA4, 480, 384},
    {PT1, 964, 384}, {PT2, 774, 250}, {PT2, 774, 518}, {PT3, 624, 200}, {PT3, 624, 568}, {PT4, 544, 384},
};

// ASCII 32-127 at 40 points.
PlainFont font;

// Halves in float, so a picture 33 wide is shifted by 16.5.
void draw_centred(const PlainPicture& picture, float x, float y) {
    draw_plain_picture(picture, x - float(picture.width) / 2, y - float(picture.height) / 2, 1);
}

}  // namespace

void load_plain_scene() {
    // draw_plain_picture does not enable texturing itself and relies on this.
    glEnable(GL_TEXTURE_2D);
    for (int i = 0; i < PICTURE_COUNT; ++i) pictures[i] = load_plain_picture(PICTURE_FILES[i], i != PITCH);
    font = load_plain_font("Images/KG.ttf", 40, 32, 127);
}

void place_plain_scene(int w, int h) { place_plain_area(w, h); }

void draw_plain_scene() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Blending is off for the pitch, the one unkeyed picture, and on again for the rest so that
    // their black texels vanish.
    glDisable(GL_BLEND);
    draw_plain_picture(pictures[PITCH], 0, 0, 1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Drawing order decides what covers what: players over the pitch, then the ball, then the
    // score.
    for (const Placed& p : PLAYERS) draw_centred(pictures[p.picture], p.x, p.y);
    draw_centred(pictures[BALL], 512, 384);
    draw_plain_text(font, 20, 720, "0 - 0", 1);
}
