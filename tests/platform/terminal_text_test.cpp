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
        {"\x80 \x9C \x81", "\xE2\x82\xAC \xC5\x93 \xC2\x81"},  // euro sign, oe, and a byte Windows leaves free
        {"plain ASCII\n", "plain ASCII\n"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(text_for_terminal(c.latin1), c.utf8) << c.latin1;
}

TEST(TerminalText, OtherTerminalsGetTheBytesAsTheyAre) {
    LocaleEnvironment environment("C", nullptr, nullptr);
    EXPECT_EQ(text_for_terminal("non trouv\xE9 \x80"), "non trouv\xE9 \x80");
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
