// The sky box drawn around a camera at the origin: which face's texture lies
// on which side (a box loaded from six real pictures), the quarter turns, the
// turn about y, and what the drawing leaves behind.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "media/sky_box.h"
#include "tests/gfxkit/view_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// A 90-degree perspective from the origin along (dx, dy, dz): a face of a box
// of size 1 fills the view.
void look(float dx, float dy, float dz) {
    open_test_window();
    glViewport(0, 0, VIEW_PIXELS, VIEW_PIXELS);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(90, 1, 0.1, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    bool vertical = dy != 0;
    gluLookAt(0, 0, 0, dx, dy, dz, 0, vertical ? 0 : 1, vertical ? 1 : 0);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
}

bool near(Rgba got, Rgba expected) {
    return std::abs(got.r - expected.r) <= 8 && std::abs(got.g - expected.g) <= 8 && std::abs(got.b - expected.b) <= 8;
}

const Rgba RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255}, YELLOW{255, 255, 0, 255},
    MAGENTA{255, 0, 255, 255}, CYAN{0, 255, 255, 255}, WHITE{255, 255, 255, 255};

// Faces back, down, front, left, right, up from the one-colour JPEG fixtures.
SkyBox loaded_sky_box() {
    const char* files[SKY_FACES][2] = {{"sky_back.jpg", "red.jpg"},      {"sky_down.jpg", "green.jpg"},
                                       {"sky_front.jpg", "blue.jpg"},    {"sky_left.jpg", "yellow.jpg"},
                                       {"sky_right.jpg", "magenta.jpg"}, {"sky_up.jpg", "cyan.jpg"}};
    open_test_window();
    TempDir dir;
    for (const auto& f : files)
        dir.write(std::string("Sky/") + f[0],
                  read_file_bytes(std::string(GLACIBALL_SOURCE_DIR) + "/tests/media/fixtures/sky/" + f[1]));
    SkyBox sky{};
    load_sky_box(sky, dir.path + "/Sky/", "", 0);
    return sky;
}

// The box is drawn through a scale of -1 on every axis: each face of the
// table lies on the opposite side of the viewer (the front at +z, the up face
// below, the left face at +x).
TEST(SkyBoxDraw, EachFaceOnItsSide) {
    SkyBox sky = loaded_sky_box();
    struct Case {
        const char* way;
        float dx, dy, dz;
        Rgba colour;
        Rgba turned;  // with angle 6.28 / 4: a quarter turn about y
    } cases[] = {
        {"+z", 0, 0, 1, BLUE, MAGENTA}, {"-z", 0, 0, -1, RED, YELLOW}, {"+x", 1, 0, 0, YELLOW, BLUE},
        {"-x", -1, 0, 0, MAGENTA, RED}, {"+y", 0, 1, 0, GREEN, GREEN}, {"-y", 0, -1, 0, CYAN, CYAN},
    };
    for (const Case& c : cases) {
        look(c.dx, c.dy, c.dz);
        sky.draw(1, 0);
        Rgba got = read_pixel(VIEW_PIXELS / 2, VIEW_PIXELS / 2);
        EXPECT_TRUE(near(got, c.colour)) << "looking " << c.way << ": " << int(got.r) << "," << int(got.g) << ","
                                         << int(got.b);
        look(c.dx, c.dy, c.dz);
        sky.draw(1, 6.28f / 4);
        got = read_pixel(VIEW_PIXELS / 2, VIEW_PIXELS / 2);
        EXPECT_TRUE(near(got, c.turned)) << "turned, looking " << c.way << ": " << int(got.r) << "," << int(got.g)
                                         << "," << int(got.b);
    }
    glDeleteTextures(SKY_FACES, sky.faces);
}

