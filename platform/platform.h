// platform.h: every service the framework asks of the machine, in one list.
// Each block has one source file in platform/; nothing above this folder
// includes X11 or POSIX headers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

//---- Counter clock (counter_clock.cpp) ------------------------------------
// A monotonic tick counter, read by the frame clock.
int64_t counter_frequency();  // ticks per second
int64_t counter_now();        // ticks since an arbitrary origin
// Replaces the time source (for tests); nullptr restores the monotonic clock.
using CounterSource = int64_t (*)();
void set_counter_source(CounterSource now, int64_t ticks_per_second);

//---- Keyboard snapshot (keyboard_snapshot.cpp) ----------------------------
// Per virtual-key code: bit 7 set while the key is down, bit 0 flips on every
// press. Fed by the window's key events and by the mouse buttons.
void read_keyboard_state(uint8_t state[256]);
void set_key_down(int code, bool down);  // one press or release of a code
void reset_keyboard_state();             // all keys up, toggles off
// Routes GLUT's ordinary and special key events into the snapshot; key
// repeat is switched off. Needs a current GLUT window.
void attach_keyboard_to_window();
// The virtual-key code of a GLUT key event (0 when unmapped).
int key_code_of_char(unsigned char key, int glut_modifiers);
int key_code_of_special(int glut_special_key);

//---- Screen metrics (screen_metrics.cpp) ----------------------------------
// The desktop size in pixels; 0 x 0 when no display can be reached.
void read_desktop_size(int& width, int& height);

//---- Path form (os_path.cpp) ----------------------------------------------
// The framework separates path components with '\\' or '/'; every path it
// hands to the operating system goes through here first.
std::string os_path(const std::string& path);  // each backslash becomes a slash

//---- Directories (directories.cpp) ----------------------------------------
// Paths are framework paths (see os_path).
bool create_directory(const std::string& path);        // default permissions; false when it exists
bool remove_empty_directory(const std::string& path);  // false unless it was empty
std::string working_directory();                       // any length; "" when it cannot be read
struct DirectoryEntry {
    std::string name;
    bool is_directory = false;  // a link counts as what it points to
};
// Every entry of a directory, "." and ".." and hidden ones included, in byte
// order of their names; false when it cannot be opened.
bool read_directory(const std::string& directory, std::vector<DirectoryEntry>& entries);
// '*' matches any run of bytes, '?' any one byte; "*.*" matches every name.
bool wildcard_match(const std::string& pattern, const std::string& name);
// A search over the entries whose names match the last component of a
// pattern ("data\\*.txt"); the components before it are taken literally.
struct DirectorySearch {
    std::vector<DirectoryEntry> found;
    size_t next = 0;
};
bool find_first(const std::string& pattern, DirectorySearch& search, DirectoryEntry& entry);  // false: none
bool find_next(DirectorySearch& search, DirectoryEntry& entry);                                // false: no more
void find_close(DirectorySearch& search);

//---- Process start (process_start.cpp) ------------------------------------
// Arguments of a command line by the Windows rules: the program name up to
// the first blank or inside its quotes, then quotes, doubled quotes and
// backslashes before quotes as the C run time of Windows reads them.
std::vector<std::string> split_command_line(const std::string& command_line);
// Starts the program the command line names, with no shell, in the working
// directory, and returns once it runs; nothing is left to reap. A name
// without separator is looked for in the current directory, then on PATH.
// A ".bat" or ".cmd" file runs through the batch runner (platform/tools),
// which has read the whole batch when this returns. False when the program
// or the directory cannot be used.
bool start_process(const std::string& command_line, const std::string& working_directory);

//---- Console code page (console_code_page.cpp) ----------------------------
// The console's DOS code page (437/850) for the accented Latin-1 letters;
// every other byte is the same in both.
uint8_t latin1_to_console(uint8_t byte);
uint8_t console_to_latin1(uint8_t byte);
