// Paths, file sizes, directory listings, copying, renaming and deleting, on real files.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "frame/utils.h"
#include "platform/platform.h"
#include "tests/support/fatal_check.h"
#include "tests/support/temp_dir.h"

namespace {

using Names = std::vector<std::string>;

// Used for the listings whose order is not promised. The results of list_directory are compared
// unsorted, so its order is part of what the tests hold fixed.
Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Both separators are recognised, but the one put after a directory is a backslash whatever the
// path used. The extension starts at the last dot of the whole path, even one in a folder name:
// "old.dir/file" is cut to "old", and its base name is then "old" as well. A dot at the very start
// is no extension, so ".profile" stays whole.
TEST(PathParts, Table) {
    struct Case {
        const char* path;
        const char* file_name;
        const char* directory;
        const char* directory_with_separator;
        const char* stripped;
        const char* base;
    } cases[] = {
        {"data/a.txt", "a.txt", "data", "data\\", "data/a", "a"},
        {"a.txt", "a.txt", "", "", "a", "a"},
        {"data\\sub/", "", "data\\sub", "data\\sub\\", "data\\sub/", ""},
        {"c:\\x\\y.bmp", "y.bmp", "c:\\x", "c:\\x\\", "c:\\x\\y", "y"},
        {"archive.tar.gz", "archive.tar.gz", "", "", "archive.tar", "archive.tar"},
        {".profile", ".profile", "", "", ".profile", ".profile"},
        {"old.dir/file", "file", "old.dir", "old.dir\\", "old", "old"},
        {"/", "", "", "\\", "/", ""},
        {"x", "x", "", "", "x", "x"},
        {"", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(path_utils.file_name(c.path), c.file_name) << c.path;
        EXPECT_EQ(path_utils.directory_part(c.path, false), c.directory) << c.path;
        EXPECT_EQ(path_utils.directory_part(c.path, true), c.directory_with_separator) << c.path;
        EXPECT_EQ(path_utils.strip_extension(c.path), c.stripped) << c.path;
        EXPECT_EQ(path_utils.base_name(c.path), c.base) << c.path;
    }
}

TEST(OsPath, BackslashesBecomeSlashes) {
    EXPECT_EQ(os_path("a\\b/c\\"), "a/b/c/");
    EXPECT_EQ(os_path("plain"), "plain");
}

// "?" needs exactly one character, while "*" also takes none: "**a" matches "ba". "*.*" matches a
// name without a dot, as on Windows. Letter case counts.
TEST(WildcardMatch, StarAndQuestionMark) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        // clang-format off
        {"*", "anything", true},   {"*", ".", true},        {"*.txt", "a.txt", true},   {"*.txt", "a.txt.bak", false},
        {"a?c", "abc", true},      {"a?c", "ac", false},    {"*b*", "abc", true},       {"*.*", "noext", true},
        {"a*b*c", "axxbyyc", true}, {"a*b*c", "axxbyy", false}, {"", "", true},          {"x", "X", false},
        {"**a", "ba", true},       {"?", "", false},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(FileSize, BytesOrZero) {
    TempDir dir;
    // Five bytes with the carriage return counted, so a size taken after line-end translation
    // would be wrong.
    dir.write("five", "a\r\nbc");
    dir.write("empty", "");
    EXPECT_EQ(file_utils.file_size(dir.file("five")), 5);
    EXPECT_EQ(file_utils.file_size(dir.path + "\\five"), 5);  // a backslash separates too
    EXPECT_EQ(file_utils.file_size(dir.file("empty")), 0);
    // A result of 0 does not tell an empty file from a missing one or from a folder; callers that
    // care need another check.
    EXPECT_EQ(file_utils.file_size(dir.file("missing")), 0);
    EXPECT_EQ(file_utils.file_size(dir.path), 0);
}

TEST(DirectoryServices, MakeRemoveAndCurrent) {
    TempDir dir;
    std::string sub = dir.path + "\\made";
    EXPECT_TRUE(file_utils.make_directory(sub));
    EXPECT_FALSE(file_utils.make_directory(sub));  // already there
    dir.write("made/inside", "x");
    EXPECT_FALSE(file_utils.remove_directory(sub));  // not empty
    // The folder has to be emptied by hand, as remove_directory refuses to delete contents.
    unlink(dir.file("made/inside").c_str());
    EXPECT_TRUE(file_utils.remove_directory(sub));
    EXPECT_FALSE(file_utils.remove_directory(sub));
    // Just the last level is created, so missing parents make the call fail. The loop below
    // therefore makes its folders one at a time.
    EXPECT_FALSE(file_utils.make_directory(dir.file("no/such/parent")));

    // A working directory far longer than 556 characters.
    std::string deep = dir.path;
    // Each round adds a slash and 100 letters, so the path grows by 808 characters while every
    // single name stays short enough for the file system.
    for (int i = 0; i < 8; ++i) {
        deep += "/" + std::string(100, char('a' + i));
        ASSERT_TRUE(file_utils.make_directory(deep));
    }
    // Declared after dir, so it is destroyed before dir is.
    InDirectory in(deep);
    EXPECT_EQ(file_utils.current_directory(), deep);
}

// The names are chosen to separate the listing rules: two that differ in case alone, one with a
// leading dot, a folder with a dot and one without. It needs a file system that tells
// "picture.BMP" from "picture.bmp". A new entry here changes the expected lists of every test that
// uses the folder.
struct ListingFolder : TempDir {
    ListingFolder() {
        write("a.txt", "1");
        write("b.TXT", "2");
        write("notes", "3");
        write(".hidden", "4");
        write("picture.BMP", "5");
        write("picture.bmp", "6");
        write("sub.dir/inner", "7");
        mkdir(file("plain").c_str(), 0755);
    }
};

// The pattern is tested against names and the flag against kinds: "*.dir" finds sub.dir with the
// flag and nothing without it. With the flag, "*" also gives "." and "..". An empty pattern
// matches nothing, not even the folder itself.
TEST(ListDirectory, PatternsAndFlags) {
    ListingFolder dir;
    struct Case {
        const char* pattern;
        bool directories;
        Names names;
    } cases[] = {
        {"*",
         true,
         {".", "..", ".hidden", "a.txt", "b.TXT", "notes", "picture.BMP", "picture.bmp", "plain", "sub.dir"}},
        {"*", false, {".hidden", "a.txt", "b.TXT", "notes", "picture.BMP", "picture.bmp"}},
        {"*.txt", true, {"a.txt"}},
        {"picture.???", false, {"picture.BMP", "picture.bmp"}},
        {"*.dir", true, {"sub.dir"}},
        {"*.dir", false, {}},
        {"nothing*", true, {}},
        {"notes", false, {"notes"}},
        {"", true, {}},
    };
    for (const Case& c : cases) {
        // Results are appended, so a caller reusing a list must clear it first.
        Names names = {"kept"};
        file_utils.list_directory(dir.path + "\\" + c.pattern, names, c.directories, false);
        Names expected = {"kept"};
        expected.insert(expected.end(), c.names.begin(), c.names.end());
        EXPECT_EQ(names, expected) << c.pattern;
    }
    Names with_path;
    file_utils.list_directory(dir.path + "/*.txt", with_path, false, true);
    // The folder and the name are joined by a backslash even though the pattern was given with a
    // slash.
    EXPECT_EQ(with_path, Names{dir.path + "\\a.txt"});
    Names none;
    // A folder that does not exist gives an empty result and is not fatal.
    file_utils.list_directory(dir.file("missing") + "\\*", none, true, true);
    EXPECT_TRUE(none.empty());
}

// The test is on the name, so the folder "plain" is listed like a file. The flag adds the names
// that begin with a dot.
TEST(ListWithoutExtension, ByNameOnly) {
    ListingFolder dir;
    Names names;
    file_utils.list_without_extension(dir.path, names, false);
    EXPECT_EQ(sorted(names), (Names{"notes", "plain"}));
    names.clear();
    file_utils.list_without_extension(dir.path, names, true);
    EXPECT_EQ(sorted(names), (Names{".", "..", ".hidden", "notes", "plain"}));
    file_utils.list_without_extension(dir.file("missing"), names, true);
    file_utils.list_without_extension("", names, true);
    // The five names are those of the call before: a missing folder and an empty path add nothing
    // and leave the list as it was.
    EXPECT_EQ(names.size(), 5u);
}

// The filter is compared with letter case, so "bmp" passes over picture.BMP. An empty filter takes
// names with a dot past their first character, folders too, and the flag then adds all the rest.
// With "txt" the flag changes nothing: "notes" and "plain" stay out.
TEST(ListFilesWithExtension, ExactExtension) {
    ListingFolder dir;
    struct Case {
        const char* filter;
        bool without_extension;
        Names names;
    } cases[] = {
        {"bmp", false, {"picture.bmp"}},
        {"txt", true, {"a.txt"}},
        {"", false, {"a.txt", "b.TXT", "picture.BMP", "picture.bmp", "sub.dir"}},
        {"", true, {".", "..", ".hidden", "a.txt", "b.TXT", "notes", "picture.BMP", "picture.bmp", "plain", "sub.dir"}},
    };
    for (const Case& c : cases) {
        Names names;
        file_utils.list_files_with_extension(dir.path, names, c.filter, c.without_extension);
        EXPECT_EQ(sorted(names), c.names) << c.filter;
    }
}

TEST(CopyFile, WholeBytes) {
    TempDir dir;
    // The length is given because a plain literal would end at its zero byte. The CR LF and \xFF
    // would show any text conversion.
    std::string bytes("bin\0\r\n\xFF data", 12);
    dir.write("src", bytes);
    EXPECT_TRUE(file_utils.copy_file(dir.file("src"), dir.path + "\\dst"));
    EXPECT_EQ(dir.read("dst"), bytes);
    // Longer than the 12 new bytes, so a copy that did not shorten the target would leave a tail.
    dir.write("dst", "a much longer earlier content");
    EXPECT_TRUE(file_utils.copy_file(dir.file("src"), dir.file("dst")));
    EXPECT_EQ(dir.read("dst"), bytes);
    // Opening the target for writing first would empty the source here; copying a file onto itself
    // has to keep its bytes.
    EXPECT_TRUE(file_utils.copy_file(dir.file("src"), dir.file("src")));
    EXPECT_EQ(dir.read("src"), bytes);
    EXPECT_FALSE(file_utils.copy_file(dir.file("missing"), dir.file("other")));
    // The source must be found before the target is created, or a failed copy would leave an empty
    // file.
    EXPECT_FALSE(file_utils.file_exists(dir.file("other")));
    EXPECT_FALSE(file_utils.copy_file(dir.file("src"), dir.file("no/such/dir/copy")));
}

TEST(RenameAndDelete, ExistingFiles) {
    TempDir dir;
    dir.write("old", "x");
    file_utils.rename_file(dir.path + "\\old", dir.path + "\\new");
    EXPECT_FALSE(file_utils.file_exists(dir.file("old")));
    EXPECT_EQ(dir.read("new"), "x");
    file_utils.delete_file(dir.path + "\\new");
    EXPECT_FALSE(file_utils.file_exists(dir.file("new")));
}

// Neither call returns a status: failure ends the program, with the path in the message as the
// caller wrote it, backslash included.
TEST(RenameAndDelete, MissingFileIsFatal) {
    TempDir dir;
    expect_fatal(
        dir, [] { file_utils.rename_file("gone.txt", "other.txt"); }, "Error renaming gone.txt");
    expect_fatal(
        dir, [] { file_utils.delete_file("sub\\gone.txt"); }, "Error deleting sub\\gone.txt");
}

TEST(DeleteFiles, MatchingFilesOnly) {
    ListingFolder dir;
    file_utils.delete_files(dir.path, "*.txt");
    // Matching nothing is no error, unlike delete_file on a missing file.
    file_utils.delete_files(dir.path, "nothing*");
    Names left;
    file_utils.list_directory(dir.path + "\\*", left, false, false);
    EXPECT_EQ(left, (Names{".hidden", "b.TXT", "notes", "picture.BMP", "picture.bmp"}));
    file_utils.delete_files(dir.path, "*");
    left.clear();
    file_utils.list_directory(dir.path + "\\*", left, true, false);
    // Even "*" removes files of this folder alone and does not go down into sub.dir.
    EXPECT_EQ(left, (Names{".", "..", "plain", "sub.dir"}));  // directories stay
    EXPECT_EQ(dir.read("sub.dir/inner"), "7");
}

}  // namespace
