// sky_box.cpp: the six faces of a sky box from files named by scheme.
#include "media/sky_box.h"

#include <GL/gl.h>

#include "frame/utils.h"
#include "media/image.h"

namespace {

// One file of a scheme: folder + before_name + name + after_name.
struct FaceFile {
    const char* before_name;
    const char* after_name;
    SkyFace face;
};

const int SCHEMES = 3;

// In load order; the first file of each scheme is the one tested first.
const FaceFile SCHEME_FILES[SCHEMES][SKY_FACES] = {
    {{"sky_back", ".jpg", SKY_BACK},
     {"sky_down", ".jpg", SKY_DOWN},
     {"sky_front", ".jpg", SKY_FRONT},
     {"sky_left", ".jpg", SKY_LEFT},
     {"sky_right", ".jpg", SKY_RIGHT},
     {"sky_up", ".jpg", SKY_UP}},
    {{"", "1.jpg", SKY_BACK},
     {"", "5.jpg", SKY_UP},
     {"", "3.jpg", SKY_FRONT},
     {"", "4.jpg", SKY_LEFT},
     {"", "2.jpg", SKY_RIGHT},
     {"", "6.jpg", SKY_DOWN}},
    {{"", "1.jpg", SKY_BACK},
     {"", "6.jpg", SKY_UP},
     {"", "3.jpg", SKY_FRONT},
     {"", "4.jpg", SKY_LEFT},
     {"", "2.jpg", SKY_RIGHT},
     {"", "5.jpg", SKY_DOWN}},
};

void delete_faces(SkyBox& sky) {
    if (sky.faces[SKY_BACK] == 0) return;
    for (uint32_t& face : sky.faces) {
        if (face != 0) {
            GLuint name = face;
            glDeleteTextures(1, &name);
        }
        face = 0;
    }
}

// The drawing turns by quarter turns only, so any character counts modulo 4.
int8_t quarter_turns_of(char c) {
    int turns = (int(c) - '0') % 4;
    return int8_t(turns < 0 ? turns + 4 : turns);
}

}  // namespace

void load_sky_box(SkyBox& sky, const std::string& folder, const std::string& name, int32_t scheme,
                  const std::string& turns) {
    delete_faces(sky);
    if (scheme < 0 || scheme >= SCHEMES) return;
    for (int i = 0; i < SKY_FACES; ++i) {
        const FaceFile& file = SCHEME_FILES[scheme][i];
        std::string path = folder + file.before_name + name + file.after_name;
        if (i == 0 && !file_utils.file_exists(path)) fatal_error(path + " pas trouv\xE9");
        int32_t width = 0, height = 0;
        image_loader.load_texture(path, sky.faces[file.face], width, height, false);
    }
    if (scheme == 0) return;
    for (size_t i = 0; i < turns.size() && i < size_t(SKY_FACES); ++i)
        sky.quarter_turns[i] = quarter_turns_of(turns[i]);
}
