// file_replacement.cpp: rewriting a file in one step through a new file beside it,
// and writing over a regular file without following a link, over POSIX.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/file_replacement.h"
#include "platform/os_path.h"

FILE* begin_replacement(const std::string& path, FileReplacement& replacement) {
    replacement = FileReplacement();
    std::string target = os_path(path);
    char resolved[PATH_MAX];
    if (realpath(target.c_str(), resolved) != nullptr) target = resolved;  // a link's file is the one rewritten
    struct stat old_file;
    int check = open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (check < 0) return nullptr;  // a file that cannot be written stays as it was
    bool known = fstat(check, &old_file) == 0;
    close(check);
    if (!known) return nullptr;
    for (int n = 0; n < 100; ++n) {
        std::string temporary = target + ".new" + std::to_string(n);
        // Private until it has the old file's owner and permissions; never an existing name.
        int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return nullptr;
        }
        if (fchown(fd, old_file.st_uid, old_file.st_gid) != 0) {
            // Not allowed to give the file away: it stays ours.
        }
        FILE* stream = fchmod(fd, old_file.st_mode & 07777) == 0 ? fdopen(fd, "wb") : nullptr;
        if (stream == nullptr) {
            close(fd);
            unlink(temporary.c_str());
            return nullptr;
        }
        replacement.target = target;
        replacement.temporary = temporary;
        return stream;
    }
    return nullptr;
}

bool finish_replacement(const FileReplacement& replacement, bool written) {
    if (written && rename(replacement.temporary.c_str(), replacement.target.c_str()) == 0) return true;
    unlink(replacement.temporary.c_str());
    return false;
}

FILE* open_regular_file_for_writing(const std::string& path, std::string& refusal) {
    refusal.clear();
    // Without blocking, so that a pipe of that name with no reader cannot hold the program.
    int fd = open(os_path(path).c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat there;
    if (fd < 0) {
        // What stands there instead of a regular file; nothing when none could be made.
        if (lstat(os_path(path).c_str(), &there) == 0 && !S_ISREG(there.st_mode))
            refusal = S_ISLNK(there.st_mode)   ? "is a symbolic link"
                      : S_ISDIR(there.st_mode) ? "is a folder"
                                               : "is not a regular file";
        return nullptr;
    }
    bool regular = fstat(fd, &there) == 0 && S_ISREG(there.st_mode);
    if (!regular) refusal = "is not a regular file";
    FILE* stream = regular && fcntl(fd, F_SETFL, 0) == 0 && ftruncate(fd, 0) == 0 ? fdopen(fd, "w") : nullptr;
    if (stream == nullptr) close(fd);
    return stream;
}
