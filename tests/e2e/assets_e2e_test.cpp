// The real program with a damaged copy of its assets: start-up ends through
// the fatal-error path before the first frame, within bounded memory, with
// the expected message in ERROR.txt and the faulty file named on standard error.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "tests/support/font_files.h"
#include "tests/support/gl_window.h"
#include "tests/support/picture_files.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Runs the program on a private copy of the Images folder in which one file has been spoiled. A
// Damage row says which file, what replaces it and what message must follow; expect_refused plays
// one row from the copying to the checks on exit status, peak memory, ERROR.txt and standard
// error. Tests that expect a texture-size message ask the GL for its limit first, because the
// number is part of the text. The last test starts the program with whole assets under the same
// memory bound.
std::string asset(const std::string& name) { return read_file_bytes(std::string(GLACIBALL_SOURCE_DIR) + "/" + name); }

// A copy of the game's Images folder in a fresh folder.
void copy_images(const TempDir& dir) {
    fs::copy(fs::path(GLACIBALL_SOURCE_DIR) / "Images", fs::path(dir.path) / "Images", fs::copy_options::recursive);
}

void put_le32(std::string& bytes, size_t at, uint32_t value) {
    // Lowest byte first, as BMP fields are stored: 20000 is 0x4E20 and becomes 20 4E 00 00.
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char(value >> (8 * i));
}

// The real BMP with other width and height fields, its rows left as they are.
std::string bmp_claiming(const std::string& name, uint32_t width, uint32_t height) {
    std::string bmp = asset(name);
    // In a BMP header the width is at byte 18 and the height at byte 22, four bytes each.
    put_le32(bmp, 18, width);
    put_le32(bmp, 22, height);
    return bmp;
}

// A whole BMP, every row present, of width x 1 pixels.
std::string bmp_row(int32_t width) {
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
    return bmp_header(width, 1) + std::string((size_t(width) * 3 + 3) / 4 * 4, '\x40');
}

// The GL's largest texture here, as the program under test will find it.
int largest_texture() {
    // glGetIntegerv needs a current context, which the window brings. Without an answer largest
    // stays 0, and the callers assert that it is above 0.
    open_test_window();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest;
}

// One spoiled file and what the program must say about it. The path is relative to the temporary
// folder and is also the text looked for on standard error; bytes is ignored when remove is set.
struct Damage {
    const char* file;
    bool remove;  // removed, or else replaced by bytes
    std::string bytes;
    std::string message;  // ERROR.txt exactly, or its start when message_end is set
    // For messages whose middle is not fixed here, such as the glyph named in the font case.
    std::string message_end;
};

// make, when given, then turns the file into what the case needs (a pipe, a sparse tail...).
void expect_refused(const Damage& c, const std::function<void(const std::string& path)>& make = {}) {
    TempDir dir;
    copy_images(dir);
    if (c.remove)
        fs::remove(dir.file(c.file));
    else
        dir.write(c.file, c.bytes);
    // Runs after the bytes are written, so it can lengthen the file behind a header or put
    // something else in its place.
    if (make) make(dir.file(c.file));
    ProgramRun run;
    // A failed ASSERT leaves only this helper, so the caller's loop goes on with its next case.
    ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
    run.stderr_file = dir.file("stderr.txt");
    ASSERT_TRUE(run.start(dir.path));
    // Status 1 is the fatal-error exit; a normal quit gives 0, as in the last test.
    EXPECT_EQ(run.wait_exit(30000), 1) << c.file;
    std::printf("%s: peak memory %ld MB\n", c.file, run.peak_rss_kb / 1024);
    // A peak of 0 would mean that nothing was measured, and the upper bound below would then pass
    // without proving anything.
    EXPECT_GT(run.peak_rss_kb, 0) << c.file;
    EXPECT_LT(run.peak_rss_kb, MOST_PEAK_KB) << c.file;
    std::string message = dir.read("ERROR.txt");
    if (c.message_end.empty()) {
        EXPECT_EQ(message, c.message) << c.file;
    } else {
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.file;
        // Guards the subtraction below: with a shorter message the unsigned difference would wrap
        // and substr would throw.
        ASSERT_GE(message.size(), c.message_end.size()) << message;
        EXPECT_EQ(message.substr(message.size() - c.message_end.size()), c.message_end) << c.file;
    }
    std::string err = dir.read("stderr.txt");
    EXPECT_NE(err.find(message), std::string::npos) << err;
    // Checked apart from the message, because some messages, such as the one for an empty BMP, do
    // not contain the path.
    EXPECT_NE(err.find(c.file), std::string::npos) << "standard error does not name the file: " << err;
}

