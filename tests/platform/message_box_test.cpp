// The message box: shown with its caption until the user closes it, its
// text on standard error; and the creation failures that show it.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "frame/window.h"
#include "platform/platform.h"
#include "tests/support/native_fixture.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

const char* const TEXT = "Fichier introuvable : \xE9t\xE9.bmp\nDeuxi\xE8me ligne";

// Runs the action in a child on the server's display, its standard error
// into a file; the child ends with the action's status.
void start_child(ProgramRun& server, const std::string& stderr_file, const std::function<int()>& action) {
    pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", server.display.c_str(), 1);
        FILE* out = std::freopen(stderr_file.c_str(), "w", stderr);
        _exit(out ? action() : 99);
    }
    server.pid = pid;
}

// Waits for the box titled "ERROR" and for it to take the keyboard focus.
bool box_with_focus(ProgramRun& server) {
    if (!server.find_window("ERROR", 5000)) return false;
    for (int waited = 0; waited < 3000; waited += 20) {
        if (std::strtoul(server.xdotool("getwindowfocus").c_str(), nullptr, 10) == server.window) return true;
        pause_ms(20);
    }
    return false;
}

int show_box() {
    show_message_box(TEXT, "ERROR");
    return 0;
}

void close_with_key(unsigned long keysym) {
    press_key(keysym, true);
    press_key(keysym, false);
}

void click_ok(ProgramRun& server) {
    WindowGeometry g = window_geometry(server.window);
    pointer_to(g.x + g.width / 2, g.y + g.height - 16 - 11);  // the middle of the button
    press_button(1, true);
    press_button(1, false);
}

TEST(MessageBox, ShowsTheCaptionTheSignAndTheTextUntilEnter) {
    ProgramRun& server = native_server();
    TempDir dir;
    start_child(server, dir.file("stderr"), [] {
        setenv("LC_ALL", "C.UTF-8", 1);  // standard error in UTF-8, the dialog in Latin-1
        return show_box();
    });
    ASSERT_TRUE(box_with_focus(server));
    EXPECT_EQ(server.xdotool("getwindowname " + std::to_string(server.window)), "ERROR\n");
    // Until the first drawing is shown: inside the warning triangle.
    uint8_t r = 0, g = 0, b = 0;
    for (int waited = 0; waited < 10000 && !(r == 255 && g == 215 && b == 0); waited += 20) {
        pause_ms(20);
        Screenshot shot = server.screenshot();
        ASSERT_GT(shot.height, 48);
        shot.pixel(24, shot.height - 1 - 44, r, g, b);
    }
    EXPECT_EQ(r, 255);
    EXPECT_EQ(g, 215);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(server.wait_exit(200), -1);  // it waits for the user
    close_with_key(XK_Return);
    EXPECT_EQ(server.wait_exit(5000), 0);
    EXPECT_EQ(dir.read("stderr"), "ERROR: Fichier introuvable : \xC3\xA9t\xC3\xA9.bmp\nDeuxi\xC3\xA8me ligne\n");
}

TEST(MessageBox, ClosesOnEscapeKeypadEnterOkTheCloseButtonOrItsEnd) {
    ProgramRun& server = native_server();
    struct Closer {
        const char* name;
        std::function<void()> close;
    } closers[] = {
        {"Escape", [] { close_with_key(XK_Escape); }},
        {"keypad Enter", [] { close_with_key(XK_KP_Enter); }},
        {"click on OK", [&] { click_ok(server); }},
        {"close button", [&] { send_close(server.window); }},
        {"destroyed by another program", [&] { destroy_from_outside(server.window); }},
    };
    for (const Closer& c : closers) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        start_child(server, dir.file("stderr"), show_box);
        ASSERT_TRUE(box_with_focus(server));
        c.close();
        EXPECT_EQ(server.wait_exit(5000), 0);
        server.stop();
    }
}

TEST(MessageBox, AClickBesideOkLeavesItOpen) {
    ProgramRun& server = native_server();
    TempDir dir;
    start_child(server, dir.file("stderr"), show_box);
    ASSERT_TRUE(box_with_focus(server));
    WindowGeometry g = window_geometry(server.window);
    pointer_to(g.x + 5, g.y + g.height - 20);
    press_button(1, true);
    press_button(1, false);
    EXPECT_EQ(server.wait_exit(300), -1);
    close_with_key(XK_Return);
    EXPECT_EQ(server.wait_exit(5000), 0);
}

// Without DISPLAY, in a child: the process's display connection, once
// open, would stay open. Standard error in the terminal's encoding.
TEST(MessageBox, WithoutADisplayOnlyStandardErrorGetsIt) {
    ProgramRun& server = native_server();
    struct Case {
        const char* locale;
        std::string said;
    } cases[] = {
        {"C",
         "ERROR: Sans \xE9"
         "cran\n"},
        {"C.UTF-8",
         "ERROR: Sans \xC3\xA9"
         "cran\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        start_child(server, dir.file("stderr"), [&c] {
            unsetenv("DISPLAY");
            setenv("LC_ALL", c.locale, 1);
            show_message_box(
                "Sans \xE9"
                "cran",
                "ERROR");
            return 0;
        });
        EXPECT_EQ(server.wait_exit(5000), 0) << c.locale;
        EXPECT_EQ(dir.read("stderr"), c.said) << c.locale;
    }
}

TEST(NativeWindowFailures, NoDisplayFailsTheClassRegistration) {
    ProgramRun& server = native_server();
    TempDir dir;
    start_child(server, dir.file("stderr"), [] {
        unsetenv("DISPLAY");
        native_window = NativeWindow{};  // as a program starts, whatever this process made before
        native_window.create_native_window("Native test", 320, 240, 32, false);
        return native_window.window == 0 && native_window.instance == nullptr ? 0 : 1;
    });
    EXPECT_EQ(server.wait_exit(5000), 0);
    EXPECT_EQ(dir.read("stderr"), "ERROR: Failed To Register The Window Class.\n");
}

TEST(NativeWindowFailures, ADisplayWithoutGlFailsTheWindowCreation) {
    ProgramRun eight_bit({"-screen", "0", "640x480x8"});  // no GL visual at that depth
    ASSERT_FALSE(eight_bit.display.empty());
    TempDir dir;
    start_child(eight_bit, dir.file("stderr"), [] {
        native_window = NativeWindow{};
        native_window.create_native_window("Native test", 320, 240, 32, false);
        return native_window.window == 0 && native_window.instance != nullptr ? 0 : 1;
    });
    ASSERT_TRUE(box_with_focus(eight_bit)) << dir.read("stderr") << " status " << eight_bit.wait_exit(100);
    eight_bit.key("Return");
    EXPECT_EQ(eight_bit.wait_exit(5000), 0);
    EXPECT_EQ(dir.read("stderr"), "ERROR: Window Creation Error.\n");
}

}  // namespace
