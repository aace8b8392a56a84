/// @file
/// file_replacement.h: a file rewritten in one step, and a regular file opened to be written over.
/// (platform: platform/file_replacement.cpp) One of the services platform/platform.h lists.
#pragma once
#include <cstdio>
#include <string>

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
