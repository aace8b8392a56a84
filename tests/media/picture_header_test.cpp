// The checks that keep damaged or oversized pictures from becoming textures:
// sizes read from JPEG and PNG headers without decoding, GL's refusal of an
// upload, and one file decoded once for several records.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "media/detail/picture_readers.h"
#include "media/detail/texture_upload.h"
#include "media/image.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

const uint8_t* bytes_of(const std::string& bytes) { return reinterpret_cast<const uint8_t*>(bytes.data()); }

TEST(PictureHeader, SizeOfJpegAndPngWithoutDecoding) {
    struct Case {
        const char* name;
        std::string bytes;
        bool read;
        int64_t width, height;
    } cases[] = {
        {"fixture.jpg", read_file_bytes(fixture_path("red_over_blue.jpg")), true, 5, 16},
        {"cmyk.jpg", read_file_bytes(fixture_path("cmyk.jpg")), true, 5, 16},
        // Only the header is read: these claims are far beyond their data.
        {"claims.jpg", jpeg_claiming(read_file_bytes(fixture_path("red_over_blue.jpg")), 16000, 40000), true, 16000,
         40000},
        {"wide.png", png_file(40000, 1, PNG_GREY, ""), true, 40000, 1},
        {"small.png", png_file(3, 2, PNG_RGB, std::string(18, '\x10')), true, 3, 2},
        // The content decides, not the name.
        {"png_named.jpg", png_file(7, 1, PNG_GREY, std::string(7, '\0')), true, 7, 1},
        {"bitmap.png", bmp_file(1, 1, {{1, 2, 3}}), false, 0, 0},
        {"text.jpg", "\xFF\xD8\xFF not really a picture", false, 0, 0},
        {"empty.png", "", false, 0, 0},
        {"cut_header.png", png_file(3, 2, PNG_RGB, std::string(18, '\x10')).substr(0, 20), false, 0, 0},
    };
    for (const Case& c : cases) {
        int64_t width = 0, height = 0;
        EXPECT_EQ(read_header_size(bytes_of(c.bytes), c.bytes.size(), width, height), c.read) << c.name;
        if (!c.read) continue;
        EXPECT_EQ(width, c.width) << c.name;
        EXPECT_EQ(height, c.height) << c.name;
    }
}

TEST(PictureHeader, JpegDataMustReachTheEndOfThePictureUndamaged) {
    const std::string jpeg = read_file_bytes(fixture_path("red_over_blue.jpg"));
    const std::string cut = "JPEG data cut short";
    // The byte after the start-of-scan header is the first of the entropy-coded data.
    const size_t data = jpeg.find("\xFF\xDA") + 2 + size_t(uint8_t(jpeg[jpeg.find("\xFF\xDA") + 3]));
    std::string stuffed = jpeg;
    stuffed.insert(jpeg.find("\xFF\xDB"), "\x12\x34\x56");  // three stray bytes before a table
    struct Case {
        const char* name;
        std::string bytes;
        std::string fault;
    } cases[] = {
        {"whole.jpg", jpeg, ""},
        {"cmyk.jpg", read_file_bytes(fixture_path("cmyk.jpg")), ""},
        {"grey.jpg", read_file_bytes(fixture_path("grey.jpg")), ""},
        {"trailing.jpg", jpeg + std::string(100, '\0'), ""},
        {"no_end_marker.jpg", jpeg.substr(0, jpeg.size() - 2), ""},  // every row is there
        {"cut.jpg", jpeg.substr(0, jpeg.size() - 12), cut},
        {"cut_in_header.jpg", jpeg.substr(0, 30), cut},
        {"taller.jpg", jpeg_claiming(jpeg, 5, 64), cut},
        {"wider.jpg", jpeg_claiming(jpeg, 80, 16), cut},
        {"claims_4000.jpg", jpeg_claiming(jpeg, 4000, 4000), cut},
        {"stray_bytes.jpg", stuffed, "Corrupt JPEG data: 3 extraneous bytes before marker 0xdb"},
        {"no_data.jpg", jpeg.substr(0, data) + "\xFF\xD9", cut},
        // Not JPEGs at all: for the decoder to judge.
        {"png.jpg", png_file(2, 1, PNG_GREY, std::string(2, '\0')), ""},
        {"empty.jpg", "", ""},
        // A start marker and nothing a JPEG reader knows: libjpeg's words.
        {"text.jpg", "\xFF\xD8\xFF not really a picture", "Unsupported marker type 0x20"},
    };
    for (const Case& c : cases) EXPECT_EQ(jpeg_data_fault(bytes_of(c.bytes), c.bytes.size()), c.fault) << c.name;
}

