/// @file
/// sky_box.h: the six face textures of a cube drawn around the viewer, loaded
/// from picture files named by one of three schemes. Load once after the window
/// opens, e.g. load_sky_box(sky, "Sky/", "night", 2, "000000") (loading again
/// deletes the previous box's textures); then each frame, before anything else,
/// sky.draw(size, angle): size half the cube's edge in model units, angle radians about y.
/// Errors: a missing or damaged file ends the program through fatal_error
/// (frame/utils.h): status 1, the message naming the file, ERROR.txt.
#pragma once
#include <cstdint>
#include <string>

/// Face order of both tables.
enum SkyFace { SKY_BACK, SKY_DOWN, SKY_FRONT, SKY_LEFT, SKY_RIGHT, SKY_UP, SKY_FACES };

struct SkyBox {
    uint32_t faces[SKY_FACES];        ///< GL texture names; 0 when not loaded
    int8_t quarter_turns[SKY_FACES];  ///< quarter turns (90 degrees each) of each face's texture

    //---- Drawing (gfxkit: gfxkit/sky_box_draw.cpp)
    /// Draws the cube around the origin, size half its edge, turned angle
    /// radians about y (6.28 a full turn), each face's texture turned by its
    /// quarter turns. Draw it first in a frame: depth testing and writing are
    /// off while it draws (both on afterwards). Leaves the last face's turn on
    /// the texture matrix, nearest filtering on the face textures and flat shading.
    void draw(float size, float angle);
};

//---- Loading (media: media/sky_box.cpp) ------------------------------------
/// Scheme 0: folder + "sky_back" + name + ".jpg", then down, front, left, right, up.
/// Scheme 1: folder + name + "1.jpg" to "6.jpg" for back, right, front, left, up, down.
/// Scheme 2: the same with 5 down and 6 up. Any other scheme loads nothing.
/// Faces are opaque. A missing first file ends through fatal_error with its path
/// and " pas trouv\xE9"; a later missing file ends with its path.
/// For schemes 1 and 2, character i of turns (digit 0-3; others taken modulo 4)
/// sets quarter_turns[i]; a shorter text sets only the faces it covers, "" none.
void load_sky_box(SkyBox& sky, const std::string& folder, const std::string& name, int32_t scheme,
                  const std::string& turns = "");
