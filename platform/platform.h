/// @file
/// platform.h: every service the framework asks of the machine, in one list.
/// Each block has one source file in platform/; nothing above this folder
/// includes X11 or POSIX headers.
///
/// Index of this file, in order (each block names its source file):
///   Counter clock (counter_clock.cpp)                       Keyboard snapshot (keyboard_snapshot.cpp)
///   Gamepads (gamepad_decoder.cpp, gamepad_devices.cpp)     Display connection (display_connection.cpp)
///   Screen metrics (screen_metrics.cpp)                     Native GL window (x11_window.cpp)
///   GL extension functions (gl_functions.cpp)               Display modes (display_modes.cpp)
///   Message box (message_box.cpp)                           Sound mixer (sound_mixer.cpp)
///   Sound decoding (sound_decoder.cpp)                      Sound output (sound_output.cpp)
///   Path form (os_path.cpp)                                 Directories (directories.cpp)
///   File replacement (file_replacement.cpp)                 Program location (program_location.cpp)
///   Process start (process_start.cpp)                       Terminal text (terminal_text.cpp)
///   Console code page (console_code_page.cpp)               Window identity (window_identity.cpp)
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/pad_codes.h"

//---- Counter clock (counter_clock.cpp) ------------------------------------
/// A monotonic tick counter, read by the frame clock.
int64_t counter_frequency();  ///< ticks per second
int64_t counter_now();        ///< ticks since an arbitrary origin
/// Replaces the time source (for tests); nullptr restores the monotonic clock.
using CounterSource = int64_t (*)();
void set_counter_source(CounterSource now, int64_t ticks_per_second);

//---- Keyboard snapshot (keyboard_snapshot.cpp) ----------------------------
/// Per virtual-key code: bit 7 set while the key is down, bit 0 flips on every
/// press. Fed by the window's key events and by the mouse buttons.
void read_keyboard_state(uint8_t state[256]);
void set_key_down(int code, bool down);  ///< one press or release of a code
void reset_keyboard_state();             ///< all keys up, toggles off, no text typed
/// Text typed in either window, as UTF-8, kept in order until the frame takes
/// it: the characters the X input method makes of the key presses (dead keys
/// and Compose give the characters they make; glut_typing.cpp shows GLUT's
/// presses to it), or GLUT's own Latin-1 characters without one. The
/// control characters (Backspace, Tab, Enter, Escape, Delete, C0 and C1) are
/// left out: they stay keys of the snapshot. At most TYPED_TEXT_BYTES wait;
/// what comes past them is dropped.
void type_text(const std::string& utf8);
/// The text typed since the last call (replacing what into held); none waits after.
void take_typed_text(std::string& into);
const size_t TYPED_TEXT_BYTES = 4096;
/// The virtual-key code of an X key symbol (0 when unmapped): Latin-1
/// symbols as the characters of the GLUT events, the others by table.
int key_code_of_keysym(unsigned long keysym);
/// The virtual-key code of X mouse button 1 (left), 2 (middle) or 3 (right); 0 for others.
int key_code_of_x_button(unsigned button);
/// Routes GLUT's ordinary and special key events into the snapshot; key
/// repeat is switched off. Needs a current GLUT window.
void attach_keyboard_to_window();
/// The virtual-key code of a GLUT key event (0 when unmapped).
int key_code_of_char(unsigned char key, int glut_modifiers);
int key_code_of_special(int glut_special_key);