TEST(TextureUpload, ReportsWhatGlRefusesAndOnlyThat) {
    open_test_window();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 0);
    const uint8_t texel[4] = {1, 2, 3, 4};
    make_nearest_texture();
    EXPECT_FALSE(upload_packed_rows(GL_RGBA8, largest + 1, 1, GL_RGBA, nullptr));
    EXPECT_FALSE(upload_packed_rows(GL_RGBA8, 1, 1, GL_RGBA + 77, texel));
    // An error left by someone else before a good upload is not its own.
    glEnable(0xFFFF);
    EXPECT_TRUE(upload_packed_rows(GL_RGBA8, 1, 1, GL_RGBA, texel));
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4);  // put back after a refused upload too
}

// GL refuses an upload while a pixel buffer too small for the picture is bound.
void bind_tiny_unpack_buffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_PIXEL_UNPACK_BUFFER, buffer);
    glBufferData(GL_PIXEL_UNPACK_BUFFER, 1, nullptr, GL_STATIC_DRAW);
}

// A pattern matching the text itself.
std::string literally(const std::string& text) {
    std::string pattern;
    for (char c : text) {
        if (std::string(".[]{}()*+?^$|\\").find(c) != std::string::npos) pattern += '\\';
        pattern += c;
    }
    return pattern;
}

TEST(PictureFatalWithGl, RefusedAndOversizedPicturesEndNamingTheFile) {
    // Each case runs in a fresh process of its own, with a GL window and a
    // temporary folder of its own: the message is read on standard error.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    open_test_window();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    ASSERT_GT(largest, 0);
    TempDir dir;
    dir.write("p.bmp", bmp_file(2, 2, std::vector<Rgb>(4, Rgb{1, 2, 3})));
    dir.write("p.png", png_file(2, 1, PNG_GREY, std::string(2, '\x10')));
    dir.write("wide.bmp", bmp_header(largest + 1, 1) + std::string((size_t(largest + 1) * 3 + 3) / 4 * 4, '\x20'));
    dir.write("wide.png", png_file(largest + 1, 1, PNG_GREY, ""));
    const std::string too_large = " x 1 is larger than the largest texture (" + std::to_string(largest) + ")";
    struct Case {
        const char* name;
        bool tiny_buffer;
        std::string message;
    } cases[] = {
        {"p.bmp", true, "p.bmp: picture cannot be made a texture"},
        {"p.png", true, "p.png: picture cannot be made a texture"},
        {"wide.bmp", false, "wide.bmp: picture " + std::to_string(largest + 1) + too_large},
        {"wide.png", false, "wide.png: picture " + std::to_string(largest + 1) + too_large},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                if (chdir(dir.path.c_str()) != 0) std::exit(99);
                if (c.tiny_buffer) bind_tiny_unpack_buffer();
                Image image{};
                load_image(image, c.name, true);
            },
            ::testing::ExitedWithCode(1), literally(c.message))
            << c.name;
    }
}

TEST(LoadImageCopies, EachRecordGetsItsOwnTextureOfTheSamePicture) {
    open_test_window();
    TempDir dir;
    dir.write("p.bmp", bmp_file(3, 1, {{0, 0, 0}, {9, 8, 7}, {0, 0, 1}}));
    dir.write("p.png", png_file(2, 1, PNG_RGBA, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)));
    std::string samples;
    for (int i = 1; i <= 18; ++i) samples += char(i);
    dir.write("padded.png", png_file(3, 2, PNG_RGB, samples));
    struct Case {
        std::string path;
        bool blend;
        unsigned format;
        int bytes_per_pixel;
    } cases[] = {
        {dir.file("p.bmp"), true, GL_RGBA, 4},
        {dir.file("padded.png"), false, GL_RGB, 3},  // rows of 9 bytes, which SDL pads to 12
        {dir.file("p.bmp"), false, GL_RGB, 3},
        {dir.file("p.png"), false, GL_RGBA, 4},
        {fixture_path("red_over_blue.jpg"), true, GL_RGB, 3},
    };
    for (const Case& c : cases) {
        Image alone{}, first{}, second{};
        load_image(alone, c.path, c.blend);
        Image* both[] = {&first, &second};
        load_image_copies(both, 2, c.path, c.blend);
        EXPECT_NE(first.texture, second.texture) << c.path;
        EXPECT_NE(first.texture, alone.texture) << c.path;
        for (const Image* image : {&first, &second}) {
            EXPECT_EQ(image->width, alone.width) << c.path;
            EXPECT_EQ(image->height, alone.height) << c.path;
            EXPECT_EQ(image->blend, alone.blend) << c.path;
            EXPECT_EQ(texture_level_value(image->texture, GL_TEXTURE_INTERNAL_FORMAT),
                      texture_level_value(alone.texture, GL_TEXTURE_INTERNAL_FORMAT))
                << c.path;
            EXPECT_EQ(texture_bytes(image->texture, c.format, c.bytes_per_pixel),
                      texture_bytes(alone.texture, c.format, c.bytes_per_pixel))
                << c.path;
        }
    }
}

}  // namespace
