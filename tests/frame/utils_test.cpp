// Small helpers and the fatal-error exit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "frame/utils.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(FileExtension, Table) {
    struct Case {
        const char* path;
        const char* extension;
    } cases[] = {
        // clang-format off
        {"Images/Terrain.jpg", "jpg"}, {"Ballon.BMP", "BMP"}, {".profile", ""}, {"name.", ""},
        {"a", ""},                     {"", ""},              {"dir.d/file", "d/file"},
        {"a.b.c", "c"},                {"x.y", "y"},
        // clang-format on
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

// Standard error of fatal_error: the message on a line of its own, with
// ": cannot be opened" exactly when it is the path file_exists last found absent.
TEST(FatalError, SaysWhenTheFileCannotBeOpened) {
    TempDir dir;
    dir.write("Images/Ballon.bmp", "BM");
    struct Case {
        const char* checked;  // given to file_exists first, or nullptr
        const char* message;
        const char* said;     // regular expression for standard error
    } cases[] = {
        {"Images/PT4.bmp", "Images/PT4.bmp", "^Images/PT4\\.bmp: cannot be opened\n$"},
        {"Images", "Images", "^Images: cannot be opened\n$"},  // a folder is no file
        {"Images/Ballon.bmp", "Images/Ballon.bmp", "^Images/Ballon\\.bmp\n$"},  // there, but damaged
        {"Images/PT4.bmp", "Oups ! BMP != 54", "^Oups ! BMP != 54\n$"},
        {nullptr, "Images/PT4.bmp", "^Images/PT4\\.bmp\n$"},  // not looked for: nothing is known
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                if (chdir(dir.path.c_str()) != 0) std::exit(99);
                if (c.checked) file_utils.file_exists(c.checked);
                fatal_error(c.message);
            },
            ::testing::ExitedWithCode(1), c.said)
            << c.message;
        EXPECT_EQ(dir.read("ERROR.txt"), c.message);
    }
}

// A working directory that cannot take ERROR.txt (/proc takes no new files,
// whoever runs the test): the file goes to the state folder, made as needed.
TEST(FatalError, OutsideAWritableFolderTheMessageGoesToTheStateFolder) {
    TempDir dir;
    struct Case {
        std::string state_home;  // XDG_STATE_HOME; "" for unset
        std::string folder;      // where ERROR.txt goes, under dir (HOME)
    } cases[] = {
        {"", ".local/state/glaciball"},
        {"relative/state", ".local/state/glaciball"},  // not absolute: ignored
        {dir.file("xdg/state"), "xdg/state/glaciball"},
    };
    for (const Case& c : cases) {
        std::string saved = dir.file(c.folder + "/ERROR.txt");
        EXPECT_EXIT(
            {
                setenv("HOME", dir.path.c_str(), 1);
                if (c.state_home.empty())
                    unsetenv("XDG_STATE_HOME");
                else
                    setenv("XDG_STATE_HOME", c.state_home.c_str(), 1);
                if (chdir("/proc") != 0) std::exit(99);
                fatal_error("Images/Terrain.jpg");
            },
            ::testing::ExitedWithCode(1),
            "^Images/Terrain\\.jpg\nERROR\\.txt cannot be written here; the message is in " + saved + "\n$")
            << c.folder;
        EXPECT_EQ(read_file_bytes(saved), "Images/Terrain.jpg") << c.folder;
        std::filesystem::remove_all(dir.file(".local"));
        std::filesystem::remove_all(dir.file("xdg"));
    }
}

TEST(FatalError, WithNowhereToWriteStandardErrorSaysSo) {
    EXPECT_EXIT(
        {
            setenv("XDG_STATE_HOME", "/proc/no/state", 1);
            if (chdir("/proc") != 0) std::exit(99);
            fatal_error("Images/Terrain.jpg");
        },
        ::testing::ExitedWithCode(1),
        "^Images/Terrain\\.jpg\nERROR\\.txt cannot be written here nor in /proc/no/state/glaciball\n$");
}

// Data files: the working directory's Images/ first, else share/<program>
// beside the executable's folder.
TEST(DataFile, WorkingDirectoryFirstThenBesideTheExecutable) {
    TempDir dir;
    std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string prefix = exe.substr(0, exe.rfind('/'));
    prefix = prefix.substr(0, prefix.rfind('/'));
    char saved[4096];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir(dir.path.c_str()), 0);
    EXPECT_EQ(file_utils.data_file("Images/Terrain.jpg", "glaciball"), prefix + "/share/glaciball/Images/Terrain.jpg");
    dir.write("Images/other", "");
    EXPECT_EQ(file_utils.data_file("Images/Terrain.jpg", "glaciball"), "Images/Terrain.jpg");
    EXPECT_EQ(file_utils.data_file("Images\\Terrain.jpg", "glaciball"), "Images\\Terrain.jpg");
    dir.write("Sons", "a file, not a folder");
    EXPECT_EQ(file_utils.data_file("Sons/but.wav", "jeu"), prefix + "/share/jeu/Sons/but.wav");
    ASSERT_EQ(chdir(saved), 0);
}

}  // namespace
