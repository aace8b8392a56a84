// Messages on standard error in the terminal's encoding: Windows Latin-1
// bytes as UTF-8 under a UTF-8 locale, as they are under any other; ERROR.txt
// keeps the bytes.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "frame/utils.h"
#include "platform/platform.h"
#include "tests/support/fatal_check.h"
#include "tests/support/temp_dir.h"

namespace {

// The locale variables as a case sets them; the others unset. Put back after.
struct LocaleEnvironment {
    static constexpr const char* NAMES[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    std::string saved[3];
    bool was_set[3];
    LocaleEnvironment(const char* lc_all, const char* lc_ctype, const char* lang) {
        const char* values[] = {lc_all, lc_ctype, lang};
        for (int i = 0; i < 3; ++i) {
            const char* old = std::getenv(NAMES[i]);
            was_set[i] = old != nullptr;
            saved[i] = old ? old : "";
            if (values[i])
                setenv(NAMES[i], values[i], 1);
            else
                unsetenv(NAMES[i]);
        }
    }
    ~LocaleEnvironment() {
        for (int i = 0; i < 3; ++i) {
            if (was_set[i])
                setenv(NAMES[i], saved[i].c_str(), 1);
            else
                unsetenv(NAMES[i]);
        }
    }
};

TEST(TerminalText, TheLocaleVariablesDecideWhetherTheTerminalTakesUtf8) {
    struct Case {
        const char *lc_all, *lc_ctype, *lang;
        bool utf8;
    } cases[] = {
        {"C.UTF-8", nullptr, nullptr, true},
        {"C", nullptr, "C.UTF-8", false},  // LC_ALL wins
        {"", "C.UTF-8", "C", true},        // an empty variable counts as unset
        {nullptr, nullptr, "C.UTF-8", true},
        {nullptr, nullptr, nullptr, false},  // the C locale
        {nullptr, nullptr, "POSIX", false},
        // Locales this machine may not have: the name's codeset decides.
        {nullptr, nullptr, "fr_FR.utf8@euro", true},
        {nullptr, "fr_FR.UTF-8", nullptr, true},
        {nullptr, nullptr, "fr_FR.ISO-8859-1", false},
        {nullptr, nullptr, "fr_FR", false},
    };
    for (const Case& c : cases) {
        LocaleEnvironment environment(c.lc_all, c.lc_ctype, c.lang);
        EXPECT_EQ(terminal_takes_utf8(), c.utf8)
            << (c.lc_all ? c.lc_all : "-") << " " << (c.lc_ctype ? c.lc_ctype : "-") << " " << (c.lang ? c.lang : "-");
    }
    // Reading the environment's locale leaves the C library's as it was.
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
}

TEST(TerminalText, Utf8TerminalsGetEveryHighByteAsItsCharacter) {
    LocaleEnvironment environment("C.UTF-8", nullptr, nullptr);
    struct Case {
        std::string latin1, utf8;
    } cases[] = {
        {"fonts/frost.txt non trouv\xE9", "fonts/frost.txt non trouv\xC3\xA9"},
        {"\xC9"
         "chap",
         "\xC3\x89"
         "chap"},
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        {"\x80 \x9C", "\xE2\x82\xAC \xC5\x93"},  // euro sign, oe
        {"plain ASCII\n", "plain ASCII\n"},
        {"", ""},
        // Text already in UTF-8 stays as it is, each byte that is not part of
        // a well-formed sequence is Latin-1.
        {"Images/\xC3\xA9t\xC3\xA9.jpg", "Images/\xC3\xA9t\xC3\xA9.jpg"},
        {"\xE2\x82\xAC \xF0\x9F\x8E\xB1 \xEF\xBF\xBD", "\xE2\x82\xAC \xF0\x9F\x8E\xB1 \xEF\xBF\xBD"},
        {"\xC3\xA9\xE9", "\xC3\xA9\xC3\xA9"},                           // UTF-8, then Latin-1, in one text
        {"\xC3", "\xC3\x83"},                                           // a sequence cut short
        {"\xC3(", "\xC3\x83("},                                         // a lead byte without its continuation
        {"\xE2\x82(", "\xC3\xA2\xE2\x80\x9A("},                         // a three-byte sequence broken at its third
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                               // an overlong "/"
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},               // a surrogate
        {"\xF4\x90\x80\x80", "\xC3\xB4\\x90\xE2\x82\xAC\xE2\x82\xAC"},  // past U+10FFFF (0x90: a C1 control)
    };
    for (const Case& c : cases) EXPECT_EQ(text_for_terminal(c.latin1), c.utf8) << c.latin1;
}

TEST(TerminalText, OtherTerminalsGetTheBytesAsTheyAre) {
    LocaleEnvironment environment("C", nullptr, nullptr);
    EXPECT_EQ(text_for_terminal("non trouv\xE9 \xC3\xA9 \xFF"), "non trouv\xE9 \xC3\xA9 \xFF");
}

// Control characters from a file (a settings line, a file name) would drive
// the terminal: they come out as text on every terminal, whatever their form.
TEST(TerminalText, ControlCharactersAreShownAsText) {
    struct Case {
        std::string text, utf8, other;  // the text; on a UTF-8 terminal; on any other
    } cases[] = {
        {"kick_key = \x1b]2;owned\x07", "kick_key = \\x1b]2;owned\\x07", "kick_key = \\x1b]2;owned\\x07"},
        {"over\rwritten\b\b", "over\\x0dwritten\\x08\\x08", "over\\x0dwritten\\x08\\x08"},
        {std::string("\0\x7F", 2), "\\x00\\x7f", "\\x00\\x7f"},
        {"two\tcolumns\nand lines", "two\tcolumns\nand lines", "two\tcolumns\nand lines"},  // layout only
        {"\x9B"
         "31m",
         "\xE2\x80\xBA"
         "31m",
         "\\x9b"
         "31m"},  // Windows Latin-1's single quote; elsewhere the CSI
        {"\xC2\x9B"
         "31m",
         "\\xc2\\x9b"
         "31m",
         "\xC2\\x9b"
         "31m"},  // the same, in UTF-8
        {"\x81 \x8D \x8F \x90 \x9D", "\\x81 \\x8d \\x8f \\x90 \\x9d", "\\x81 \\x8d \\x8f \\x90 \\x9d"},
        {"\x80 \\", "\xE2\x82\xAC \\", "\\x80 \\"},
    };
    for (const char* locale : {"C.UTF-8", "C"}) {
        LocaleEnvironment environment(locale, nullptr, nullptr);
        bool utf8 = std::string(locale) == "C.UTF-8";
        for (const Case& c : cases)
            EXPECT_EQ(text_for_terminal(c.text), utf8 ? c.utf8 : c.other) << locale << " " << c.text;
    }
}

TEST(TerminalText, ALocaleTheProgramSetItselfCounts) {
    LocaleEnvironment environment("C", nullptr, nullptr);
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
    EXPECT_EQ(text_for_terminal("\xE9"), "\xC3\xA9");
    std::setlocale(LC_CTYPE, "C");
    EXPECT_EQ(text_for_terminal("\xE9"), "\xE9");
}

// A fatal error's message with an é: UTF-8 on standard error under a UTF-8
// locale, Latin-1 under the C locale; ERROR.txt holds the Latin-1 bytes in both.
TEST(TerminalText, FatalErrorsSayTheirMessageInTheTerminalsEncoding) {
    const std::string message = "fonts/frost.txt non trouv\xE9";
    struct Case {
        const char* locale;
        std::string said;  // regular expression for standard error
    } cases[] = {
        {"C.UTF-8", "^fonts/frost\\.txt non trouv\xC3\xA9\n$"},
        {"C", "^fonts/frost\\.txt non trouv\xE9\n$"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        SCOPED_TRACE(c.locale);
        expect_fatal(
            dir,
            [&c, &message] {
                setenv("LC_ALL", c.locale, 1);
                fatal_error(message);
            },
            message, c.said);
    }
}

}  // namespace