//---- Gamepads (gamepad_decoder.cpp, gamepad_devices.cpp) -----------------
/// Pads on Linux's event interface. The decoder turns a byte stream of the
/// kernel's input_event records into a pad's report; the devices side finds
/// the pads among /dev/input/event* (gamepad buttons and two axes), follows
/// them being plugged in and out (inotify on the folder) and reads what each
/// has sent, never waiting. GLACIBALL_GAMEPAD may name a device file or a pipe
/// of input_event records to read as the first pad. frame/gamepads.h turns
/// the reports into per-frame state once a frame.
namespace pads {

enum Axis : int {
    AXIS_LEFT_X,
    AXIS_LEFT_Y,  ///< ABS_X, ABS_Y
    AXIS_RIGHT_X,
    AXIS_RIGHT_Y,        ///< ABS_RX, ABS_RY
    AXIS_LEFT_TRIGGER,   ///< ABS_Z (or ABS_BRAKE)
    AXIS_RIGHT_TRIGGER,  ///< ABS_RZ (or ABS_GAS)
    AXIS_HAT_X,
    AXIS_HAT_Y,  ///< ABS_HAT0X, ABS_HAT0Y: the d-pad of many pads
    AXIS_COUNT
};
struct AxisRange {
    int32_t min, max;  ///< the raw values at either end
};
/// A stream with no axis information of its own (a pipe): sticks -32768 to
/// 32767, triggers 0 to 255, hats -1 to 1.
extern const AxisRange STREAM_AXIS_RANGES[AXIS_COUNT];
/// One input_event record: its time (two longs), type, code and value.
const int EVENT_RECORD_BYTES = int(2 * sizeof(long) + 8);

/// What one pad has reported so far.
struct PadReport {
    uint8_t connected;              ///< 1 while the pad is there
    uint8_t buttons[BUTTON_COUNT];  ///< bit 7 set while down, bit 0 flips on every press
    int32_t axes[AXIS_COUNT];       ///< raw values, within ranges
    AxisRange ranges[AXIS_COUNT];
    uint8_t hat_dpad[4], button_dpad[4];  ///< the d-pad's two sources, up down left right
    uint8_t dropping;                     ///< the kernel dropped events: ignore all until the next report
    uint8_t partial[EVENT_RECORD_BYTES];  ///< the start of a record cut across two reads
    uint32_t partial_size;
};

/// A fresh report of a connected pad: buttons up (toggle bits kept, so that
/// no tap is seen), axes centred (triggers released), these ranges.
void start_report(PadReport& pad, const AxisRange ranges[AXIS_COUNT]);
/// Applies count bytes of records; a record cut at the end is completed by
/// the next call. Events of other types and codes are ignored.
void decode_events(PadReport& pad, const uint8_t* bytes, size_t count);
/// The pad is gone: connected 0, buttons up (toggle bits kept), axes centred.
void release_report(PadReport& pad);
/// Whether capabilities show a gamepad: one of the gamepad buttons
/// (BTN_SOUTH to BTN_THUMBR) among the key bits and ABS_X and ABS_Y among
/// the absolute-axis bits, as EVIOCGBIT fills them.
bool looks_like_gamepad(const uint8_t* key_bits, size_t key_bytes, const uint8_t* abs_bits, size_t abs_bytes);
int axis_of_code(unsigned abs_code);  ///< the axis a kernel ABS_* code feeds; -1 for none
/// A capability file of /sys/class/input/eventN/device/capabilities (hex
/// longs, the highest first) into bits as EVIOCGBIT fills them; false when it
/// cannot be read. Devices of /dev/input that cannot be opened are only
/// reported when these show a gamepad or are missing.
bool read_capability_bitmap(const std::string& path, uint8_t* bits, size_t bytes);

/// Once a frame: starts the layer on the first call (GLACIBALL_GAMEPAD, then
/// the devices of the folder), reads everything pending from every pad,
/// opens pads plugged in since and releases the ones gone. A device that
/// cannot be opened is skipped with one line on standard error.
void poll_pads();
const PadReport& pad_report(int slot);  ///< slot 0 to PAD_COUNT - 1
/// Reads a device file or a pipe as the pad of the lowest free slot: the
/// slot, or -1 (with a line on standard error, once for a path) when it cannot
/// be opened, is a folder, or every slot is taken. Each poll reads at most
/// 64 KB of a pad, so that a stream that never stops (/dev/zero, a large
/// file) cannot hold the frame; a stream that never writes is only waited
/// for, never on. A pipe's pad is connected while a writer sends; the
/// end of its stream releases it until a new writer comes.
int open_pad_stream(const std::string& path);
/// Closes every pad and the watch, back to before the first poll; the next
/// poll starts again from folder (default "/dev/input").
void restart_pads(const std::string& folder);

}  // namespace pads

