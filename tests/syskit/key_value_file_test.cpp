// Key-value settings files on real files, checked byte for byte after rewrites.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/utils.h"
#include "syskit/key_value_file.h"
#include "tests/support/fatal_check.h"
#include "tests/support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;

// Both lines end in CRLF and the second carries a comment. A rewrite drops that comment, so
// comparing a file with this text shows whether it was rewritten at all. It is 38 bytes long.
const char SETTINGS[] = "width = 800\r\nheight=600// the window\r\n";

// A tab or the byte \xE9 ends a line just as a line feed does, while CR LF together count as one
// end. A zero byte ends the whole text: "x\0y\nz" gives the single line "x". An end at the very
// close of the text adds no further empty line.
TEST(ConfigFile, LinesByTheByteRule) {
    TempDir dir;
    struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\n\r\nb\n\n", {"a", "", "", "b", ""}},
        {"\r\na", {"", "a"}},
        {"\n\n\na", {"", "", "", "a"}},
        {"\ta", {"", "a"}},
        {"name = a\tb", {"name = a", "b"}},
        {"caf\xE9=1", {"caf", "=1"}},
        {std::string("x\0y\nz", 5), {"x"}},
        {"", {}},
        {"   \r\n", {"   "}},
    };
    for (const Case& c : cases) {
        dir.write("s.ini", c.text);
        ConfigFile config;
        // The old entry must be gone after the call: load_lines replaces the lines and does not
        // append to them.
        config.lines = {"earlier"};
        config.load_lines(dir.file("s.ini"), false);
        EXPECT_EQ(config.lines, c.lines) << c.text;
    }
}

TEST(ConfigFile, KeysAndValues) {
    TempDir dir;
    dir.write("s.ini",
              "width = 800\r\n"
              "height=600// comment\r\n"
              "// only a comment\r\n"
              "empty =\r\n"
              "=ignored\r\n"
              "a=b=c\r\n"
              "twice==2\r\n"
              "name = a\tb\r\n"
              "blank =   \r\n"
              "dup = 1\r\n"
              "dup = 2\r\n");
    ConfigFile config;
    config.load_lines(dir.file("s.ini"), true);
    // "=ignored" and "a=b=c" give no entry, since one has no key and the other splits into three
    // pieces. "twice==2" still works because the empty piece between the signs is dropped. The
    // later "dup" wins, and a value of blanks alone keeps its three blanks.
    std::map<std::string, std::string> expected = {
        {"width", "800"}, {"height", "600"}, {"empty", ""}, {"twice", "2"},
        {"name", "a"},    {"blank", "   "},  {"dup", "2"},
    };
    EXPECT_EQ(config.values, expected);
    // The text has 11 line ends and one tab, which splits "name = a\tb" in two: 12 lines, less the
    // one holding nothing but a comment.
    EXPECT_EQ(config.lines.size(), 11u);  // the comment-only line is gone
}

TEST(ConfigFile, OneCallReads) {
    TempDir dir;
    dir.write("s.ini", std::string(SETTINGS) + "ratio = 1,25\r\nlist = 1, 2;3\r\n");
    std::string path = dir.path + "\\s.ini";
    EXPECT_EQ(get_config_int(path, "width"), 800);
    EXPECT_EQ(get_config_int(path, "height"), 600);
    EXPECT_EQ(get_config_int(path, "depth"), 0);
    EXPECT_EQ(get_config_value(path, "depth"), "");
    // The comma is read as a decimal point here, while in the list below it parts two numbers.
    EXPECT_FLOAT_EQ(get_config_float(path, "ratio"), 1.25f);
    EXPECT_EQ(get_config_float(path, "depth"), 0.0f);
    std::vector<int32_t> ints = {9};
    get_config_ints(path, "list", ints);
    EXPECT_EQ(ints, (std::vector<int32_t>{1, 2, 3}));
    get_config_ints(path, "depth", ints);
    // A missing key reads as empty text, which parses to one 0 and not to an empty list. The
    // earlier contents are replaced in both calls.
    EXPECT_EQ(ints, (std::vector<int32_t>{0}));
}

// The text before "=" is kept with its blanks, then "= " and the new value follow: "width = 800"
// becomes "width = 1024", but "height=600" becomes "height= 7". Each line with the key is changed,
// duplicates included. Even when the key is not found the file is written back, without comments
// or empty lines and with CRLF ends.
TEST(SetConfigValue, RewritesCleanedLines) {
    TempDir dir;
    struct Case {
        std::string before;
        const char* key;
        const char* value;
        std::string after;
    } cases[] = {
        {SETTINGS, "width", "1024", "width = 1024\r\nheight=600\r\n"},
        {SETTINGS, "height", "7", "width = 800\r\nheight= 7\r\n"},
        {SETTINGS, "depth", "3", "width = 800\r\nheight=600\r\n"},  // not added
        {"k = 1\n\n// note\nk=2 // again\n", "k", "x", "k = x\r\nk= x\r\n"},
        {"twice==2\r\n", "twice", "3", "twice= 3\r\n"},
        {"a=b=c\r\n", "a", "1", "a=b=c\r\n"},
        {"", "k", "1", ""},
    };
    for (const Case& c : cases) {
        dir.write("s.ini", c.before);
        set_config_value(dir.file("s.ini"), c.key, c.value);
        EXPECT_EQ(dir.read("s.ini"), c.after) << c.before;
    }
    // The last case left s.ini empty, so this reads a key from a file without lines.
    EXPECT_EQ(get_config_value(dir.file("s.ini"), "k"), "");
}

