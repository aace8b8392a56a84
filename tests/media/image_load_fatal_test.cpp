// Missing and damaged picture files end the program with a message naming the
// problem; each case runs in a child process, without any GL context.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "frame/window.h"
#include "media/image.h"
#include "tests/support/fatal_check.h"
#include "tests/support/picture_files.h"
#include "tests/support/temp_dir.h"

namespace {

const char* const NO_SIZE = "FOUTAGE DE GUEULE !!!!!";
const char* const SHORT_HEADER = "Oups ! BMP != 54... I did it again!";

struct Case {
    const char* name;  // the file asked for, relative to the folder
    std::string bytes;
    bool present;
    std::string message;
};

std::string pixels_after(const std::string& header, size_t count) { return header + std::string(count, '\x7F'); }

const std::string OUT_OF_RANGE = ": BMP width or height out of range";
const std::string CUT_SHORT = ": BMP pixel rows cut short";

const std::string JPEG = read_file_bytes(fixture_path("red_over_blue.jpg"));
// A whole 3 x 2 BMP: rows of 9 pixel bytes and 3 filler bytes.
const std::string WHOLE = bmp_file(3, 2, std::vector<Rgb>(6, Rgb{9, 8, 7}));

TEST(PictureFatal, EndsWithStatusOneAndTheMessage) {
    const Case cases[] = {
        {"Images/Ballon.bmp", "", false, "Images/Ballon.bmp"},
        {"gone.jpg", "", false, "gone.jpg"},
        {"zero_width.bmp", pixels_after(bmp_header(0, 4), 48), true, NO_SIZE},
        {"zero_height.bmp", pixels_after(bmp_header(4, 0), 48), true, NO_SIZE},
        {"negative_width.bmp", pixels_after(bmp_header(-2, 2), 48), true, "negative_width.bmp" + OUT_OF_RANGE},
        {"negative_height.bmp", pixels_after(bmp_header(2, -2), 48), true, "negative_height.bmp" + OUT_OF_RANGE},
        {"both_negative.bmp", pixels_after(bmp_header(-2, -2), 48), true, "both_negative.bmp" + OUT_OF_RANGE},
        {"huge.bmp", pixels_after(bmp_header(0x7FFFFFFF, 0x7FFFFFFF), 48), true, "huge.bmp" + OUT_OF_RANGE},
        // 3 x 2^30 x 2 bytes: the product overflows 32 bits but not 64.
        {"wide.bmp", pixels_after(bmp_header(1 << 30, 2), 48), true, "wide.bmp" + OUT_OF_RANGE},
        {"cut_header.bmp", bmp_header(2, 2).substr(0, 40), true, SHORT_HEADER},
        // Too short to hold the size: the size test comes first.
        {"stub.bmp", std::string("BM\x10\0\0\0", 6), true, NO_SIZE},
        {"broken.jpg", "\xFF\xD8\xFF not really a picture", true, "broken.jpg: Unsupported marker type 0x20"},
        {"text.jpg", "not really a picture", true, "text.jpg: is not a JPEG"},
        {"empty.png", "", true, "empty.png: is empty"},
        {"text.PNG", "hello", true, "text.PNG: is not a PNG"},
        // The rows the header claims must all be in the file, fillers included.
        {"header_only.bmp", bmp_header(2, 2), true, "header_only.bmp" + CUT_SHORT},
        {"row_and_a_half.bmp", WHOLE.substr(0, 54 + 12 + 4), true, "row_and_a_half.bmp" + CUT_SHORT},
        {"no_last_filler.bmp", WHOLE.substr(0, WHOLE.size() - 1), true, "no_last_filler.bmp" + CUT_SHORT},
        {"claims_20000.bmp", pixels_after(bmp_header(20000, 20000), 12288), true, "claims_20000.bmp" + CUT_SHORT},
        {"claims_46340.bmp", pixels_after(bmp_header(46340, 15447), 49152), true, "claims_46340.bmp" + CUT_SHORT},
        {"claims_16384.bmp", pixels_after(bmp_header(16384, 16384), 49152), true, "claims_16384.bmp" + CUT_SHORT},
        // SDL_image would show the rows the file does not hold in one flat colour.
        {"cut.jpg", JPEG.substr(0, JPEG.size() - 12), true, "cut.jpg: JPEG data cut short"},
        {"taller.JPG", jpeg_claiming(JPEG, 5, 64), true, "taller.JPG: JPEG data cut short"},
        // Fewer bits than blocks: refused without decoding.
        {"claims_4000.jpg", jpeg_claiming(JPEG, 4000, 4000), true, "claims_4000.jpg: JPEG data cut short"},
    };
    for (bool blend : {false, true}) {
        for (const Case& c : cases) {
            TempDir dir;
            if (c.present) dir.write(c.name, c.bytes);
            Image image{};
            // Standard error names the file, in the message or after it.
            SCOPED_TRACE(std::string(c.name) + (blend ? " blended" : ""));
            expect_fatal(
                dir, [&image, &c, blend] { load_image(image, c.name, blend); }, c.message, c.name);
        }
    }
}

// libjpeg decoding the whole picture at its full size, from a file as its own
// djpeg does or from the bytes in memory: the words of its first warning, ""
// when it gives none (or stops with an error).
std::string libjpeg_first_warning(const std::string& jpeg, bool from_memory = false) {
    FILE* file = fmemopen(const_cast<char*>(jpeg.data()), jpeg.size(), "rb");
    if (file == nullptr) return "";
    struct Errors {
        jpeg_error_mgr manager;
        std::jmp_buf back;
        char first[JMSG_LENGTH_MAX];
    } errors{};
    jpeg_decompress_struct info{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr i) { std::longjmp(reinterpret_cast<Errors*>(i->err)->back, 1); };
    errors.manager.output_message = [](j_common_ptr) {};
    errors.manager.emit_message = [](j_common_ptr i, int level) {
        auto* e = reinterpret_cast<Errors*>(i->err);
        if (level < 0 && e->first[0] == '\0') (*i->err->format_message)(i, e->first);
    };
    if (setjmp(errors.back)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        return "";
    }
    jpeg_create_decompress(&info);
    if (from_memory)
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.data()),
                     static_cast<unsigned long>(jpeg.size()));
    else
        jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    // From libjpeg's own pool, which its end frees whichever way it ends.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * JDIMENSION(info.output_components), 1);
    while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, row, 1);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return errors.first;
}