//---- Display connection (display_connection.cpp) -------------------------
/// One connection to the X display serves the whole process: the first need
/// (the start-up's desktop size) opens it, and every later open of the
/// default display, GLUT's included, gets the same one. A display that
/// refuses for a moment (busy, not yet accepting) is tried again for up to
/// about 2 s, once per process; without DISPLAY nothing is tried.
bool display_named();        ///< DISPLAY is set and not empty
bool display_reachable();    ///< the connection is open, opening it if need be
void* display_connection();  ///< the X Display of the connection; nullptr without one
/// A connection of its own to the named display, apart from the shared one
/// (for work on another thread, or after the shared one broke); nullptr when
/// the display does not answer. XCloseDisplay closes it.
void* separate_display_connection(const std::string& name);
/// "\<program>: this program needs a graphical display, and DISPLAY is not
/// set." (or "... and DISPLAY=\<name> cannot be opened."), without newline.
std::string no_display_message();

//---- Screen metrics (screen_metrics.cpp) ----------------------------------
/// The desktop size in pixels as the display has it at the call, asked over
/// the display connection (which it opens if need be); 0 x 0 when no display
/// can be reached.
void read_desktop_size(int& width, int& height);

//---- Native GL window (x11_window.cpp) ----------------------------------
/// Top-level X windows with a GLX context: the stand-ins for a window class,
/// its windows and styles, and their GL contexts. Handles are opaque here: a
/// connection is the X Display the windows live on, a window its X window id
/// (0 for none), a context a GLX context.
/// Window styles: the frame decorations asked of the window manager.
enum WindowStyle : uint32_t {
    STYLE_BORDER = 1u << 1,
    STYLE_SIZING_FRAME = 1u << 2,
    STYLE_CAPTION = 1u << 3,
    STYLE_SYSTEM_MENU = 1u << 4,
    STYLE_MINIMIZE_BOX = 1u << 5,
    STYLE_MAXIMIZE_BOX = 1u << 6,
    STYLE_POPUP = 0,  ///< no decoration at all
    STYLE_OVERLAPPED_WINDOW = STYLE_BORDER | STYLE_SIZING_FRAME | STYLE_CAPTION | STYLE_SYSTEM_MENU |
                              STYLE_MINIMIZE_BOX | STYLE_MAXIMIZE_BOX,
};
/// What a window's GL surface must offer; sizes in bits.
struct PixelFormat {
    bool double_buffer;
    uint8_t colour_bits;  ///< red, green and blue together (the padding of 32 included)
    uint8_t alpha_bits, accum_bits, depth_bits, stencil_bits;
};
/// Readies the display connection for windows of this class and returns it;
/// nullptr when no display can be reached.
[[nodiscard]] void* register_window_class(const char* class_name);
/// A window of the class at (x, y) with a client area of width x height (at
/// least 1 x 1 is made) and the visual closest to the format; 0 when the
/// display offers no double-buffered RGBA visual or refuses the window.
[[nodiscard]] unsigned long create_x11_window(void* connection, const char* class_name, const char* title, int x, int y,
                                              int width, int height, uint32_t style, const PixelFormat& format);
/// A context for the window's visual; nullptr on failure.
[[nodiscard]] void* create_gl_context(void* connection, unsigned long window);
void make_gl_current(void* connection, unsigned long window, void* context);
void swap_window_buffers(void* connection, unsigned long window);
/// Maps and raises the window, waits (up to a second) until it can be seen,
/// and gives it the keyboard focus.
void show_x11_window(void* connection, unsigned long window);
/// The style as this process last wrote it (else as the window's hints have
/// it). Written as the window manager's decorations, none at all once the
/// caption, border and sizing frame are gone; position and size are kept.
uint32_t read_window_style(void* connection, unsigned long window);
void write_window_style(void* connection, unsigned long window, uint32_t style);
/// Moves and resizes the window (the client area; at least 1 x 1) and waits
/// for the server's answer; false when the window does not exist or the
/// request fails. The size it sets comes as no size message.
[[nodiscard]] bool move_x11_window(void* connection, unsigned long window, int x, int y, int width, int height);

