// The text reader on real files.
#include <gtest/gtest.h>

#include "syskit/text_reader.h"
#include "tests/support/fatal_check.h"
#include "tests/support/temp_dir.h"

namespace {

// The file is written before the reader opens it, and reading starts at its first byte. Since dir
// is declared first, it outlives the reader.
struct Loaded {
    TempDir dir;
    TextReader reader;
    explicit Loaded(const std::string& text) {
        dir.write("text", text);
        reader.open_text(dir.file("text"));
    }
};

TEST(TextReader, ValuesAfterEquals) {
    Loaded t("speed = 12\r\nsize=3");
    EXPECT_EQ(t.reader.length, 18);
    EXPECT_EQ(t.reader.read_int_after_equals(), 12);
    EXPECT_EQ(t.reader.read_int_after_equals(), 3);
    // Running out of text is not an error: numbers read as 0 and texts as empty, so a caller
    // cannot tell this from a stored 0.
    EXPECT_EQ(t.reader.read_int_after_equals(), 0);  // no "=" left
    EXPECT_EQ(t.reader.read_line(), "");
    EXPECT_EQ(t.reader.read_word(), "");
    EXPECT_EQ(t.reader.read_float_token(), 0.0f);

    Loaded u("name = Le Grand Bleu\r\nratio=\t2,5 rest\nword = \t first second\nx=-1.25e2");
    EXPECT_EQ(u.reader.read_line_after_equals(), "Le Grand Bleu");
    EXPECT_FLOAT_EQ(u.reader.read_float_after_equals(), 2.5f);
    EXPECT_EQ(u.reader.read_word_after_equals(), "first");
    EXPECT_EQ(u.reader.read_word(), "second");
    // The number ends at the "e", so "-1.25e2" gives -1.25 and not -125.
    EXPECT_FLOAT_EQ(u.reader.read_float_after_equals(), -1.25f);
}

TEST(TextReader, LinesSkipEmptyOnes) {
    Loaded t("first\r\n\r\nthird\n\nlast");
    EXPECT_EQ(t.reader.peek_line(), "first");
    EXPECT_EQ(t.reader.peek_line(), "first");
    EXPECT_EQ(t.reader.read_line(), "first");
    // Reading a line also moves past all the line ends behind it, which is how the empty line
    // disappears. peek_line leaves the cursor in place.
    EXPECT_EQ(t.reader.data[size_t(t.reader.cursor)], 't');
    EXPECT_EQ(t.reader.read_line(), "third");
    EXPECT_EQ(t.reader.read_line(), "last");
    EXPECT_EQ(t.reader.read_line(), "");
    EXPECT_EQ(t.reader.cursor, t.reader.length);
}

TEST(TextReader, WordsAndTokens) {
    Loaded t(" lead");
    EXPECT_EQ(t.reader.read_word(), "");
    EXPECT_EQ(t.reader.cursor, 0);
    // The blanks skipped are those after the word. The word here is empty, as the cursor stands on
    // a blank, but the call still moves on to "lead".
    EXPECT_EQ(t.reader.read_word_skip_blanks(), "");
    EXPECT_EQ(t.reader.read_word(), "lead");

    Loaded f("-1.5e3");
    EXPECT_FLOAT_EQ(f.reader.read_float_token(), -1.5f);
    EXPECT_EQ(f.reader.data[size_t(f.reader.cursor)], 'e');
    EXPECT_EQ(f.reader.read_int_token(), 0);  // starts on a letter
    // The four characters of "-1.5" were consumed; a token that finds no number leaves the cursor
    // where it was.
    EXPECT_EQ(f.reader.cursor, 4);

    Loaded n("+12 -3.5 \t\r\n 7x");
    EXPECT_EQ(n.reader.read_int_token(), 12);
    EXPECT_EQ(n.reader.read_int_token(), 0);  // nothing skipped before a token
    // Called to step over the blank, since a token read there gives 0 and would do so again. The
    // skip after -3.5 covers tab, CR and LF too.
    n.reader.read_word_skip_blanks();
    EXPECT_FLOAT_EQ(n.reader.read_float_token_skip_blanks(), -3.5f);
    EXPECT_EQ(n.reader.read_int_token(), 7);
    EXPECT_EQ(n.reader.read_word(), "x");
}

// One call returns at most 1000 characters of a line or word, and the rest stays for the next
// call: 1500 come back as 1000 and 500. Number tokens stop at 99 characters, so 51 of the 150
// nines are left.
TEST(TextReader, CopyLimits) {
    Loaded t(std::string(1500, 'w') + "\n" + std::string(1200, 'v') + " " + std::string(150, '9') + " end");
    EXPECT_EQ(t.reader.read_line(), std::string(1000, 'w'));
    EXPECT_EQ(t.reader.read_line(), std::string(500, 'w'));
    EXPECT_EQ(t.reader.read_word(), std::string(1000, 'v'));
    EXPECT_EQ(t.reader.read_word_skip_blanks(), std::string(200, 'v'));
    int32_t token_start = t.reader.cursor;
    // The value is not checked, as 99 nines do not fit an int32_t; what matters is how far the
    // cursor moves.
    t.reader.read_int_token();
    EXPECT_EQ(t.reader.cursor, token_start + 99);
    EXPECT_EQ(t.reader.read_word(), std::string(51, '9'));
}

TEST(TextReader, ZeroBytesInsideTheText) {
    TempDir dir;
    dir.write("text", std::string("a\0b=4", 5));
    TextReader r;
    r.open_text(dir.file("text"));
    EXPECT_EQ(r.length, 5);
    EXPECT_EQ(r.data.size(), 5u);
    EXPECT_EQ(r.peek_line(), "a");                 // a zero byte ends a line
    // The scan halts at index 1 and steps over that byte as if it were the "=", so the word starts
    // at index 2.
    EXPECT_EQ(r.read_word_after_equals(), "b=4");  // the scan for "=" stops at the zero byte
    EXPECT_EQ(r.read_int_after_equals(), 0);
    // The word ended at 5, the length. With no "=" left the scan still steps one further, to 6.
    // Code that indexes data with the cursor must therefore test for at or beyond the length, not
    // for equality.
    EXPECT_EQ(r.cursor, r.length + 1);  // beyond the text, and it stays there
    EXPECT_EQ(r.read_line_after_equals(), "");
    EXPECT_EQ(r.cursor, r.length + 1);
}

TEST(TextReader, MissingOrTooLargeFilesAreFatal) {
    TempDir dir;
    expect_fatal(
        dir, [] { TextReader().open_text("Fonts\\missing.txt"); }, "Fonts\\missing.txt");
    // A sparse 3 GB file: refused before anything is read, not loaded as its first 2 GiB.
    dir.write_sparse("big.txt", std::uintmax_t(3) << 30);
    const std::string refused = "big.txt: is larger than 2 GiB, too large to read whole";
    expect_fatal(
        dir, [] { TextReader().open_text("big.txt"); }, refused, "^" + refused + "\n$");
}

}  // namespace
