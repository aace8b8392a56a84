/// @file
/// utils.h: the fatal-error exit, a byte fill, and the three service objects
/// that group the framework's text, path and file operations. Their members
/// live in three libraries: each block below names its library and source
/// file, which a program links (Glaciball::Glaciball links them all).
/// Call them through the objects: file_utils.file_exists(path), text_utils.to_lower(text).
///
/// Index of this file, in order (library: source file):
///   fatal_error, end_uncaught_exceptions_as_fatal, LoadingFile, set_bytes  (frame: frame/utils.cpp)
///   TextUtils   to_lower and the number texts                          (frame: frame/utils.cpp)
///               trim, split, replace_all, the parsers, copies to chars  (syskit: syskit/text_helpers.cpp)
///               rank_values, rank_int_values                            (gfxkit: gfxkit/sorting.cpp)
///   char_to_lower                                                       (syskit: syskit/text_helpers.cpp)
///   PathUtils   file_extension                                          (frame: frame/utils.cpp)
///               file_name, directory_part, strip_extension, base_name   (syskit: syskit/paths_and_files.cpp)
///   FileUtils   file_exists, data_file                                  (frame: frame/utils.cpp)
///               framework_data_file                                     (frame: frame/framework_data.cpp)
///               sizes, directories, listings, copies, renames, deletes  (syskit: syskit/paths_and_files.cpp)
///               run_process, convert_for_console                        (syskit: syskit/command_runner.cpp)
///   text_utils, path_utils, file_utils: the three objects
///
/// The example at the end reads a line of numbers beside the framework's font.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

//---- Fatal errors and the byte fill (frame: frame/utils.cpp) ---------------
/// Writes the message to "ERROR.txt" (exactly, nothing added) and to standard
/// error, then ends the process with status 1. On standard error a message
/// that is the path file_exists last found absent gets ": cannot be opened"
/// (": is a folder" for a folder, ": is a pipe or a device, not a file" for
/// those; a message of that path, a space and more gets " (a folder)" or
/// " (a pipe or a device)"),
/// and each line ends with a newline. When the working directory cannot take
/// ERROR.txt it goes to $XDG_STATE_HOME/glaciball (~/.local/state/glaciball
/// by default), and standard error says where.
[[noreturn]] void fatal_error(const std::string& message);
/// From here on an exception that the program does not catch (create_font's
/// std::runtime_error, say) ends it through fatal_error with its what() as
/// the message, instead of an abort. Both windows' start-up calls it
/// (open_window, create_native_window).
void end_uncaught_exceptions_as_fatal();

/// Names the file being loaded while it lives: a fatal error whose message does
/// not contain the path adds the line "while loading \<path>" on standard error,
/// followed by ": \<reason>" when the loader has set one (ERROR.txt keeps the
/// message alone). Loaders nest; the innermost one counts.
struct LoadingFile {
    explicit LoadingFile(const std::string& path);
    ~LoadingFile();
    LoadingFile(const LoadingFile&) = delete;
    LoadingFile& operator=(const LoadingFile&) = delete;
    const std::string path;
    const LoadingFile* outer;
    std::string reason;  ///< why the file is refused, set just before the fatal error
};

/// Sets the first count bytes of buffer to value; nothing when count < 1.
void set_bytes(void* buffer, int32_t count, uint8_t value);

struct TextUtils {
    //---- Shared utilities (frame: frame/utils.cpp)
    void to_lower(std::string& text);            ///< ASCII letters, in place
    std::string int_to_text(int32_t value);      ///< "%d"
    std::string float_to_text(float value);      ///< "%f"
    std::string float_to_text_2dp(float value);  ///< "%.2f"
    //---- Text and number helpers (syskit: syskit/text_helpers.cpp)
    void trim(std::string& text);           ///< drops leading/trailing LF, CR and blanks; all-blank text stays
    void strip_comment(std::string& text);  ///< cuts the text before its first "//"
    /// Appends the pieces between separators, empty ones dropped, the last one always kept.
    void split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
    /// Every occurrence of search replaced, searching on after each replacement.
    std::string replace_all(const std::string& text, const std::string& search, const std::string& replacement);
    bool contains_char(char c, const std::string& text);            ///< c occurs in text
    bool prefix_equal(const std::string& a, const std::string& b);  ///< equal over the shorter length
    void to_upper(std::string& text);                               ///< ASCII letters, in place
    std::string lowered_copy(const std::string& text);              ///< 'A'-'Z' lowered, other bytes kept
    int32_t hex_to_int(const std::string& text);                    ///< wrapping 32-bit; -1 on any non-hex character
    int32_t text_to_int(const std::string& text);                   ///< the C library's atoi
    float text_to_float(const std::string& text);  ///< decimal point or comma; skips leading non-digits
    /// Appends atoi of every trimmed, non-empty piece between separators.
    void split_to_ints(const std::string& text, const std::string& separator, std::vector<int32_t>& values);
    /// Blanks every non-number character of text, then reads each blank-separated piece.
    void parse_ints(std::string& text, std::vector<int32_t>& values);
    void parse_floats(std::string& text, std::vector<float>& values);
    std::string floats3_to_text(float x, float y, float z);  ///< "%.2f " three times
    /// Copies text up to its first zero byte, then a zero; at most size - 1 bytes.
    void copy_to_chars(const std::string& text, char* buffer, size_t size);
    /// Copies all of text (zero bytes included), then a zero; at most size - 1 bytes.
    void copy_all_to_chars(const std::string& text, char* buffer, size_t size);
    //---- Ranking (gfxkit: gfxkit/sorting.cpp): as sorting.rank_values and sorting.rank_int_values (gfxkit/sorting.h)
    void rank_values(const float* values, float* sorted_out, int32_t* order_out, int32_t* rank_out, int32_t count);
    void rank_int_values(const int32_t* values, int32_t* sorted_out, int32_t* order_out, int32_t* rank_out,
                         int32_t count);
};

