// Small helpers and the fatal-error exit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/utils.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(FileExtension, Table) {
    struct Case {
        const char* path;
        const char* extension;
    } cases[] = {
        {"Images/Terrain.jpg", "jpg"}, {"Ballon.BMP", "BMP"}, {".profile", ""}, {"name.", ""},
        {"a", ""},                     {"", ""},              {"dir.d/file", "d/file"},
        {"a.b.c", "c"},                {"x.y", "y"},
    };
    for (const Case& c : cases) EXPECT_EQ(path_utils.file_extension(c.path), c.extension) << c.path;
}

TEST(TextHelpers, NumbersAndCase) {
    EXPECT_EQ(text_utils.int_to_text(-7), "-7");
    EXPECT_EQ(text_utils.int_to_text(INT32_MIN), "-2147483648");
    EXPECT_EQ(text_utils.float_to_text(0.1f), "0.100000");
    EXPECT_EQ(text_utils.float_to_text_2dp(2.5f), "2.50");
    EXPECT_EQ(text_utils.float_to_text(3.4e38f).size(), 46u);
    std::string s = "AbC \xC9t\xE9 Z";
    text_utils.to_lower(s);
    EXPECT_EQ(s, "abc \xC9t\xE9 z");  // only ASCII letters change
}

TEST(SetBytes, FillsOnlyWhenCountIsPositive) {
    unsigned char buffer[4] = {1, 2, 3, 4};
    set_bytes(buffer, 0, 9);
    set_bytes(buffer, -3, 9);
    EXPECT_EQ(buffer[0], 1);
    set_bytes(buffer, 3, 9);
    EXPECT_EQ(buffer[2], 9);
    EXPECT_EQ(buffer[3], 4);
}

TEST(FileExists, FilesOnly) {
    TempDir dir;
    dir.write("empty", "");
    dir.write("some", "x");
    mkdir(dir.file("folder").c_str(), 0755);
    EXPECT_TRUE(file_utils.file_exists(dir.file("empty")));
    EXPECT_TRUE(file_utils.file_exists(dir.file("some")));
    EXPECT_FALSE(file_utils.file_exists(dir.file("folder")));
    EXPECT_FALSE(file_utils.file_exists(dir.file("missing")));
}

// Runs fatal_error in a child process inside dir; the child's exit status.
void expect_fatal_writes(const std::string& message) {
    TempDir dir;
    dir.write("ERROR.txt", "an older, longer message");
    EXPECT_EXIT(
        {
            if (chdir(dir.path.c_str()) != 0) std::exit(99);
            fatal_error(message);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(dir.read("ERROR.txt"), message);
}

TEST(FatalError, WritesTheMessageAndFails) {
    expect_fatal_writes("Images/PT4.bmp");
    expect_fatal_writes("");
    expect_fatal_writes("Error FMOD mal cod\xE9");
}

}  // namespace