// Runs action in a child process that file permissions bind (root becomes
// "nobody" first), with writes limited to size_limit bytes.
void in_limited_child(const std::function<void()>& action, rlim_t size_limit) {
    // Exit codes 98 and 97 tell a failed setup apart from a failing action. With SIGXFSZ ignored,
    // a write past the limit returns an error to the caller; by default the signal would kill the
    // child.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::exit(98);
            signal(SIGXFSZ, SIG_IGN);
            rlimit limit;
            limit.rlim_cur = limit.rlim_max = size_limit;
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) std::exit(97);
            action();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(SetConfigValue, FailedRewriteKeepsTheOldFile) {
    TempDir dir;
    // The child may run as another user, who must be able to create files here. Otherwise the
    // folder would stop all three rewrites, and not the obstacle meant for each.
    chmod(dir.path.c_str(), 0777);
    dir.write("readonly.ini", SETTINGS);
    // A rename over this file would succeed, as it needs write permission on the folder alone. The
    // case therefore shows that the file's own mode is respected too.
    chmod(dir.file("readonly.ini").c_str(), 0444);
    dir.write("locked/s.ini", SETTINGS);
    chmod(dir.file("locked/s.ini").c_str(), 0666);
    chmod(dir.file("locked").c_str(), 0555);  // takes no new file beside s.ini
    dir.write("big.ini", SETTINGS);
    chmod(dir.file("big.ini").c_str(), 0666);
    std::string path = dir.path;
    // With 40 bytes allowed, the two short rewrites (23 bytes) would fit, so permissions alone
    // stop them. The one for big.ini needs 71 bytes and fails while writing.
    in_limited_child(
        [&] {
            set_config_value(path + "/readonly.ini", "width", "1");
            set_config_value(path + "/locked/s.ini", "width", "1");
            set_config_value(path + "/big.ini", "width", "a value that makes the file longer than the limit");
        },
        40);
    // Deleting s.ini needs write permission on its folder.
    chmod(dir.file("locked").c_str(), 0755);
    EXPECT_EQ(dir.read("readonly.ini"), SETTINGS);
    EXPECT_EQ(dir.read("locked/s.ini"), SETTINGS);
    EXPECT_EQ(dir.read("big.ini"), SETTINGS);
    std::vector<std::string> left;
    file_utils.list_directory(dir.path + "/*", left, false, false);
    EXPECT_EQ(left, (std::vector<std::string>{"big.ini", "readonly.ini"}));  // no temporary file left
}

TEST(SetConfigValue, KeepsPermissionsOwnerAndLinks) {
    TempDir dir;
    dir.write("private.ini", SETTINGS);
    chmod(dir.file("private.ini").c_str(), 0640);
    bool root = geteuid() == 0;
    // Giving a file to another owner takes root, so an ordinary user checks the mode and the link
    // alone.
    if (root) {
        ASSERT_EQ(chown(dir.file("private.ini").c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(symlink("private.ini", dir.file("link.ini").c_str()), 0);

    set_config_value(dir.file("link.ini"), "width", "1024");
    EXPECT_EQ(dir.read("private.ini"), "width = 1024\r\nheight=600\r\n");  // the file the link leads to
    // lstat looks at the link itself and stat at its target. Replacing the link with a regular
    // file would pass the content check if read through the link, but not this one.
    struct stat info;
    ASSERT_EQ(lstat(dir.file("link.ini").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    ASSERT_EQ(stat(dir.file("private.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(info.st_uid, 65534u);
    }
    std::vector<std::string> left;
    file_utils.list_directory(dir.path + "/*", left, false, false);
    EXPECT_EQ(left, (std::vector<std::string>{"link.ini", "private.ini"}));
}

// A missing file is not treated like a missing key, which reads as 0 or is left out of the
// rewrite. Writing does not create the file either.
TEST(ConfigFile, MissingFileIsFatal) {
    TempDir dir;
    expect_fatal(
        dir, [] { get_config_int("conf\\absent.ini", "k"); }, "conf\\absent.ini");
    expect_fatal(
        dir, [] { set_config_value("absent.ini", "k", "v"); }, "absent.ini");
}

}  // namespace
