// The program's options, run without a display, and the window properties
// that tie its window to the desktop entry, read back with xprop.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "match/replay_file.h"
#include "tests/support/program_run.h"
#include "tests/support/replay_clips.h"
#include "tests/support/temp_dir.h"

namespace {

struct Outcome {
    std::string out;  // standard output, then standard error
    // The exit code, or -1 when the pipe could not be opened or the shell did not exit by itself.
    int status;
};

// Runs a shell command line; its output and exit status.
Outcome run_shell(const std::string& command) {
    Outcome o{"", -1};
    // The redirection is added at the end, so in a list such as "cd X && program" it applies to
    // the last command, the program itself.
    if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, p)) o.out += buffer;
        // pclose waits for the shell and returns a wait status, not the exit code: an exit with 2
        // comes back as 512 on Linux, hence the decoding below.
        int raw = pclose(p);
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    return o;
}

TEST(CommandLine, HelpVersionAndABadOptionNeedNoDisplay) {
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    // Several rows put --help after a bad value and still expect status 2: the first error must
    // win over a later request for help. The '' row passes an empty argument, which is not the
    // same as a missing one.
    const Case cases[] = {
        {"--help", 0, "Usage: glaciball [--fullscreen]"},
        {"-h", 0, "--version        print the version and exit"},
        {"--help", 0, "--minutes N      a match lasts N minutes"},
        {"--help", 0, "R keeps the last goal's replay in $XDG_DATA_HOME/glaciball/replays/"},
        {"--help", 0, "RB keeps\nthe replay"},
        {"--version", 0, "glaciball 0."},
        {"--bad", 2, "glaciball: unknown option '--bad'\nTry 'glaciball --help'."},
        {"stray", 2, "glaciball: unexpected argument 'stray'"},
        {"--fullscreen --nope", 2, "unknown option '--nope'"},
        {"--minutes", 2, "glaciball: --minutes needs a value"},
        {"--replay", 2, "glaciball: --replay needs a value"},
        {"--minutes 100", 2, "--minutes takes a number from 0 to 99, not '100'"},
        {"--minutes 3x --help", 2, "not '3x'"},
        {"--minutes '' --help", 2, "not ''"},
        {"--minutes 5 --no-replay --help", 0, "Usage: glaciball [--fullscreen] [--minutes N] [--no-replay]"},
        // An argument's escape sequence is shown, not sent to the terminal.
        {"\"$(printf '\\033]2;owned\\007')\"", 2, "glaciball: unexpected argument '\\x1b]2;owned\\x07'\nTry"},
    };
    for (const Case& c : cases) {
        // The arguments go through the shell unquoted, so the quotes and the printf substitution
        // in the table take effect before the program sees them.
        Outcome o = run_shell(std::string("env -u DISPLAY ") + GLACIBALL_PROGRAM + " " + c.args);
        EXPECT_EQ(o.status, c.status) << c.args << ": " << o.out;
        EXPECT_NE(o.out.find(c.says), std::string::npos) << c.args << ": " << o.out;
        // These are words of the message for an unset DISPLAY; finding them would mean the program
        // went for the display before settling its options.
        EXPECT_EQ(o.out.find("graphical display"), std::string::npos) << c.args;
        EXPECT_EQ(o.out.find('\x1b'), std::string::npos) << c.args;
    }
}

// A damaged or foreign replay is refused before anything else is done: no
// display needed, no file written, status 1, the file named with why.
TEST(CommandLine, ADamagedReplayIsRefusedNamedWithWhy) {
    // Two frames of 112 bytes after a 32-byte header make the 256 bytes that the "cut" case
    // expects.
    const std::string good = replay_bytes(made_up_clip(2, [](ReplayFrame& f, int32_t) { f.dt = 0.02f; }));
    std::string version = good, count = good, record = good;
    version[8] = 7;
    // The count is little-endian from byte 16, so byte 19 is its highest: 2 becomes 0x7F000002,
    // which is 2130706434.
    count[19] = char(0x7F);
    // The low byte of the record size, 112 in a good file.
    record[12] = 100;
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"empty", "", "is empty"},
        {"cut", good.substr(0, good.size() - 10), "is cut short: 246 bytes, not 256"},
        {"version", version, "is a replay of version 7, not 1"},
        {"count", count, "holds 2130706434 frames, not 1 to 1024"},
        {"record", record, "has frame records of 100 bytes, not 112"},
        {"foreign", "P6\n4 4\n255\n" + std::string(48, 'x'), "is not a Glaciball replay"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        std::string path = dir.file(std::string(c.name) + ".replay");
        dir.write(std::string(c.name) + ".replay", c.bytes);
        // Working folder and data folder both lie inside the temporary one, so anything the
        // program wrote there would show up in the checks after the loop.
        Outcome o = run_shell("cd " + dir.path + " && env -u DISPLAY XDG_DATA_HOME=" + dir.file("data") + " " +
                              GLACIBALL_PROGRAM + " --replay " + path);
        EXPECT_EQ(o.status, 1) << c.name << ": " << o.out;
        // The whole output is compared, so a second message or a warning fails the case too.
        EXPECT_EQ(o.out, "glaciball: " + path + ": " + c.why + "\n") << c.name;
    }
    Outcome missing = run_shell("env -u DISPLAY " + std::string(GLACIBALL_PROGRAM) + " --replay " + dir.file("none"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "glaciball: " + dir.file("none") + ": No such file or directory\n");
    // Nothing but the files given: no ERROR.txt, no data folder.
    int entries = 0;
    // Only names ending in .replay are counted, so the error file and the data folder get their
    // own checks below.
    for (const auto& e : std::filesystem::directory_iterator(dir.path)) entries += e.path().extension() == ".replay";
    EXPECT_EQ(entries, int(sizeof cases / sizeof cases[0]));
    EXPECT_FALSE(std::filesystem::exists(dir.file("ERROR.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("data")));
}

TEST(CommandLine, TheWindowCarriesItsClassProcessAndIcon) {
    ProgramRun run;
    ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
    run.arguments = {"--fullscreen"};  // accepted; the window opens as usual
    ASSERT_TRUE(run.start(GLACIBALL_SOURCE_DIR));
    ASSERT_TRUE(run.find_window("Programme vierge"));
    std::string xprop = "DISPLAY=" + run.display + " xprop -id " + std::to_string(run.window) + " ";
    Outcome props = run_shell(xprop + "WM_CLASS _NET_WM_PID WM_CLIENT_MACHINE");
    EXPECT_NE(props.out.find("WM_CLASS(STRING) = \"glaciball\", \"glaciball\""), std::string::npos) << props.out;
    // The closing newline keeps a process id such as 123 from matching 1234.
    EXPECT_NE(props.out.find("_NET_WM_PID(CARDINAL) = " + std::to_string(run.pid) + "\n"), std::string::npos)
        << props.out;
    // Only the start is compared, since the host name differs between machines.
    EXPECT_NE(props.out.find("WM_CLIENT_MACHINE(STRING) = \""), std::string::npos) << props.out;
    // The first icon is the smallest installed size, 32 x 32, then its pixels.
    Outcome icon = run_shell(xprop + "-notype -f _NET_WM_ICON 32c '=$0,$1\\n' _NET_WM_ICON");
    // The format prints just the first two values, width and height, and -notype drops the type
    // after the name, so the whole line can be compared.
    EXPECT_EQ(icon.out, "_NET_WM_ICON=32,32\n");
}

}  // namespace