/// Window messages, numbered and packed as the window procedure expects them:
/// sizes and positions as two 16-bit halves of a parameter, low half first.
enum WindowMessageCode : uint32_t {
    MESSAGE_SIZE = 0x0005,      ///< lparam: client width, height (unsigned halves)
    MESSAGE_CLOSE = 0x0010,     ///< the window manager's close button
    MESSAGE_KEY_DOWN = 0x0100,  ///< wparam: the virtual-key code
    MESSAGE_KEY_UP = 0x0101,
    MESSAGE_MOUSE_MOVE = 0x0200,  ///< lparam: client x, y (signed halves)
    MESSAGE_LEFT_DOWN = 0x0201,   ///< the button messages carry the position too
    MESSAGE_LEFT_UP = 0x0202,
    MESSAGE_RIGHT_DOWN = 0x0204,
    MESSAGE_RIGHT_UP = 0x0205,
    MESSAGE_MIDDLE_DOWN = 0x0207,
    MESSAGE_MIDDLE_UP = 0x0208,
    MESSAGE_MOUSE_WHEEL = 0x020A,  ///< wparam high half: +120 a notch up, -120 down; lparam: screen x, y
};
const int WHEEL_NOTCH = 120;
struct WindowMessage {
    unsigned long window;
    uint32_t message;
    uintptr_t wparam;
    intptr_t lparam;
};
/// Two 16-bit halves in one parameter, low first; the signed reading of each half.
intptr_t pack_halves(int low, int high);
int low_half_signed(intptr_t value);
int high_half_signed(intptr_t value);
unsigned low_half(intptr_t value);
unsigned high_half(intptr_t value);
/// Takes the next pending event of the connection as a message; false when
/// none is pending (it never waits). Key and mouse-button events also update
/// the keyboard snapshot as they are taken; events without a message of
/// their own are dropped.
[[nodiscard]] bool next_window_message(void* connection, WindowMessage& message);
/// What the system does with a message after the window procedure: nothing
/// here, the server and the window manager have done their part; 0.
intptr_t default_window_proc(unsigned long window, uint32_t message, uintptr_t wparam, intptr_t lparam);

//---- GL extension functions (gl_functions.cpp) ---------------------------
/// The address of a GL entry point by its name, for the current context's
/// driver; nullptr when the library has none. Whether the context offers it
/// is told by its extension string, not by this answer.
void* gl_function(const char* name);

//---- Display modes (display_modes.cpp) ------------------------------------
/// Switches the screen to a mode of exactly width x height (and colour_bits,
/// the depth or bits per pixel of the screen, when not 0); false when the
/// screen has no such mode or refuses it. The mode the screen had before the
/// first change comes back when the process ends through exit, on TERM, INT,
/// HUP or QUIT (then the signal ends it as it would have: status and core
/// alike), and when the X connection breaks (then Xlib's handler ends it).
[[nodiscard]] bool change_display_mode(void* connection, int width, int height, int colour_bits);
void restore_display_mode();  ///< the mode before the first change; nothing when never changed

//---- Message box (message_box.cpp) ----------------------------------------
/// Writes "caption: text" to standard error, then shows the text in a small
/// dialog titled caption with a warning sign and an OK button, until Enter,
/// Escape, a click on OK or its close button; without a display only the
/// standard-error line. The events of other windows wait in the queue.
void show_message_box(const std::string& text, const std::string& caption);

//---- Sound mixer (sound_mixer.cpp) ----------------------------------------
/// Sounds made from files and played on a fixed set of channels, mixed to
/// 16-bit stereo at the output's rate. Every call returns a result code,
/// SOUND_OK (0) on success. Calls may come from any thread; the output pulls
/// mixed frames on its own thread.
enum SoundResult {
    SOUND_OK = 0,
    SOUND_ERR_INVALID_ARGUMENT,  ///< a null pointer, a negative count, a bad flag
    SOUND_ERR_NOT_INITIALISED,   ///< the mixer has not been given its channels
    SOUND_ERR_UNREADABLE_FILE,   ///< missing, or not a sound the decoder reads
    SOUND_ERR_OUT_OF_MEMORY,
    SOUND_ERR_NO_FREE_CHANNEL,
    SOUND_ERR_INVALID_HANDLE,    ///< a null or damaged channel handle
    SOUND_ERR_INVALID_POSITION,  ///< past the end, or a stream that cannot seek there
    SOUND_ERR_TOO_LONG,          ///< longer than a sound of its mode may be (below)
    SOUND_ERR_OVER_BUDGET,       ///< a sample that would take the mixer's samples past their budget (below)
};