TEST(Assets, MissingOrDamagedFileEndsTheProgramWithItsMessage) {
    // A missing picture is reported by its bare path. The font gives one message whether it is
    // missing or unreadable, so it appears both ways.
    const Damage cases[] = {
        {"Images/PT4.bmp", true, "", "Images/PT4.bmp", ""},
        {"Images/Terrain.jpg", false, "not what it should be", "Images/Terrain.jpg: is not a JPEG", ""},
        {"Images/KG.ttf", false, "not what it should be",
         "Images/KG.ttf: FT_New_Face failed (there is probably a problem with your font file)", ""},
        {"Images/KG.ttf", true, "",
         "Images/KG.ttf: FT_New_Face failed (there is probably a problem with your font file)", ""},
    };
    for (const Damage& c : cases) expect_refused(c);
}

TEST(Assets, DamagedAndOversizedPicturesAreRefusedInBoundedMemory) {
    const int largest = largest_texture();
    ASSERT_GT(largest, 0);
    const std::string cut_short = ": BMP pixel rows cut short";
    const std::string too_large = " is larger than the largest texture (" + std::to_string(largest) + ")";
    // The first 54 bytes of a BMP are its header, so that case has no rows and the 53-byte one
    // lacks part of the header. 46340 x 15447 needs 139020 * 15447 = 2147441940 bytes, just under
    // 2^31. bmp_row has its full data, which leaves the texture limit as the only reason to refuse
    // it. The JPEG of 16384 x 16384 must pass that limit to be found cut short, so the GL has to
    // allow at least 16384.
    const Damage cases[] = {
        {"Images/Ballon.bmp", false, asset("Images/Ballon.bmp").substr(0, 54), "Images/Ballon.bmp" + cut_short, ""},
        {"Images/Ballon.bmp", false, bmp_claiming("Images/Ballon.bmp", 20000, 20000), "Images/Ballon.bmp" + cut_short,
         ""},
        {"Images/PA1.bmp", false, bmp_claiming("Images/PA1.bmp", 46340, 15447), "Images/PA1.bmp" + cut_short, ""},
        {"Images/PT4.bmp", false, bmp_claiming("Images/PT4.bmp", 16384, 16384), "Images/PT4.bmp" + cut_short, ""},
        {"Images/Ballon.bmp", false, bmp_row(largest + 1),
         "Images/Ballon.bmp: picture " + std::to_string(largest + 1) + " x 1" + too_large, ""},
        {"Images/Terrain.jpg", false, jpeg_claiming(asset("Images/Terrain.jpg"), 16000, 40000),
         "Images/Terrain.jpg: picture 16000 x 40000" + too_large, ""},
        {"Images/Terrain.jpg", false, asset("Images/Terrain.jpg").substr(0, 100000),
         "Images/Terrain.jpg: JPEG data cut short", ""},
        {"Images/Terrain.jpg", false, jpeg_claiming(asset("Images/Terrain.jpg"), 1024, 1536),
         "Images/Terrain.jpg: JPEG data cut short", ""},
        {"Images/Terrain.jpg", false, jpeg_claiming(asset("Images/Terrain.jpg"), 16384, 16384),
         "Images/Terrain.jpg: JPEG data cut short", ""},
        {"Images/Ballon.bmp", false, "", "FOUTAGE DE GUEULE !!!!!", ""},
        {"Images/PA1.bmp", false, asset("Images/PA1.bmp").substr(0, 53), "Oups ! BMP != 54... I did it again!", ""},
    };
    for (const Damage& c : cases) expect_refused(c);
}

