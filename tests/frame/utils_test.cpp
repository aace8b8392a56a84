// Small helpers and the fatal-error exit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "frame/utils.h"
#include "tests/support/fatal_check.h"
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
    // Opening a pipe would wait for its writer, and /dev/zero never ends: neither is a file.
    ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.file("zero"));
    EXPECT_FALSE(file_utils.file_exists(dir.file("pipe")));
    EXPECT_FALSE(file_utils.file_exists(dir.file("zero")));
    EXPECT_FALSE(file_utils.file_exists("/dev/null"));
    std::filesystem::create_symlink(dir.file("some"), dir.file("link"));
    EXPECT_TRUE(file_utils.file_exists(dir.file("link")));
}

// Runs fatal_error in a child process inside dir; the child's exit status.
void expect_fatal_writes(const std::string& message) {
    TempDir dir;
    dir.write("ERROR.txt", "an older, longer message");
    expect_fatal(
        dir, [&message] { fatal_error(message); }, message);
}

TEST(FatalError, WritesTheMessageAndFails) {
    expect_fatal_writes("Images/PT4.bmp");
    expect_fatal_writes("");
    expect_fatal_writes("Error FMOD mal cod\xE9");
}

// Something else than a regular file named ERROR.txt in the working folder is
// left as it is, and what it points at too: the message is on standard error only.
TEST(FatalError, ALinkOrAFolderNamedErrorTxtIsNotWrittenThrough) {
    struct Case {
        const char* what;
        void (*make)(const TempDir& dir);
        const char* said;  // what stands there, on standard error
    } cases[] = {
        {"a link to a file", [](const TempDir& d) { ASSERT_EQ(symlink("target", d.file("ERROR.txt").c_str()), 0); },
         "is a symbolic link"},
        {"a link to nothing", [](const TempDir& d) { ASSERT_EQ(symlink("made", d.file("ERROR.txt").c_str()), 0); },
         "is a symbolic link"},
        {"a link to a folder", [](const TempDir& d) { ASSERT_EQ(symlink("sub", d.file("ERROR.txt").c_str()), 0); },
         "is a symbolic link"},
        {"a folder", [](const TempDir& d) { d.write("ERROR.txt/inside", "kept"); }, "is a folder"},
        {"a pipe without a reader", [](const TempDir& d) { ASSERT_EQ(mkfifo(d.file("ERROR.txt").c_str(), 0600), 0); },
         "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("target", "the user's own file");
        dir.write("sub/file", "x");
        c.make(dir);
        EXPECT_EXIT(
            {
                if (chdir(dir.path.c_str()) != 0) std::exit(99);
                setenv("LC_ALL", "C", 1);
                setenv("XDG_STATE_HOME", dir.file("state").c_str(), 1);  // not written either
                fatal_error("Images/PT4.bmp");
            },
            ::testing::ExitedWithCode(1),
            std::string("^Images/PT4\\.bmp\nERROR\\.txt here ") + c.said +
                "; the message is only on standard error\n$");
        EXPECT_EQ(dir.read("target"), "the user's own file");
        EXPECT_FALSE(std::filesystem::exists(dir.file("made")));
        EXPECT_FALSE(std::filesystem::exists(dir.file("sub/ERROR.txt")));
        EXPECT_EQ(dir.read("sub/file"), "x");
        EXPECT_FALSE(std::filesystem::exists(dir.file("state")));
        EXPECT_FALSE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.file("ERROR.txt"))));
    }
}