enum MixerOutputKind {
    MIXER_OUTPUT_AUDIO,   ///< the audio device from the first play on; a silent real-time output without one
    MIXER_OUTPUT_PULLED,  ///< no output: time moves only through mixer_pull (tests, offline mixing)
};

enum MixerOutputState {
    OUTPUT_NOT_STARTED,  ///< MIXER_OUTPUT_AUDIO before the first play
    OUTPUT_DEVICE,
    OUTPUT_SILENT,  ///< no audio device: mixed and dropped in real time
    OUTPUT_PULLED,
};

enum SoundMode {
    SOUND_SAMPLE,  ///< decoded whole into memory when made
    SOUND_STREAM,  ///< decoded while it plays; each play reads the file anew
};

struct MixerSystem;
struct MixerSound;

/// A channel as one play of a sound holds it. The handle stays usable after
/// the play ends: it then reads as stopped (not playing, not paused, position
/// 0, volume 0) and changes to it are ignored. All fields 0: no channel.
/// Valid while its mixer lives.
struct MixerChannel {
    MixerSystem* mixer;
    int32_t index;
    uint32_t serial;  ///< which play of that channel
};

const int MIXER_PULLED_RATE = 44100;      ///< output frames per second of a pulled or silent mixer
const int MIXER_LONGEST_SOUND = 1 << 30;  ///< frames; a longer stream is refused as too long
/// Frames of a sample sound, decoded whole as stereo floats (8 bytes a frame):
/// ten minutes at 48 kHz, 230 MB. Effects and notes last seconds; longer
/// sounds are music, for a stream, which holds a few thousand frames at a time.
/// A sample whose header claims more is refused before anything is decoded,
/// and one whose data run on past it while decoding.
const int MIXER_LONGEST_SAMPLE = 10 * 60 * 48000;
/// Frames of all the samples one mixer holds together: 512 MB of stereo
/// floats, a little over 23 minutes at 48 kHz. A sample that would take them
/// past it is refused (SOUND_ERR_OVER_BUDGET), before decoding when its
/// header claims that much; streams do not count.
const int MIXER_SAMPLE_BUDGET = 512 * 1024 * 1024 / 8;

[[nodiscard]] int mixer_create(MixerSystem** mixer);  ///< a mixer without channels yet
/// Gives the mixer its channels and its output; opens no device yet, so it
/// succeeds on a machine without sound hardware.
[[nodiscard]] int mixer_init(MixerSystem* mixer, int channels, MixerOutputKind output);
/// Stops the output and frees the mixer, its sounds and its channels.
int mixer_release(MixerSystem* mixer);
/// rate: output frames a second.
[[nodiscard]] int mixer_output_state(MixerSystem* mixer, MixerOutputState* state, int* rate);
/// A sound of the mixer's, freed with it; SOUND_ERR_UNREADABLE_FILE when the
/// file cannot be decoded (a pipe or a device is not read), SOUND_ERR_TOO_LONG
/// when it is too long for its mode, SOUND_ERR_OVER_BUDGET when a sample does
/// not fit the budget the mixer's samples have left.
[[nodiscard]] int mixer_create_sound(MixerSystem* mixer, const char* path, SoundMode mode, MixerSound** sound);
[[nodiscard]] int sound_length_ms(MixerSound* sound, uint32_t* length);  ///< a stream's as its file's header says
/// Plays the sound from its start on the lowest free channel; channel may be null.
int mixer_play_sound(MixerSystem* mixer, MixerSound* sound, bool paused, MixerChannel* channel);
/// Mixes the next count frames (2 x count samples) into frames, moving every
/// playing channel on; the output's pull, open to tests of a pulled mixer.
int mixer_pull(MixerSystem* mixer, int16_t* frames, int count);

