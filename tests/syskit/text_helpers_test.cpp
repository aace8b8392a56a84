// Text and number helpers of text_utils.
#include <gtest/gtest.h>

#include "frame/utils.h"

namespace {

using Pieces = std::vector<std::string>;

// Blanks, CR and LF are cut from both ends, but a tab is kept. Text made up wholly of such
// characters is left unchanged, so a trimmed string that is not empty may still hold nothing but
// blanks.
TEST(Trim, LineEndsAndBlanksOnly) {
    struct Case {
        const char* text;
        const char* trimmed;
    } cases[] = {
        // clang-format off
        {"  a b \r\n", "a b"}, {"\n\rx", "x"},      {"   ", "   "},   {"", ""},
        {"\tkey ", "\tkey"},   {"\r\n \r\n", "\r\n \r\n"}, {"a", "a"},
        // clang-format on
    };
    for (const Case& c : cases) {
        std::string t = c.text;
        text_utils.trim(t);
        EXPECT_EQ(t, c.trimmed) << '"' << c.text << '"';
    }
}

// The cut looks at nothing but the two slashes, so a value holding a web address is cut after its
// "http:". Blanks before the comment stay and need a trim.
TEST(StripComment, CutsBeforeTheFirstDoubleSlash) {
    struct Case {
        const char* text;
        const char* stripped;
    } cases[] = {{"a = 1 // one", "a = 1 "}, {"//all", ""}, {"/", "/"}, {"url=http://x//y", "url=http:"}, {"", ""}};
    for (const Case& c : cases) {
        std::string t = c.text;
        text_utils.strip_comment(t);
        EXPECT_EQ(t, c.stripped) << c.text;
    }
}

// An empty piece is dropped unless it is the last: "a,b," gives "a", "b" and "". Even empty text
// therefore adds one piece, which is where the single 0 of the number lists comes from. An empty
// separator leaves the text whole, and pieces are appended to what the list held.
TEST(Split, DropsEmptyPiecesButKeepsTheLast) {
    struct Case {
        const char* text;
        const char* separator;
        Pieces pieces;
    } cases[] = {
        {"a,,b", ",", {"a", "b"}},
        {",a", ",", {"a"}},
        {"a,b,", ",", {"a", "b", ""}},
        {"", ",", {""}},
        {"a b ", " ", {"a", "b", ""}},
        {"no separator", ",", {"no separator"}},
        {"a=>b=>=>c", "=>", {"a", "b", "c"}},
        {"abc", "", {"abc"}},
    };
    for (const Case& c : cases) {
        Pieces out = {"kept"};
        text_utils.split(c.text, c.separator, out);
        Pieces expected = {"kept"};
        expected.insert(expected.end(), c.pieces.begin(), c.pieces.end());
        EXPECT_EQ(out, expected) << c.text;
    }
}

// The search resumes behind the inserted text. "aaa" with "a" doubled thus ends at six letters,
// where searching the replacement again would never finish. An empty search text changes nothing.
TEST(ReplaceAll, SearchesOnAfterTheReplacement) {
    EXPECT_EQ(text_utils.replace_all("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(text_utils.replace_all("a%b%", "%", "%%"), "a%%b%%");
    EXPECT_EQ(text_utils.replace_all("abc", "", "x"), "abc");
    EXPECT_EQ(text_utils.replace_all("abcabc", "bc", ""), "aa");
}

TEST(TextSearch, ContainsAndPrefix) {
    EXPECT_TRUE(text_utils.contains_char('=', "a=b"));
    EXPECT_FALSE(text_utils.contains_char('=', ""));
    EXPECT_TRUE(text_utils.prefix_equal("abc", "ab"));
    EXPECT_FALSE(text_utils.prefix_equal("abc", "abd"));
    // True although "xyz" is longer than the text, so a caller who needs the full prefix present
    // must check the length as well.
    EXPECT_TRUE(text_utils.prefix_equal("", "xyz"));
}

TEST(TextCase, OnlyAsciiLettersChange) {
    std::string up = "Caf\xE9 z9";
    text_utils.to_upper(up);
    EXPECT_EQ(up, "CAF\xE9 Z9");
    // "[" comes right after "Z" in ASCII, as "@" below comes right before "A"; they catch a range
    // that is off by one. Bytes from 0x80 up stay as they are whatever the locale.
    EXPECT_EQ(text_utils.lowered_copy("\xC9T\xC9 AbZ["), "\xC9t\xC9 abz[");
    EXPECT_EQ(char_to_lower('Q'), 'q');
    EXPECT_EQ(char_to_lower('\xC9'), '\xC9');
    EXPECT_EQ(char_to_lower('@'), '@');
}

// The low 32 bits are kept: "12345678a" loses its leading 1, and "100000000" becomes 0. Any
// character that is not a hex digit, a sign or blank included, gives -1. That is also the proper
// value of "FFFFFFFF", so -1 alone does not prove bad input.
TEST(HexToInt, WrapsAndRejects) {
    struct Case {
        const char* text;
        int32_t value;
    } cases[] = {
        // clang-format off
        {"ff", 255},       {"FF", 255},   {"1G", -1},        {"FFFFFFFF", -1}, {"", 0},
        {"7fffffff", INT32_MAX}, {"80000000", INT32_MIN}, {"100000000", 0}, {"12345678a", 0x2345678a},
        {"-2", -1},        {" 1", -1},    {"0x10", -1},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(text_utils.hex_to_int(c.text), c.value) << c.text;
}

// Characters before the first digit are skipped, and a minus counts when the text starts with it:
// "-+1.5" is negative but "x-3" is 3. A point ahead of all digits is skipped too, so ".5" reads as
// 5. Reading stops at a second point, an exponent or any other character: "1e5" is 1.
TEST(TextToFloat, ReadsPointOrComma) {
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        // clang-format off
        {"3.14", 3.14f}, {"3,05", 3.05f},  {"-2,5", -2.5f},     {"abc7", 7.0f},  {".5", 5.0f},
        {"1e5", 1.0f},   {"12.34.56", 12.34f}, {"", 0.0f},      {"abc", 0.0f},   {"+4.25", 4.25f},
        {"-+1.5", -1.5f}, {"x-3", 3.0f},   {"5-3", 5.0f},       {"0.000001", 0.000001f}, {"1.123456789", 1.1234567f},
        {"3000000000", 3.0e9f}, {"-0.5", -0.5f}, {"7.", 7.0f},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(text_utils.text_to_float(c.text), c.value) << c.text;
    // The integer part keeps its magnitude however long it is.
    EXPECT_FLOAT_EQ(text_utils.text_to_float(std::string(30, '9')), 1e30f);
    // 400 digits exceed even the range of a double, about 1.8e308, and the result is infinity, not
    // a wrapped number.
    EXPECT_EQ(text_utils.text_to_float(std::string(400, '9')), std::numeric_limits<float>::infinity());
}

TEST(TextToInt, IsAtoi) {
    EXPECT_EQ(text_utils.text_to_int("  -42abc"), -42);
    EXPECT_EQ(text_utils.text_to_int("x1"), 0);
    EXPECT_EQ(text_utils.text_to_int("+7"), 7);
}

TEST(IntLists, SplitAndParse) {
    std::vector<int32_t> values = {99};
    // The pieces are " 1", " 2 ", "x" and two blanks, as the empty one is dropped. The last two
    // hold no number and read as 0. This call appends, while parse_ints below replaces the list.
    text_utils.split_to_ints(" 1, 2 ,,x,  ", ",", values);
    EXPECT_EQ(values, (std::vector<int32_t>{99, 1, 2, 0, 0}));  // a piece of blanks trims to itself

    // parse_ints blanks the separators in the caller's own string, then splits at blanks. A comma
    // is not blanked, so "1,5" is one piece and reads as 1. A closing bracket or trailing blank
    // leaves an empty last piece, hence the extra 0.
    struct Case {
        const char* text;
        const char* blanked;
        std::vector<int32_t> values;
    } cases[] = {
        {"10 20 ", "10 20 ", {10, 20, 0}},
        {"1,5;2", "1,5 2", {1, 2}},
        {"(3;-4)", " 3 -4 ", {3, -4, 0}},
        {"", "", {0}},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        values = {99};
        text_utils.parse_ints(text, values);
        EXPECT_EQ(values, c.values) << c.text;
        EXPECT_EQ(text, c.blanked) << c.text;
    }
}

TEST(FloatLists, ParseAndFormat) {
    std::string text = "1,5;2";
    std::vector<float> values = {9.0f};
    text_utils.parse_floats(text, values);
    EXPECT_EQ(values, (std::vector<float>{1.5f, 2.0f}));
    text = "x=0.25 y=-1 ";
    text_utils.parse_floats(text, values);
    // The minus survives because "y=" is gone before the number is read; in one piece with it, the
    // sign would be ignored as in "x-3". The trailing blank adds the 0.
    EXPECT_EQ(values, (std::vector<float>{0.25f, -1.0f, 0.0f}));
    // Each number is followed by a blank, the last one too.
    EXPECT_EQ(text_utils.floats3_to_text(1.0f, 2.5f, -3.0f), "1.00 2.50 -3.00 ");
}

// The buffers are filled with "x" to show where writing stops. copy_to_chars ends at the zero byte
// inside the text, leaving the fourth byte alone. copy_all_to_chars carries all five bytes over
// and adds a zero behind them. In the four-byte buffer it keeps three letters, so the closing zero
// always has room.
TEST(CopyToChars, StopsAtZeroOrAtTheBufferEnd) {
    const std::string text("ab\0cd", 5);
    char buffer[8];
    set_bytes(buffer, 8, 'x');
    text_utils.copy_to_chars(text, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, 4), std::string("ab\0x", 4));
    set_bytes(buffer, 8, 'x');
    text_utils.copy_all_to_chars(text, buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, 7), std::string("ab\0cd\0x", 7));
    char small[4];
    set_bytes(small, 4, 'x');
    text_utils.copy_all_to_chars("abcdef", small, sizeof small);
    EXPECT_EQ(std::string(small, 4), std::string("abc\0", 4));
}

}  // namespace