/// (syskit: syskit/text_helpers.cpp) 'A'-'Z' lowered, every other byte as it is.
char char_to_lower(char c);

struct PathUtils {
    //---- Shared utilities (frame: frame/utils.cpp)
    std::string file_extension(const std::string& path);  ///< text after the last '.', or ""
    //---- Paths (syskit: syskit/paths_and_files.cpp)
    /// '/' and '\\' both separate path components.
    std::string file_name(const std::string& path);  ///< text after the last separator
    /// Text before the last separator ("" without one); add_separator appends a backslash.
    std::string directory_part(const std::string& path, bool add_separator);
    std::string strip_extension(const std::string& path);  ///< path without its last ".ext"
    std::string base_name(const std::string& path);        ///< file name without extension
};

struct FileUtils {
    //---- Shared utilities (frame: frame/utils.cpp)
    bool file_exists(const std::string& path);  ///< opens for reading; a directory, a pipe or a device is absent
    /// A data file of a program: path itself when the working directory has
    /// its first folder ("Images/...") holding the program's data, else path
    /// under share/\<program> beside the executable's folder (PREFIX/bin ->
    /// PREFIX/share/\<program>/path). A folder of that name holds the data
    /// unless an installed one exists and the two share no file name (a
    /// user's own ~/Images, say).
    std::string data_file(const std::string& path, const std::string& program);
    //---- The framework's data (frame: frame/framework_data.cpp)
    /// A file of the installed framework's data folder (share/glaciball of its
    /// prefix): "fonts/frost.txt" becomes, of the first where the file exists,
    /// $GLACIBALL_DATA_DIR/path (when set), PREFIX/share/glaciball/path for the
    /// nearest PREFIX at or above the program's folder (an install moved as a
    /// whole, and the build tree, which keeps the fonts there too), the data
    /// folder of the prefix the library was installed to (/usr for the Debian
    /// package, a --prefix install's own; the configured prefix's before an
    /// install), and DIR/glaciball/path for each absolute DIR of
    /// $XDG_DATA_DIRS (/usr/local/share:/usr/share when unset or empty). None:
    /// the installed prefix's (or $GLACIBALL_DATA_DIR's, when the variable is set).
    std::string framework_data_file(const std::string& path);
    //---- Files and directories (syskit: syskit/paths_and_files.cpp)
    int32_t file_size(const std::string& path);      ///< bytes; 0 when it cannot be read
    bool make_directory(const std::string& path);    ///< false when it exists or cannot be made
    bool remove_directory(const std::string& path);  ///< empty directories only
    std::string current_directory();                 ///< the process's working directory
    /// Appends the names matching pattern ('*' and '?' in its last component), "." and ".." included.
    void list_directory(const std::string& pattern, std::vector<std::string>& names, bool include_directories,
                        bool with_path);
    /// Appends the entries of directory whose names have no extension.
    void list_without_extension(const std::string& directory, std::vector<std::string>& names, bool include_dot_names);
    /// Appends the entries of directory whose extension is exactly extension ("" for any).
    void list_files_with_extension(const std::string& directory, std::vector<std::string>& names,
                                   const std::string& extension, bool include_without_extension);
    [[nodiscard]] bool copy_file(const std::string& source, const std::string& destination);  ///< false on any failure
    void rename_file(const std::string& old_path, const std::string& new_path);   ///< fatal when old is missing
    void delete_file(const std::string& path);                                    ///< fatal when missing
    void delete_files(const std::string& directory, const std::string& pattern);  ///< the files matching
    //---- Commands (syskit: syskit/command_runner.cpp)
    /// Starts command_line in working_directory (a separator appended) without waiting; fatal when it cannot.
    void run_process(std::string& working_directory, const std::string& command_line);
    /// Rewrites source into destination in the console's code page, every "%" doubled.
    void convert_for_console(const std::string& source, const std::string& destination);
};

extern TextUtils text_utils;
extern PathUtils path_utils;
extern FileUtils file_utils;

/// @file
/// @par Example: a line of numbers beside the framework's font, checked, cleaned and read.
/// @code
/// std::string path = file_utils.framework_data_file("fonts/frost.txt");  // wherever it was installed
/// if (!file_utils.file_exists(path)) fatal_error(path);                   // ERROR.txt, then status 1
/// std::string name = path_utils.base_name(path);                          // "frost"
/// std::string line = "  12, 40 ,7 // size, height, gap\r\n";              // as a text file gives it
/// text_utils.strip_comment(line);                                         // "  12, 40 ,7 "
/// text_utils.trim(line);                                                  // "12, 40 ,7"
/// std::vector<int32_t> values;
/// text_utils.split_to_ints(line, ",", values);                            // {12, 40, 7}
/// std::string shown = name + " " + text_utils.int_to_text(values[1]);     // "frost 40"
/// @endcode