[[nodiscard]] int channel_is_playing(MixerChannel channel, bool* playing);   ///< paused counts as playing
[[nodiscard]] int channel_get_position(MixerChannel channel, uint32_t* ms);  ///< in the sound, milliseconds
int channel_set_position(MixerChannel channel, uint32_t ms);
[[nodiscard]] int channel_get_paused(MixerChannel channel, bool* paused);
int channel_set_paused(MixerChannel channel, bool paused);
[[nodiscard]] int channel_get_volume(MixerChannel channel, float* volume);
int channel_set_volume(MixerChannel channel, float volume);  ///< clamped to 0..1

//---- Sound decoding (sound_decoder.cpp) -----------------------------------
/// Audio files (WAV, FLAC, Ogg Vorbis, and MP3 where the installed libsndfile
/// reads it) read as interleaved stereo float frames: mono is doubled, and of
/// more than two channels the first two are kept.
struct SoundDecoder;
/// Opens a file; SOUND_ERR_UNREADABLE_FILE when it is missing or not a sound.
[[nodiscard]] int decoder_open(const char* path, SoundDecoder** decoder);
int decoder_rate(const SoundDecoder* decoder);        ///< source frames per second
int64_t decoder_length(const SoundDecoder* decoder);  ///< frames, as the file's header says
const int64_t DECODER_UNKNOWN_LENGTH = INT64_MAX;     ///< the length of a file whose header gives none
/// Reads up to count stereo frames into frames (2 x count floats); the number
/// read, 0 at the end or on a damaged stretch.
int64_t decoder_read(SoundDecoder* decoder, float* frames, int64_t count);
int decoder_seek(SoundDecoder* decoder, int64_t frame);  ///< SOUND_ERR_INVALID_POSITION on failure
void decoder_close(SoundDecoder* decoder);

//---- Sound output (sound_output.cpp) --------------------------------------
/// Hands 16-bit stereo frames to the audio device through SDL's callback, or,
/// when no device opens, to a thread that pulls them in real time and drops them.
struct SoundOutput;
using OutputPull = void (*)(void* user, int16_t* frames, int count);
/// Opens the device (or the silent output) paused; rate receives its frames per second.
[[nodiscard]] SoundOutput* output_open(OutputPull pull, void* user, int* rate, bool* on_device);
void output_start(SoundOutput* output);  ///< the first pull may follow at once
void output_close(SoundOutput* output);  ///< no pull runs after it returns

//---- Path form (os_path.cpp) ----------------------------------------------
/// The framework separates path components with '\\' or '/'; every path it
/// hands to the operating system goes through here first.
std::string os_path(const std::string& path);  ///< each backslash becomes a slash

//---- Directories (directories.cpp) ----------------------------------------
/// Paths are framework paths (see os_path).
bool create_directory(const std::string& path);        ///< default permissions; false when it exists
bool remove_empty_directory(const std::string& path);  ///< false unless it was empty
std::string working_directory();                       ///< any length; "" when it cannot be read
struct DirectoryEntry {
    std::string name;
    bool is_directory = false;  ///< a link counts as what it points to
};
/// Every entry of a directory, "." and ".." and hidden ones included, in byte
/// order of their names; false when it cannot be opened.
[[nodiscard]] bool read_directory(const std::string& directory, std::vector<DirectoryEntry>& entries);
/// '*' matches any run of bytes, '?' any one byte; "*.*" matches every name.
bool wildcard_match(const std::string& pattern, const std::string& name);
/// A pipe, a socket or a device node (a link counts as what it points to):
/// opening it may wait for a writer, and reading it may never end.
bool is_pipe_or_device(const std::string& path);
/// A search over the entries whose names match the last component of a
/// pattern ("data\\*.txt"); the components before it are taken literally.
struct DirectorySearch {
    std::vector<DirectoryEntry> found;
    size_t next = 0;
};
/// false: none found, or no more.
[[nodiscard]] bool find_first(const std::string& pattern, DirectorySearch& search, DirectoryEntry& entry);
[[nodiscard]] bool find_next(DirectorySearch& search, DirectoryEntry& entry);
void find_close(DirectorySearch& search);

