// Sky boxes from six real JPEG files, one colour each: which file becomes
// which face, the quarter turns, and the textures of an earlier box deleted.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "media/sky_box.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

struct Colour {
    const char* fixture;
    Rgb rgb;
};

const Colour COLOURS[] = {{"red.jpg", {255, 0, 0}},      {"green.jpg", {0, 255, 0}},     {"blue.jpg", {0, 0, 255}},
                          {"yellow.jpg", {255, 255, 0}}, {"magenta.jpg", {255, 0, 255}}, {"cyan.jpg", {0, 255, 255}}};

std::string fixture(const char* name) {
    return read_file_bytes(std::string(GLACIBALL_SOURCE_DIR) + "/tests/media/fixtures/sky/" + name);
}

// Writes file names[i] in colour i.
void write_faces(const TempDir& dir, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) dir.write(names[i], fixture(COLOURS[i].fixture));
}

// The colour index (into COLOURS) of a face texture, or -1.
int colour_of(uint32_t texture) {
    if (texture == 0) return -1;
    std::vector<uint8_t> rgb = texture_bytes(texture, GL_RGB, 3);
    if (rgb.size() < 3) return -1;
    for (int i = 0; i < 6; ++i) {
        const Rgb& c = COLOURS[i].rgb;
        if (std::abs(rgb[0] - c.r) <= 8 && std::abs(rgb[1] - c.g) <= 8 && std::abs(rgb[2] - c.b) <= 8) return i;
    }
    return -1;
}

TEST(SkyBox, EachSchemePutsEachFileOnItsFace) {
    open_test_window();
    struct Case {
        int scheme;
        const char* name;
        std::vector<std::string> files;  // in colour order
        int faces[SKY_FACES];            // colour index of back, down, front, left, right, up
    } cases[] = {
        // clang-format off
        // An empty name: Sky/sky_back.jpg first, Sky/sky_up.jpg last.
        {0, "", {"Sky/sky_back.jpg", "Sky/sky_down.jpg", "Sky/sky_front.jpg", "Sky/sky_left.jpg",
                 "Sky/sky_right.jpg", "Sky/sky_up.jpg"}, {0, 1, 2, 3, 4, 5}},
        {0, "_ice", {"Sky/sky_back_ice.jpg", "Sky/sky_down_ice.jpg", "Sky/sky_front_ice.jpg",
                     "Sky/sky_left_ice.jpg", "Sky/sky_right_ice.jpg", "Sky/sky_up_ice.jpg"}, {0, 1, 2, 3, 4, 5}},
        // Back 1, right 2, front 3, left 4, then up 5 / down 6 or down 5 / up 6.
        {1, "night", {"Sky/night1.jpg", "Sky/night2.jpg", "Sky/night3.jpg", "Sky/night4.jpg", "Sky/night5.jpg",
                      "Sky/night6.jpg"}, {0, 5, 2, 3, 1, 4}},
        {2, "night", {"Sky/night1.jpg", "Sky/night2.jpg", "Sky/night3.jpg", "Sky/night4.jpg", "Sky/night5.jpg",
                      "Sky/night6.jpg"}, {0, 4, 2, 3, 1, 5}},
        // clang-format on
    };
    for (const Case& c : cases) {
        TempDir dir;
        write_faces(dir, c.files);
        SkyBox sky{};
        load_sky_box(sky, dir.file("Sky/"), c.name, c.scheme, "");
        for (int face = 0; face < SKY_FACES; ++face) {
            EXPECT_EQ(colour_of(sky.faces[face]), c.faces[face]) << "scheme " << c.scheme << " face " << face;
            EXPECT_EQ(texture_level_value(sky.faces[face], GL_TEXTURE_INTERNAL_FORMAT), GL_RGB8);
        }
    }
}

std::vector<std::string> numbered_files() {
    std::vector<std::string> files;
    for (int i = 1; i <= 6; ++i) files.push_back("n" + std::to_string(i) + ".jpg");
    return files;
}