// A 2 x 2 picture, top row red and green, bottom row blue and white, with
// linear filters (the drawing sets them to nearest).
uint32_t quadrants() {
    const uint8_t pixels[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    uint32_t name = picture_texture(2, 2, &pixels[0][0]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return name;
}

// The back face seen looking down -z, y up: the quarter turns turn its
// texture about (0, 0), the coordinates wrapping round.
TEST(SkyBoxDraw, QuarterTurns) {
    open_test_window();
    SkyBox sky{};
    uint32_t back = quadrants(), plain = solid_texture(0, 0, 0);
    for (int f = 0; f < SKY_FACES; ++f) sky.faces[f] = plain;
    sky.faces[SKY_BACK] = back;
    struct Case {
        int8_t turns;
        Rgba top_left, top_right, bottom_left, bottom_right;
    } cases[] = {
        // clang-format off
        {0, WHITE, BLUE, GREEN, RED},
        {1, BLUE, RED, WHITE, GREEN},
        {2, RED, GREEN, BLUE, WHITE},  // upright
        {3, GREEN, WHITE, RED, BLUE},
        {-1, GREEN, WHITE, RED, BLUE},
        // clang-format on
    };
    const int q = VIEW_PIXELS / 4;
    for (const Case& c : cases) {
        sky.quarter_turns[SKY_BACK] = c.turns;
        look(0, 0, -1);
        sky.draw(1, 0);
        EXPECT_EQ(read_pixel(q, 3 * q), c.top_left) << int(c.turns) << " turns";
        EXPECT_EQ(read_pixel(3 * q, 3 * q), c.top_right) << int(c.turns) << " turns";
        EXPECT_EQ(read_pixel(q, q), c.bottom_left) << int(c.turns) << " turns";
        EXPECT_EQ(read_pixel(3 * q, q), c.bottom_right) << int(c.turns) << " turns";
    }
    GLuint names[] = {back, plain};
    glDeleteTextures(2, names);
}

TEST(SkyBoxDraw, WhatItLeavesBehind) {
    SkyBox sky{};
    look(0, 0, -1);
    for (int f = 0; f < SKY_FACES; ++f) {
        sky.faces[f] = quadrants();
        sky.quarter_turns[f] = int8_t(f);
    }
    GLint depth_before = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth_before);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glShadeModel(GL_SMOOTH);
    sky.draw(1, 0);
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLboolean depth_mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depth_mask);
    EXPECT_TRUE(depth_mask);
    GLint shade = 0, mode = 0, depth = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(shade, GL_FLAT);
    EXPECT_EQ(mode, GL_MODELVIEW);
    EXPECT_EQ(depth, depth_before);
    // The last face drawn is the back one, quarter turns 0.
    GLfloat texture_matrix[16];
    glGetFloatv(GL_TEXTURE_MATRIX, texture_matrix);
    EXPECT_FLOAT_EQ(texture_matrix[0], 1);
    sky.quarter_turns[SKY_BACK] = 1;
    sky.draw(1, 0);
    glGetFloatv(GL_TEXTURE_MATRIX, texture_matrix);
    EXPECT_NEAR(texture_matrix[0], 0, 1e-6);  // a quarter turn: (1, 0) goes to (0, 1)
    EXPECT_NEAR(texture_matrix[1], 1, 1e-6);
    for (uint32_t face : sky.faces) {
        glBindTexture(GL_TEXTURE_2D, face);
        GLint mag = 0, min = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
        EXPECT_EQ(mag, GL_NEAREST);
        EXPECT_EQ(min, GL_NEAREST);
    }
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glDeleteTextures(SKY_FACES, sky.faces);
}

// Depth writes are off while it draws: a quad beyond the sky, drawn after, shows.
TEST(SkyBoxDraw, LaterDrawingCoversIt) {
    open_test_window();
    SkyBox sky{};
    uint32_t red = solid_texture(255, 0, 0), green = solid_texture(0, 255, 0);
    for (uint32_t& f : sky.faces) f = red;
    look(0, 0, -1);
    sky.draw(1, 0);
    glBindTexture(GL_TEXTURE_2D, green);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(-1, -1, -5);
    glTexCoord2f(1, 0);
    glVertex3f(1, -1, -5);
    glTexCoord2f(1, 1);
    glVertex3f(1, 1, -5);
    glTexCoord2f(0, 1);
    glVertex3f(-1, 1, -5);
    glEnd();
    EXPECT_EQ(read_pixel(VIEW_PIXELS / 2, VIEW_PIXELS / 2), GREEN);
    EXPECT_EQ(read_pixel(5, 5), RED);
    GLuint names[] = {red, green};
    glDeleteTextures(2, names);
}

}  // namespace