TEST(Assets, HeadersClaimingMoreThanTheGlTakesAreRefusedBeforeTheBodyIsRead) {
    const int largest = largest_texture();
    ASSERT_GT(largest, 0);
    // 64 bits, because 4 * gib is 4294967296, one more than 32 bits can hold.
    const uint64_t gib = uint64_t(1) << 30;
    // Every row of a 20000 x 20000 BMP there (1.2 GB, sparse), or a header
    // followed by 4 GiB of nothing: only the header is read.
    auto with_size = [](uint64_t size) { return [size](const std::string& path) { fs::resize_file(path, size); }; };
    // The header, then 20000 rows of 20000 * 3 = 60000 bytes, already a multiple of 4: 1200000054
    // bytes in all.
    const uint64_t rows_20000 = 54 + uint64_t(20000) * 60000;
    // The 20000 x 20000 cases expect this text, so they need a GL limit below 20000.
    const std::string too_large = " is larger than the largest texture (" + std::to_string(largest) + ")";
    struct Sized {
        Damage damage;
        uint64_t size;
    } cases[] = {
        {{"Images/Ballon.bmp", false, bmp_header(20000, 20000), "Images/Ballon.bmp: picture 20000 x 20000" + too_large,
          ""},
         rows_20000},
        {{"Images/Ballon.bmp", false, bmp_header(20000, 20000), "Images/Ballon.bmp: picture 20000 x 20000" + too_large,
          ""},
         4 * gib},
        {{"Images/Terrain.jpg", false, jpeg_claiming(asset("Images/Terrain.jpg"), 20000, 20000),
          "Images/Terrain.jpg: picture 20000 x 20000" + too_large, ""},
         4 * gib},
        // A header the GL takes, in a file far larger than such a picture.
        {{"Images/Terrain.jpg", false, asset("Images/Terrain.jpg"),
          "Images/Terrain.jpg: 4294967296 bytes, more than a "
          "picture of 1024 x 768 can hold",
          ""},
         4 * gib},
    };
    // The header bytes are written first and the file is then stretched to size, so the header
    // stays readable at the front.
    for (const Sized& c : cases) expect_refused(c.damage, with_size(c.size));
}

TEST(Assets, PipesDevicesAndFoldersAreRefusedWithoutWaiting) {
    // The ordinary file written by expect_refused has to go first, since mkfifo fails on an
    // existing path. Nothing ever writes to the pipe, so a plain blocking open for reading would
    // hang until wait_exit gives up.
    auto pipe = [](const std::string& path) {
        fs::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    };
    // /dev/zero never reaches an end, so a program that read it whole would not finish or would
    // outgrow the memory bound.
    auto zero = [](const std::string& path) {
        fs::remove(path);
        fs::create_symlink("/dev/zero", path);
    };
    const std::string not_a_file = ": is a pipe or a device, not a file";
    // The pictures are expected to give their bare path, as a missing one does, while the font has
    // its own wording for a pipe or device.
    struct Made {
        Damage damage;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {{"Images/Terrain.jpg", false, "", "Images/Terrain.jpg", ""}, pipe},
        {{"Images/Ballon.bmp", false, "", "Images/Ballon.bmp", ""}, zero},
        {{"Images/KG.ttf", false, "", "Images/KG.ttf: is a pipe or a device, not a font file", ""}, pipe},
        {{"Images/KG.ttf", false, "", "Images/KG.ttf: is a pipe or a device, not a font file", ""}, zero},
    };
    for (const Made& c : cases) expect_refused(c.damage, c.make);
}

TEST(Assets, DamagedFontsAreRefusedInBoundedMemory) {
    std::string font = asset("Images/KG.ttf");
    // Half a font still opens but yields nothing to draw, whereas an empty file fails on opening,
    // hence the different messages.
    const Damage cases[] = {
        {"Images/KG.ttf", false, font.substr(0, font.size() / 2), "Images/KG.ttf: no visible glyphs", ""},
        // An em of 16 units instead of 1000: every outline 62 times its size.
        {"Images/KG.ttf", false, font_with_em_divided(font, 62), "Images/KG.ttf: glyph ", " is too large for size 40"},
        {"Images/KG.ttf", false, "",
         "Images/KG.ttf: FT_New_Face failed (there is probably a problem with your font file)", ""},
    };
    for (const Damage& c : cases) expect_refused(c);
}

TEST(Assets, GoodAssetsStartWithinTheSameBound) {
    TempDir dir;
    copy_images(dir);
    ProgramRun run;
    ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
    ASSERT_TRUE(run.start(dir.path));
    // Finding the window shows that start-up got past loading; Escape then has to end the program
    // with status 0.
    ASSERT_TRUE(run.find_window("Programme vierge"));
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(20000), 0);
    std::printf("good assets: peak memory %ld MB\n", run.peak_rss_kb / 1024);
    // Shows that a complete load also fits the bound the refusals are held to.
    EXPECT_LT(run.peak_rss_kb, MOST_PEAK_KB);
    EXPECT_EQ(dir.read("ERROR.txt"), "");
}

}  // namespace