TEST(SkyBox, QuarterTurnsFromTheTurnsText) {
    open_test_window();
    TempDir dir;
    write_faces(dir, numbered_files());
    write_faces(dir, {"sky_back.jpg", "sky_down.jpg", "sky_front.jpg", "sky_left.jpg", "sky_right.jpg", "sky_up.jpg"});
    const int8_t before[SKY_FACES] = {7, 7, 7, 7, 7, 7};
    struct Case {
        int scheme;
        const char* turns;
        int8_t expected[SKY_FACES];
    } cases[] = {
        // clang-format off
        {1, "012300", {0, 1, 2, 3, 0, 0}},
        {2, "3210321", {3, 2, 1, 0, 3, 2}},  // only the first six count
        {0, "012300", {7, 7, 7, 7, 7, 7}},   // scheme 0 keeps the turns
        {1, "", {7, 7, 7, 7, 7, 7}},         // no text, no change
        {1, "12", {1, 2, 7, 7, 7, 7}},       // a short text sets the faces it covers
        {2, "4579a ", {0, 1, 3, 1, 1, 0}},   // other characters modulo 4 ('a' is '0' + 49, ' ' is '0' - 16)
        // clang-format on
    };
    for (const Case& c : cases) {
        SkyBox sky{};
        std::copy(before, before + SKY_FACES, sky.quarter_turns);
        load_sky_box(sky, dir.path + "/", c.scheme == 0 ? "" : "n", c.scheme, c.turns);
        for (int face = 0; face < SKY_FACES; ++face)
            EXPECT_EQ(sky.quarter_turns[face], c.expected[face]) << c.turns << " face " << face;
    }
}

bool is_live(uint32_t texture) { return glIsTexture(texture) == GL_TRUE; }

TEST(SkyBox, ASecondLoadDeletesTheFirstBoxTextures) {
    open_test_window();
    TempDir dir;
    write_faces(dir, numbered_files());
    SkyBox sky{};
    load_sky_box(sky, dir.path + "/", "n", 1, "");
    uint32_t first[SKY_FACES];
    std::copy(sky.faces, sky.faces + SKY_FACES, first);
    for (uint32_t face : first) ASSERT_TRUE(is_live(face));
    load_sky_box(sky, dir.path + "/", "n", 2, "");
    // A deleted name may come back as one of the new faces; none other stays live.
    for (uint32_t old : first) {
        bool reused = std::find(sky.faces, sky.faces + SKY_FACES, old) != sky.faces + SKY_FACES;
        EXPECT_TRUE(reused || !is_live(old)) << old;
    }
    EXPECT_EQ(colour_of(sky.faces[SKY_UP]), 5);
    EXPECT_EQ(colour_of(sky.faces[SKY_DOWN]), 4);

    // An unknown scheme loads nothing, after deleting the box's faces.
    std::copy(sky.faces, sky.faces + SKY_FACES, first);
    load_sky_box(sky, dir.path + "/", "n", 3, "000000");
    for (int face = 0; face < SKY_FACES; ++face) {
        EXPECT_EQ(sky.faces[face], 0u);
        EXPECT_FALSE(is_live(first[face]));
    }
}

TEST(SkyBox, NothingIsDeletedWhileTheBackFaceIsEmpty) {
    open_test_window();
    TempDir dir;
    write_faces(dir, numbered_files());
    GLuint kept = 0;
    glGenTextures(1, &kept);
    glBindTexture(GL_TEXTURE_2D, kept);  // a name becomes a texture when bound
    SkyBox sky{};
    sky.faces[SKY_DOWN] = kept;
    load_sky_box(sky, dir.path + "/", "n", -1, "");
    EXPECT_EQ(sky.faces[SKY_DOWN], kept);
    EXPECT_TRUE(is_live(kept));
    glDeleteTextures(1, &kept);
}

}  // namespace