//---- File replacement (file_replacement.cpp) -----------------------------
/// A file rewritten in one step: the new content goes into a new file beside
/// it, which then takes its place, so that a failed write leaves it whole.
struct FileReplacement {
    std::string target;     ///< the file rewritten (a link at the path followed)
    std::string temporary;  ///< the new file beside it
};
/// Makes the new file (never over an existing name) with the target's owner
/// where allowed and its permissions; the stream to write it, nullptr when the
/// target cannot be written or no new file can be made.
[[nodiscard]] FILE* begin_replacement(const std::string& path, FileReplacement& replacement);
/// After the stream is closed: the new file in the target's place when written
/// is true and that succeeds (true), else the new file removed (false).
[[nodiscard]] bool finish_replacement(const FileReplacement& replacement, bool written);
/// Opens path to be written over, made when missing, without following a
/// symbolic link at it and emptying nothing but a regular file of that name.
/// nullptr when it cannot be: refusal is then "is a symbolic link", "is a
/// folder" or "is not a regular file" for what is there, "" when no file can
/// be made or opened.
[[nodiscard]] FILE* open_regular_file_for_writing(const std::string& path, std::string& refusal);

//---- Program location (program_location.cpp) ----------------------------
/// The folder of the running program's executable, absolute, without a final
/// '/' (but "/" itself); "" when it cannot be read.
std::string executable_directory();
/// The nearest existing path "A/relative", A being the program's folder or one
/// of the folders above it; "" when there is none. An installed program in
/// PREFIX/bin finds PREFIX/libexec/..., one in a build tree the build's own.
std::string find_above_program(const std::string& relative);

//---- Process start (process_start.cpp) ------------------------------------
/// Arguments of a command line by the Windows rules: the program name up to
/// the first blank or inside its quotes, then quotes, doubled quotes and
/// backslashes before quotes as the C run time of Windows reads them.
std::vector<std::string> split_command_line(const std::string& command_line);
/// Starts the program the command line names, with no shell, in the working
/// directory, and returns once it runs; nothing is left to reap. A name
/// without separator is looked for in the current directory, then on PATH.
/// A ".bat" or ".cmd" file runs through the batch runner (platform/tools),
/// which has read the whole batch when this returns. False when the program
/// or the directory cannot be used.
[[nodiscard]] bool start_process(const std::string& command_line, const std::string& working_directory);

//---- Terminal text (terminal_text.cpp) ------------------------------------
/// Every message the framework writes to standard error goes through here:
/// its texts are Windows Latin-1 bytes, which a UTF-8 terminal cannot show.
/// True when the terminal's codeset is UTF-8: the locale the program has set
/// for LC_CTYPE, else the one the environment names (LC_ALL, LC_CTYPE, LANG),
/// read without setting it.
bool terminal_takes_utf8();
/// The text as the terminal can show it: on a UTF-8 terminal, what is valid
/// UTF-8 as it is and every other byte re-encoded from Windows Latin-1; on any
/// other, the bytes as they are. Control characters (C0 but line feed and tab,
/// DEL, C1), which could drive the terminal, come out as text: the escape
/// character as "\\x1b".
std::string text_for_terminal(const std::string& text);
/// text_for_terminal of the text and a newline on standard error, flushed.
void write_error_line(const std::string& text);
/// Appends the UTF-8 form of a code point (U+0000-U+10FFFF; a surrogate gets
/// the three bytes of its value, which UTF-8 readers take as invalid).
void append_utf8(std::string& out, uint32_t code);

//---- Console code page (console_code_page.cpp) ----------------------------
/// The console's DOS code page (437/850) for the accented Latin-1 letters;
/// every other byte is the same in both.
uint8_t latin1_to_console(uint8_t byte);
uint8_t console_to_latin1(uint8_t byte);

//---- Window identity (window_identity.cpp) --------------------------------
/// A picture for the window manager: width x height pixels, top row first,
/// each 0xAARRGGBB.
struct WindowIcon {
    int width, height;
    std::vector<uint32_t> argb;
};
/// Names the current GLUT window to the desktop: WM_CLASS (instance and class
/// both `name`), _NET_WM_PID with WM_CLIENT_MACHINE, and _NET_WM_ICON holding
/// every icon given (none set when the list is empty). False when no GL window
/// on an X display is current.
bool set_window_identity(const char* name, const std::vector<WindowIcon>& icons);