// The game's pitch with damage libjpeg warns about while it still decodes a
// picture (a washed-out one): refused with libjpeg's words. The first flip of
// a bit past the middle of the coded data that libjpeg finds a bad Huffman
// code in, which it reads as a zero without a word when it holds the whole
// file in memory; and a run of ones that no Huffman code of the tables is.
TEST(PictureFatal, APitchThatLibjpegWarnsAboutIsRefusedWithItsWords) {
    const std::string pitch = read_file_bytes(std::string(GLACIBALL_SOURCE_DIR) + "/Images/Terrain.jpg");
    ASSERT_GT(pitch.size(), 10000u);
    const size_t data = pitch.find("\xFF\xDA") + 2 + size_t(uint8_t(pitch[pitch.find("\xFF\xDA") + 3]));
    std::string flipped;
    for (size_t bit = (data + pitch.size()) / 2 * 8; flipped.empty() && bit < pitch.size() * 8 - 16; ++bit) {
        std::string candidate = pitch;
        candidate[bit / 8] = char(candidate[bit / 8] ^ (1 << (bit % 8)));
        if (libjpeg_first_warning(candidate).find("bad Huffman code") != std::string::npos &&
            libjpeg_first_warning(candidate, true).empty())
            flipped = candidate;
    }
    ASSERT_FALSE(flipped.empty());
    std::string ones = pitch;
    ones.replace((data + pitch.size()) / 2, 8, "\xFF\x00\xFF\x00\xFF\x00\xFF\x00", 8);
    ASSERT_EQ(libjpeg_first_warning(pitch), "") << "the pitch itself is whole";
    for (const std::string* damaged : {&flipped, &ones}) {
        const std::string words = libjpeg_first_warning(*damaged);
        ASSERT_NE(words.find("Corrupt JPEG data"), std::string::npos) << words;
        TempDir dir;
        dir.write("Images/Terrain.jpg", *damaged);
        Image image{};
        SCOPED_TRACE(words);
        expect_fatal(
            dir, [&image] { load_image(image, "Images/Terrain.jpg", false); }, "Images/Terrain.jpg: " + words);
    }
}

TEST(PictureFatal, EveryEntryPointChecksTheFile) {
    TempDir dir;
    mkdir(dir.file("folder.bmp").c_str(), 0755);  // a folder is not a file
    struct Entry {
        const char* name;
        void (*call)(const std::string&);
    } entries[] = {
        // clang-format off
        {"read_bmp_size", [](const std::string& p) { int32_t w, h; image_loader.read_bmp_size(p, w, h); }},
        {"read_bmp_pixels",
         [](const std::string& p) { uint8_t* b; int32_t w, h; image_loader.read_bmp_pixels(p, b, w, h, 3); }},
        {"bmp_to_texture", [](const std::string& p) { uint32_t t; image_loader.bmp_to_texture(p, t); }},
        {"bmp_to_texture_keyed", [](const std::string& p) { uint32_t t; image_loader.bmp_to_texture_keyed(p, t); }},
        {"bmp_to_texture_glow", [](const std::string& p) { uint32_t t; image_loader.bmp_to_texture_glow(p, t); }},
        {"load_texture", [](const std::string& p) { uint32_t t; int32_t w, h; image_loader.load_texture(p, t, w, h, true); }},
        // clang-format on
    };
    for (const Entry& e : entries) {
        for (const char* name : {"missing.bmp", "folder.bmp"}) {
            std::remove(dir.file("ERROR.txt").c_str());
            SCOPED_TRACE(e.name);
            expect_fatal(
                dir, [&e, name] { e.call(name); }, name);
        }
    }
}

TEST(PictureFatal, SlotOutsideTheTableEndsNamingTheFile) {
    TempDir dir;
    dir.write("p.bmp", bmp_file(1, 1, {{1, 2, 3}}));
    for (int slot : {-1, IMAGE_SLOTS}) {
        std::remove(dir.file("ERROR.txt").c_str());
        SCOPED_TRACE(slot);
        expect_fatal(
            dir, [slot] { window_size.load_image_slot("p.bmp", slot, true); },
            "p.bmp: no picture slot " + std::to_string(slot));
    }
}

}  // namespace
