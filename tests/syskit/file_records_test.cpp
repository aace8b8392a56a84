// The file writer and reader records, checked byte for byte on real files.
#include <gtest/gtest.h>

#include "frame/utils.h"
#include "syskit/file_records.h"
#include "tests/support/temp_dir.h"

namespace {

// Writes and reads real files through the two records and compares the bytes with literals. The
// writer tests fix the layout: lines end in CR LF, a counted string is a four-byte length, lowest
// byte first, and then its bytes, and a fixed text fills 100 bytes. The reader tests take such
// fields back in the order written, then go on to damaged files and files that cannot be read
// whole. Strings with zero bytes inside are built with an explicit size, as a plain literal would
// end at the first zero.
std::string bytes(const char* text, size_t size) { return std::string(text, size); }

TEST(FileWriter, TextLinesAndNumbers) {
    TempDir dir;
    FileWriter w;
    ASSERT_TRUE(w.open_for_writing(dir.path + "\\out"));
    EXPECT_TRUE(w.write_text("caf\xE9", false));
    // Empty text with a line end gives just CR LF; with the two from write_newlines, three follow
    // the first word.
    EXPECT_TRUE(w.write_text("", true));
    EXPECT_TRUE(w.write_newlines(2));
    EXPECT_TRUE(w.write_lines({"a", "", "b"}));
    // An empty list writes nothing, not even a line end.
    EXPECT_TRUE(w.write_lines({}));
    const float floats[] = {1.5f, 2.0f};
    EXPECT_TRUE(w.write_floats(floats, 2, false, true));  // eleven bytes
    // The third argument selects the number format: 1.5 comes out as 1.500000 here and as 1.50 in
    // the call before.
    EXPECT_TRUE(w.write_floats(floats, 1, true, false));
    EXPECT_TRUE(w.write_int(-7, true));
    EXPECT_TRUE(w.write_int(12, false));
    EXPECT_EQ(w.close(), 0);
    EXPECT_EQ(w.close(), 0);  // a second close does nothing
    EXPECT_EQ(dir.read("out"), "caf\xE9\r\n\r\n\r\na\r\n\r\nb\r\n1.50 2.00\r\n1.500000-7\r\n12");
}

TEST(FileWriter, ClosedWriterWritesNothing) {
    FileWriter w;
    EXPECT_FALSE(w.write_text("x", true));
    EXPECT_FALSE(w.write_newlines(1));
    EXPECT_FALSE(w.write_lines({"x"}));
    EXPECT_FALSE(w.write_int(1, false));
    // Unlike the calls above, the counted and fixed writes answer true with no file open, so their
    // result does not tell whether anything was written.
    EXPECT_TRUE(w.write_counted_string("x"));
    EXPECT_TRUE(w.write_fixed_text("x"));
    EXPECT_EQ(w.close(), 0);
    TempDir dir;
    // Opening does not create missing folders.
    EXPECT_FALSE(w.open_for_writing(dir.file("no/such/dir/out")));
}

TEST(FileWriter, CountedAndFixedFields) {
    TempDir dir;
    FileWriter w;
    ASSERT_TRUE(w.open_for_writing(dir.file("fields")));
    w.write_counted_string("");
    w.write_counted_string(bytes("a\0b", 3));
    w.write_fixed_text("name");
    w.write_fixed_text(std::string(150, 'x'));
    w.write_fixed_text(bytes("ab\0cd", 5));
    w.close();
    std::string expected = bytes("\0\0\0\0\3\0\0\0a\0b", 11);
    expected += "name" + std::string(96, '\0');
    // Of 150 characters 99 are kept, so that the field of 100 still ends in a zero byte. A text
    // with a zero inside is cut there: "ab" and 98 zeros.
    expected += std::string(99, 'x') + std::string(1, '\0');
    expected += "ab" + std::string(98, '\0');
    EXPECT_EQ(dir.read("fields"), expected);
}

TEST(FileReader, RoundTrips) {
    TempDir dir;
    // 99 characters are the longest text a fixed field gives back whole; the 5000 come back whole
    // only from the counted string.
    std::vector<std::string> texts = {"", "a", "caf\xE9 au lait", std::string(99, 'z'), std::string(5000, 'q')};
    FileWriter w;
    ASSERT_TRUE(w.open_for_writing(dir.file("trip")));
    for (const std::string& t : texts) {
        w.write_counted_string(t);
        w.write_fixed_text(t);
    }
    w.close();
    FileReader r;
    ASSERT_TRUE(r.open_for_reading(dir.file("trip")));
    for (const std::string& t : texts) {
        std::string counted, fixed;
        EXPECT_TRUE(r.read_counted_string(counted));
        EXPECT_TRUE(r.read_fixed_text(fixed));
        EXPECT_EQ(counted, t);
        EXPECT_EQ(fixed, t.substr(0, 99));
    }
    std::string past = "old";
    // With nothing left to read the text is cleared, so the old value does not survive.
    r.read_fixed_text(past);
    EXPECT_EQ(past, "");  // at the end
    EXPECT_EQ(r.close(), 0);
    EXPECT_EQ(r.close(), 0);
    // The assignment yields past itself, which resets it and passes it on in one step.
    r.read_counted_string(past = "old");
    EXPECT_EQ(past, "");  // closed
}

TEST(FileReader, DamagedCountedStrings) {
    TempDir dir;
    struct Case {
        std::string file;
        std::string text;
    } cases[] = {
        // clang-format off
        {bytes("\xFF\xFF\xFF\xFF" "abc", 7), ""},           // negative length
        {bytes("\xFF\xFF\xFF\x7F" "abc", 7), "abc"},        // far beyond the file
        {bytes("\x05\0\0\0" "ab", 6), "ab"},                // short read
        {bytes("\x02\0", 2), ""},                           // no whole length
        {bytes("\x04\0\0\0" "a\0bc", 8), "a"},              // cut at its zero byte
        // clang-format on
    };
    for (const Case& c : cases) {
        dir.write("damaged", c.file);
        FileReader r;
        ASSERT_TRUE(r.open_for_reading(dir.file("damaged")));
        std::string text = "old";
        // Damage does not show in the result, which is true for every case here; only the text
        // tells.
        EXPECT_TRUE(r.read_counted_string(text));
        EXPECT_EQ(text, c.text);
        r.close();
    }
}

TEST(FileReader, WholeFile) {
    TempDir dir;
    std::string content = bytes("x\0y\r\n\xE9", 6);
    dir.write("whole", content);
    FileReader r;
    EXPECT_TRUE(r.read_whole_file(dir.path + "\\whole"));
    EXPECT_EQ(r.data, content);
    // The reader has closed the file again, so no close is needed after reading a whole one.
    EXPECT_EQ(r.file, nullptr);
    dir.write("empty", "");
    // An empty file counts as read, unlike a missing one.
    EXPECT_TRUE(r.read_whole_file(dir.file("empty")));
    EXPECT_EQ(r.data, "");
    EXPECT_FALSE(r.read_whole_file(dir.file("missing")));
}

// Files read_whole_file cannot give whole: a folder, and a file above the
// 2 GiB a record holds (a sparse 3 GB one, no real write). Each answers
// false with a message naming it and keeps the data of the last read.
TEST(FileReader, WholeFileOfAFolderOrAboveTwoGiBFails) {
    TempDir dir;
    ASSERT_TRUE(file_utils.make_directory(dir.file("folder")));
    const std::string big = dir.write_sparse("big", std::uintmax_t(3) << 30);
    struct Case {
        std::string path;
        const char* message;
    } cases[] = {
        {dir.file("folder"), ": is a folder or cannot be read\n"},
        {big, ": is larger than 2 GiB, too large to read whole\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        FileReader r;
        // Set beforehand to show that a failed read leaves the data alone.
        r.data = "earlier";
        testing::internal::CaptureStderr();
        EXPECT_FALSE(r.read_whole_file(c.path));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.path + c.message);
        EXPECT_EQ(r.data, "earlier");
        EXPECT_EQ(r.file, nullptr);
    }
    // Nor is a truncated 2 GiB copy made of the big one.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(file_utils.copy_file(big, dir.file("copy")));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(file_utils.file_exists(dir.file("copy")));
}

}  // namespace