// Standard error of fatal_error: the message on a line of its own, with
// ": cannot be opened" exactly when it is the path file_exists last found
// absent, and the innermost loading-file record named with its reason unless
// the message names it already.
TEST(FatalError, StandardErrorSaysWhichFileAndWhy) {
    TempDir dir;
    dir.write("Images/Ballon.bmp", "BM");
    struct Case {
        const char* checked;  // given to file_exists first, or nullptr
        const char* message;
        const char* said;              // regular expression for standard error
        const char* reason = nullptr;  // records for outer.txt, then notes/inner.wav with this reason
    } cases[] = {
        {"Images/PT4.bmp", "Images/PT4.bmp", "^Images/PT4\\.bmp: cannot be opened\n$"},
        {"Images", "Images", "^Images: is a folder\n$"},  // a folder is no file
        {"Images", "Images non trouv\xE9", "^Images non trouv\xE9 \\(a folder\\)\n$"},
        {"Images/PT4.bmp", "Images/PT4.bmp pas trouv\xE9", "^Images/PT4\\.bmp pas trouv\xE9\n$"},
        {"Images/Ballon.bmp", "Images/Ballon.bmp", "^Images/Ballon\\.bmp\n$"},  // there, but damaged
        {"Images/PT4.bmp", "Oups ! BMP != 54", "^Oups ! BMP != 54\n$"},
        {nullptr, "Images/PT4.bmp", "^Images/PT4\\.bmp\n$"},  // not looked for: nothing is known
        {nullptr, "Error FMOD", "^Error FMOD\nwhile loading notes/inner\\.wav\n$", ""},
        {nullptr, "Error FMOD", "^Error FMOD\nwhile loading notes/inner\\.wav: is empty\n$", "is empty"},
        {nullptr, "notes/inner.wav: cut", "^notes/inner\\.wav: cut\n$", "is empty"},  // named already
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                if (chdir(dir.path.c_str()) != 0) std::exit(99);
                setenv("LC_ALL", "C", 1);  // standard error in the messages' own bytes
                if (c.checked) file_utils.file_exists(c.checked);
                std::unique_ptr<LoadingFile> outer;
                std::unique_ptr<LoadingFile> inner;
                if (c.reason) {
                    outer = std::make_unique<LoadingFile>("outer.txt");
                    inner = std::make_unique<LoadingFile>("notes/inner.wav");
                    inner->reason = c.reason;
                }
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

// The framework's data: $GLACIBALL_DATA_DIR when it holds the file, else
// share/glaciball above the program (the build tree keeps the fonts there),
// else the prefix's the library was installed to (for this build's library,
// the configured one), else $XDG_DATA_DIRS; a file found nowhere gets the path
// where the variable, or else the installed prefix, would have it.
TEST(FrameworkDataFile, OverrideThenAboveTheProgramThenTheConfiguredPrefix) {
    TempDir dir;
    dir.write("data/fonts/frost.txt", "a font of the user's");
    const std::string build = BUILD_DATA_DIR, configured = CONFIGURED_DATA_DIR;
    struct Case {
        const char* variable;  // GLACIBALL_DATA_DIR under dir; nullptr: unset
        const char* path;
        std::string found;
    } cases[] = {
        {nullptr, "fonts/frost.txt", build + "/fonts/frost.txt"},
        {"data", "fonts/frost.txt", dir.file("data/fonts/frost.txt")},
        {"elsewhere", "fonts/frost.txt", build + "/fonts/frost.txt"},  // not there: the next place
        {"", "fonts/frost.bmp", build + "/fonts/frost.bmp"},           // empty: unset
        {nullptr, "fonts/none.txt", configured + "/fonts/none.txt"},
        {"data", "fonts/none.txt", dir.file("data/fonts/none.txt")},
    };
    for (const Case& c : cases) {
        std::string variable = c.variable == nullptr || c.variable[0] == '\0' ? "" : dir.file(c.variable);
        if (c.variable)
            setenv("GLACIBALL_DATA_DIR", variable.c_str(), 1);
        else
            unsetenv("GLACIBALL_DATA_DIR");
        EXPECT_EQ(file_utils.framework_data_file(c.path), c.found)
            << (c.variable ? c.variable : "unset") << " " << c.path;
    }
    unsetenv("GLACIBALL_DATA_DIR");
}

// After the installed prefix: glaciball/ of each folder of $XDG_DATA_DIRS in
// turn, relative and empty entries left out; the data above the program and
// $GLACIBALL_DATA_DIR still come first.
TEST(FrameworkDataFile, ThenEachFolderOfXdgDataDirs) {
    TempDir dir;
    dir.write("first/glaciball/fonts/both.txt", "");
    dir.write("second/glaciball/fonts/both.txt", "");
    dir.write("second/glaciball/fonts/second.txt", "");
    dir.write("second/glaciball/fonts/frost.txt", "");
    dir.write("relative/glaciball/fonts/relative.txt", "");
    dir.write("data/fonts/second.txt", "");
    const std::string build = BUILD_DATA_DIR, configured = CONFIGURED_DATA_DIR;
    char saved[4096];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir(dir.path.c_str()), 0);  // where the relative entry would lead
    struct Case {
        const char* variable;  // GLACIBALL_DATA_DIR under dir; nullptr: unset
        const char* path;
        std::string found;
    } cases[] = {
        {nullptr, "fonts/both.txt", dir.file("first/glaciball/fonts/both.txt")},
        {nullptr, "fonts/second.txt", dir.file("second/glaciball/fonts/second.txt")},
        {nullptr, "fonts/frost.txt", build + "/fonts/frost.txt"},
        {"data", "fonts/second.txt", dir.file("data/fonts/second.txt")},
        {nullptr, "fonts/relative.txt", configured + "/fonts/relative.txt"},
        {"data", "fonts/relative.txt", dir.file("data/fonts/relative.txt")},
    };
    const std::string folders = "relative::" + dir.file("first") + ":" + dir.file("second") + ":";
    setenv("XDG_DATA_DIRS", folders.c_str(), 1);
    for (const Case& c : cases) {
        if (c.variable)
            setenv("GLACIBALL_DATA_DIR", dir.file(c.variable).c_str(), 1);
        else
            unsetenv("GLACIBALL_DATA_DIR");
        EXPECT_EQ(file_utils.framework_data_file(c.path), c.found)
            << (c.variable ? c.variable : "unset") << " " << c.path;
    }
    unsetenv("GLACIBALL_DATA_DIR");
    unsetenv("XDG_DATA_DIRS");
    ASSERT_EQ(chdir(saved), 0);
}

}  // namespace
