// command_line.cpp: --help, --version, --fullscreen, --minutes, --no-replay and --replay.
#include "game/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "match/game_settings.h"
#include "platform/terminal_text.h"

// Walks the argument list once from left to right, storing recognised options in the global record
// that game_main later reads. The first help or version request, or the first error, ends the walk
// and leaves an exit status for main to return. Options stored before that point stay stored,
// which does no harm because main then returns without starting the game. This has to run before
// game_main, which looks at the replay file name before it opens the window.
CommandLine command_line;

namespace {

// The 1 to 99 below is plain text, while the parser checks against MOST_MATCH_MINUTES, so a change
// to that limit must be repeated here.
const char* const HELP =
    "Usage: glaciball [--fullscreen] [--minutes N] [--no-replay]\n"
    "       glaciball [--fullscreen] --replay FILE\n"
    "       glaciball --help | --version\n"
    "A small football game on a frozen pitch, seen from above: you play the left team.\n"
    "\n"
    "  --fullscreen     start in full screen\n"
    "  --minutes N      a match lasts N minutes (1 to 99; 0: endless, the default)\n"
    "  --no-replay      goals are not shown again in slow motion\n"
    "  --replay FILE    show a kept goal replay, looping (Escape quits)\n"
    "  --help           print this help and exit\n"
    "  --version        print the version and exit\n"
    "\n"
    "Keyboard: arrows run your player, T kicks, Y shoots the way he runs (at the\n"
    "goal when he stands), a click takes over the player under the pointer and C\n"
    "the one nearest the ball; Space goes back to the title, Up, Down and Enter\n"
    "choose in its menu; M mutes the sound, F11 toggles full screen, Escape quits;\n"
    "R keeps the last goal's replay in $XDG_DATA_HOME/glaciball/replays/\n"
    "(~/.local/share/glaciball/replays/ by default).\n"
    "Gamepad: d-pad or left stick runs and moves in the menu, A kicks, Y shoots,\n"
    "X takes the nearest player, B goes back to the title, Start confirms, RB keeps\n"
    "the replay, Select held 1 s quits. Any key, button or click skips a replay.\n"
    "A ball that lies still for 4 s is dropped again by the referee. A second\n"
    "player takes the right team: Start on a pad of his own, or a key of the\n"
    "left-hand set (by place: W A S D run, E kicks, F shoots as Y does but at the\n"
    "left goal when he stands, Q takes the nearest man, 1 leaves; Z Q S D, E, F, A\n"
    "and 1 in French); his pad has the first player's buttons, and Select held 1 s\n"
    "on it lets him go. Keys and buttons can be rebound (or unbound with none) in\n"
    "$XDG_CONFIG_HOME/glaciball/controls.conf (~/.config/glaciball/ by default);\n"
    "the title's keys plate shows them as bound. settings.conf beside it may set\n"
    "match_minutes = N and replays = off.\n"
    "The plate shows the score and the time played; after the final whistle of a\n"
    "match of set length, Enter, Start, Space or a click goes back to the title.\n"
    "See glaciball(6).\n";

const char* const TRY_HELP = "Try 'glaciball --help'.";

}  // namespace

bool read_command_line(int argc, char** argv, int& exit_status) {
    // Order decides the outcome: "--help --bogus" prints the help with status 0, while "--bogus
    // --help" stops at the error with status 2. A repeated option overwrites its earlier value.
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
            std::fputs(HELP, stdout);
            exit_status = 0;
            return false;
        }
        if (std::strcmp(arg, "--version") == 0) {
            std::printf("glaciball %s\n", GLACIBALL_VERSION);
            exit_status = 0;
            return false;
        }
        if (std::strcmp(arg, "--fullscreen") == 0) {
            command_line.fullscreen = true;
            continue;
        }
        if (std::strcmp(arg, "--no-replay") == 0) {
            command_line.no_replay = true;
            continue;
        }
        if (std::strcmp(arg, "--minutes") == 0 || std::strcmp(arg, "--replay") == 0) {
            if (i + 1 == argc) {
                write_error_line(std::string("glaciball: ") + arg + " needs a value");
                write_error_line(TRY_HELP);
                exit_status = 2;
                return false;
            }
            // Advancing i consumes the value, so the loop doesn't read it as an option: "--replay
            // --help" takes "--help" as the file name.
            const char* value = argv[++i];
            // Only two options reach this point, and the letter after the dashes tells them apart:
            // r for --replay, m for --minutes. Another option with a value would need its own test
            // here.
            if (arg[2] == 'r') {
                command_line.replay_file = value;
                continue;
            }
            char* end = nullptr;
            long minutes = std::strtol(value, &end, 10);
            // No digits leaves end at value, and "5x" leaves it at the x; both are refused. A
            // number too large for long comes back as LONG_MAX, which the upper bound rejects.
            if (end == value || *end != '\0' || minutes < 0 || minutes > MOST_MATCH_MINUTES) {
                write_error_line("glaciball: --minutes takes a number from 0 to " + std::to_string(MOST_MATCH_MINUTES) +
                                 ", not '" + value + "'");
                exit_status = 2;
                return false;
            }
            // Zero is stored as a real choice: game_main applies anything from 0 up, so "--minutes
            // 0" overrides the settings file, whereas the initial -1 leaves it alone.
            command_line.minutes = int(minutes);
            continue;
        }
        const char* what = arg[0] == '-' ? "unknown option" : "unexpected argument";
        write_error_line(std::string("glaciball: ") + what + " '" + arg + "'");
        write_error_line(TRY_HELP);
        exit_status = 2;
        return false;
    }
    return true;
}
