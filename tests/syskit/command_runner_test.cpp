// The command runner and process start: real processes in real folders.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "frame/utils.h"
#include "platform/platform.h"
#include "syskit/command_runner.h"
#include "tests/support/fatal_check.h"
#include "tests/support/temp_dir.h"

namespace {

using Args = std::vector<std::string>;

// Expected in a batch that pauses; without its first six characters, "@echo ", it is the text
// shown on the console.
const std::string PAUSE_ECHO = "@echo ------------------------- Press Any Key ------------------------------";

// Polls until the file exists (and is complete, ending in a line feed); false after ten seconds.
bool wait_for_line(const std::string& path) {
    for (int i = 0; i < 500; ++i) {
        std::string text = read_file_bytes(path);
        // The tests let their last command end this file with a line feed, so seeing it also means
        // that the commands before it are done.
        if (!text.empty() && text.back() == '\n') return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Each running process as (pid, parent pid, name, state).
struct ProcessInfo {
    int pid, parent;
    std::string name;
    char state;
};
std::vector<ProcessInfo> processes() {
    std::vector<ProcessInfo> list;
    DIR* proc = opendir("/proc");
    while (const dirent* e = proc ? readdir(proc) : nullptr) {
        int pid = std::atoi(e->d_name);
        // atoi gives 0 for entries that are not process numbers, which drops them.
        if (pid <= 0) continue;
        std::string stat = read_file_bytes("/proc/" + std::string(e->d_name) + "/stat");
        // The name stands in parentheses and may itself hold spaces or parentheses, hence the
        // first opening and the last closing one. In "42 (a) b) S 7" the name is "a) b", the state
        // is two characters after the closing one and the parent four.
        size_t open = stat.find('('), close = stat.rfind(')');
        // A process that ended since the folder was read leaves an empty text and is skipped here.
        if (open == std::string::npos || close == std::string::npos || close + 4 >= stat.size()) continue;
        ProcessInfo p{pid, std::atoi(stat.c_str() + close + 4), stat.substr(open + 1, close - open - 1),
                      stat[close + 2]};
        list.push_back(p);
    }
    if (proc) closedir(proc);
    return list;
}

// Resolves symbolic links, so that a temporary folder reached through one still compares equal to
// the path a started shell reports. A path that cannot be resolved comes back as given.
std::string physical(const std::string& path) {
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? resolved : path;
}

// Backslashes count only in front of a quote: each pair becomes one, and an odd one left over
// makes the quote literal. So two before a quote give one backslash and open a quoted part, while
// three give a backslash and a quote. Doubled quotes inside a quoted part give one quote, an empty
// pair is an argument of its own, and an unclosed quote runs to the end.
TEST(SplitCommandLine, WindowsRules) {
    struct Case {
        const char* line;
        Args args;
    } cases[] = {
        {"prog a b", {"prog", "a", "b"}},
        {"  prog \t a  ", {"prog", "a"}},
        {"\"C:\\Program Files\\x.exe\" -v", {"C:\\Program Files\\x.exe", "-v"}},
        {"dir\\prog.exe a\\b", {"dir\\prog.exe", "a\\b"}},
        {"p\"ro g\"x y", {"pro gx", "y"}},
        {"p \"a b\" c", {"p", "a b", "c"}},
        {"p a\\\"b", {"p", "a\"b"}},
        {"p a\\\\\"b c\"", {"p", "a\\b c"}},
        {"p a\\\\\\\"b", {"p", "a\\\"b"}},
        {"p \"a\"\"b\"", {"p", "a\"b"}},
        {"p \"\" x", {"p", "", "x"}},
        {"p \"open ended", {"p", "open ended"}},
        {"p a\\\\b\\", {"p", "a\\\\b\\"}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(split_command_line(c.line), c.args) << c.line;
}

TEST(ConvertForConsole, LettersAndPercent) {
    TempDir dir;
    dir.write("src", "\xFC\xE9\xE2\xE4\xE0\xE7\xEA\xEB\xE8\xEF\xEE\xF4\xF6\xFB\xF9 %PATH% \xC9\x81 ok\r\n");
    file_utils.convert_for_console(dir.file("src"), dir.path + "\\dst");
    // The fifteen accented letters become one console byte each and percent signs double, while
    // the two bytes after %%PATH%% pass unchanged.
    EXPECT_EQ(dir.read("dst"), "\x81\x82\x83\x84\x85\x87\x88\x89\x8A\x8B\x8C\x93\x94\x96\x97 %%PATH%% \xC9\x81 ok\r\n");
    // With source and target the same file, the content must be read completely before the target
    // is opened. The percent signs double again, from two to four; substr(15) leaves the letters,
    // already converted once, out of the comparison.
    file_utils.convert_for_console(dir.file("dst"), dir.file("dst"));  // in place
    EXPECT_EQ(dir.read("dst").substr(15), " %%%%PATH%%%% \xC9\x81 ok\r\n");
    // A missing source still empties the target, which held text until now.
    file_utils.convert_for_console(dir.file("missing"), dir.file("dst"));
    EXPECT_TRUE(file_utils.file_exists(dir.file("dst")));
    EXPECT_EQ(dir.read("dst"), "");
}

TEST(RunCommands, BatchFileAndCommandText) {
    TempDir dir;
    dir.write("work/.keep", "");
    InDirectory in(dir.path);
    run_commands("work", {"printf '%s' 'caf\xE9 100%' > out.txt", "@echo done > done.txt"}, false);
    // The batch is written to the current folder, not to the working folder, and holds the
    // converted form. Running it must undo both changes, as out.txt shows.
    EXPECT_EQ(dir.read("LastCommand.bat"), "printf '%%s' 'caf\x82 100%%' > out.txt\r\n@echo done > done.txt\r\n");
    ASSERT_TRUE(wait_for_line(dir.file("work/done.txt")));
    EXPECT_EQ(dir.read("work/out.txt"), "caf\xE9 100%");  // the accented letter as Latin-1 again
    EXPECT_FALSE(file_utils.file_exists(dir.file("out.txt")));
}

TEST(RunCommands, WorkingDirectories) {
    TempDir dir;
    dir.write("a/b/.keep", "");
    InDirectory in(dir.path);
    struct Case {
        std::string directory;
        std::string folder;
    } cases[] = {{"", "."}, {"a\\b", "a/b"}, {"a/b/", "a/b"}, {dir.path + "\\a", "a"}};
    for (const Case& c : cases) {
        std::string marker = c.folder + "/here.txt";
        // Two of the cases share a/b, so a marker left by the earlier one would end the wait
        // before the new command has run.
        unlink(marker.c_str());
        run_command(c.directory, "pwd > here.txt", false);
        ASSERT_TRUE(wait_for_line(marker)) << c.directory;
        EXPECT_EQ(read_file_bytes(marker), physical(c.folder) + "\n") << c.directory;
    }
}

TEST(RunProcess, AdjustsTheDirectoryAndRunsWithoutShell) {
    TempDir dir;
    dir.write("data/out/.keep", "");
    InDirectory in(dir.path);
    struct Case {
        const char* given;
        // The directory argument is changed in place: empty becomes "./", and a backslash is added
        // unless the text already ends in either kind of slash.
        const char* adjusted;
    } cases[] = {{"", "./"}, {"data/out", "data/out\\"}, {"data/out/", "data/out/"}, {"data\\out\\", "data\\out\\"}};
    for (const Case& c : cases) {
        std::string directory = c.given;
        file_utils.run_process(directory, "true");
        EXPECT_EQ(directory, c.adjusted);
    }
    // Arguments arrive as the Windows rules split them; the redirection is the script's, not ours.
    std::string directory = "data\\out";
    // After splitting, sh gets the script as one argument, then "x y" as $0 and "z" as $1. A split
    // at the inner space would show as a further bar in the wrong place.
    file_utils.run_process(directory,
                           "sh -c \"printf '%s|' \\\"$0\\\" \\\"$1\\\" > args.txt; echo >> args.txt\" \"x y\" z");
    ASSERT_TRUE(wait_for_line(dir.file("data/out/args.txt")));
    EXPECT_EQ(dir.read("data/out/args.txt"), "x y|z|\n");
}

TEST(RunProcess, NoDescriptorOfOursReachesTheProgram) {
    TempDir dir;
    InDirectory in(dir.path);
    int ours = open(dir.file("ours-marker").c_str(), O_WRONLY | O_CREAT, 0644);  // inheritable
    // Above the three standard streams, which a started program may rightly have.
    ASSERT_GE(ours, 3);
    std::string here;
    file_utils.run_process(here, "sh -c \"ls -l /proc/$$/fd > direct.txt; echo end >> direct.txt\"");
    run_command("", "ls -l /proc/$$/fd > batch.txt; echo end >> batch.txt", false);
    ASSERT_TRUE(wait_for_line(dir.file("direct.txt")));
    ASSERT_TRUE(wait_for_line(dir.file("batch.txt")));
    // Closed only after both listings are complete; any earlier, its absence from them would prove
    // nothing.
    close(ours);
    for (const char* listing : {"direct.txt", "batch.txt"}) {
        std::string fds = dir.read(listing);
        EXPECT_NE(fds.find(listing), std::string::npos) << fds;  // the listing is real
        EXPECT_EQ(fds.find("ours-marker"), std::string::npos) << listing << ":\n" << fds;
    }
}

TEST(RunProcess, ProgramThatCannotStartIsFatal) {
    TempDir dir;
    dir.write("notes.txt", "not a program");
    // The working folder given (empty: the current one), the command line.
    const struct {
        const char* folder;
        const char* command;
    } cases[] = {
        {"", "no-such-program-4711 x"},
        {"", "notes.txt"},
        {"missing", "true"},
        {"", "missing.bat"},
    };
    for (const auto& c : cases) {
        expect_fatal(
            dir,
            [&c] {
                // run_process changes its directory argument, so it needs a string of its own.
                std::string d = c.folder;
                file_utils.run_process(d, c.command);
            },
            std::string("Pb execution ") + c.command);
    }
}

TEST(RunCommands, ReturnsAtOnceAndLeavesNoZombie) {
    TempDir dir;
    InDirectory in(dir.path);
    run_command("", "sleep 2; echo first > first.txt", false);
    run_command("", "echo second > second.txt", false);  // rewrites the batch while the first one runs
    // Holds only because the first command sleeps for two seconds: a run_command that waited for
    // its command would already have let the file appear.
    EXPECT_FALSE(file_utils.file_exists(dir.file("first.txt")));
    ASSERT_TRUE(wait_for_line(dir.file("second.txt")));
    ASSERT_TRUE(wait_for_line(dir.file("first.txt")));
    EXPECT_EQ(dir.read("first.txt"), "first\n");
    EXPECT_EQ(dir.read("LastCommand.bat"), "echo second > second.txt\r\n");
    // A process still running or left as a zombie would name us as its parent, so what was started
    // must not remain our child.
    for (const ProcessInfo& p : processes()) EXPECT_NE(p.parent, int(getpid())) << p.name << " " << p.state;
}

TEST(RunCommands, PauseWaitsForOneKey) {
    TempDir dir;
    dir.write("work/.keep", "");
    int keys[2];
    ASSERT_EQ(pipe(keys), 0);
    struct stat key_pipe;
    // The inode number identifies the pipe later in /proc, and has to be taken while this end is
    // still open here.
    fstat(keys[0], &key_pipe);

    // The commands run from a child whose standard input is the pipe and whose output goes to a file.
    pid_t child = fork();
    if (child == 0) {
        int console = open(dir.file("console.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Codes 90 and 91 tell a failed setup apart from a failure in the commands.
        if (console < 0 || dup2(keys[0], 0) < 0 || dup2(console, 1) < 0 || dup2(console, 2) < 0) _exit(90);
        close(keys[1]);
        if (chdir(dir.path.c_str()) != 0) _exit(91);
        run_commands("work", {"echo shown", "@echo quiet"}, true);
        // _exit keeps the forked copy from going on with the test program or running its exit
        // handlers.
        _exit(0);
    }
    close(keys[0]);
    int status = -1;
    waitpid(child, &status, 0);
    // No key has been sent yet, so the child's end shows that run_commands returns without waiting
    // for the pause.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(dir.read("LastCommand.bat"), "echo shown\r\n@echo quiet\r\n" + PAUSE_ECHO + "\r\n@GetKey\r\n");

    // The key-waiting program reads our pipe until a key comes.
    std::string our_pipe = "pipe:[" + std::to_string(key_pipe.st_ino) + "]";
    auto waiting = [&] {
        for (const ProcessInfo& p : processes()) {
            char target[64] = {};
            std::string fd0 = "/proc/" + std::to_string(p.pid) + "/fd/0";
            // Name and standard input must both match, so a GetKey started by some other run is
            // not mistaken for ours. readlink adds no terminator; the zeroed array, one byte
            // longer than the limit, provides it.
            if (p.name == "GetKey" && readlink(fd0.c_str(), target, sizeof target - 1) > 0 && target == our_pipe)
                return true;
        }
        return false;
    };
    bool started = false;
    for (int i = 0; i < 500 && !started; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(20)))
        started = waiting();
    ASSERT_TRUE(started);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // The write end is still open, so the program sees neither a key nor an end of input and has
    // to be waiting still.
    EXPECT_TRUE(waiting());
    ASSERT_EQ(write(keys[1], "k", 1), 1);
    bool ended = false;
    for (int i = 0; i < 500 && !ended; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(20)))
        ended = !waiting();
    EXPECT_TRUE(ended);
    close(keys[1]);
    // A command without @ is shown behind the folder and ">" before its output; one with @ leaves
    // only its output.
    EXPECT_EQ(dir.read("console.txt"),
              physical(dir.file("work")) + ">echo shown\nshown\nquiet\n" + PAUSE_ECHO.substr(6) + "\n");
}

}  // namespace
