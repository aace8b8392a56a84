// The real program given hostile inputs where a user's files go: settings
// files of 100 MB, with a line of 1 MB, of random bytes, or that are a pipe,
// /dev/zero or a folder; a gamepad named by GLACIBALL_GAMEPAD that is a pipe
// that never writes or never opens, /dev/zero, a folder, random bytes or a
// large file; a picture followed by gigabytes of nothing. Each time the
// program starts, runs its frames (Escape ends it) and stays within bounded
// memory, and a refused file is named on standard error with why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>

#include "tests/support/pad_feed.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

const char* const TITLE = "Programme vierge";
const uint64_t MB = 1024 * 1024;

std::string random_bytes(size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = char(random());
    return bytes;
}

// The file at path as a sparse file of size bytes starting with head.
void sparse(const std::string& path, const std::string& head, uint64_t size) {
    fs::create_directories(fs::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(head.data(), 1, head.size(), f);
    std::fclose(f);
    fs::resize_file(path, size);
}

void pipe_at(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}

void link_to_zero(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    fs::create_symlink("/dev/zero", path);
}

struct Hostile {
    const char* what;
    const char* file;  // in the test's folder: config/glaciball/..., pad, Images/...
    std::function<void(const std::string& path)> make;
    std::string said;     // standard error holds "<path>: <said>"; "" when nothing is refused
    bool writer = false;  // file is a pipe the test keeps open for writing, silent, for the whole run
};

void run_with(const Hostile& c) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    fs::copy(fs::path(GLACIBALL_SOURCE_DIR) / "Images", fs::path(dir.path) / "Images", fs::copy_options::recursive);
    const std::string path = dir.file(c.file);
    if (fs::exists(path)) fs::remove(path);
    c.make(path);
    std::unique_ptr<PadFeed> silent;
    if (c.writer) silent.reset(new PadFeed(path));
    ProgramRun run;
    ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
    run.environment = {"XDG_CONFIG_HOME=" + dir.file("config"), "SDL_AUDIODRIVER=dummy", "LC_ALL=C"};
    if (c.file == std::string("pad")) run.environment.push_back("GLACIBALL_GAMEPAD=" + path);
    run.stderr_file = dir.file("stderr.txt");
    ASSERT_TRUE(run.start(dir.path));
    ASSERT_TRUE(run.find_window(TITLE, 30000)) << "start-up did not end: " << dir.read("stderr.txt");
    if (silent) {
        ASSERT_TRUE(silent->connect(10000)) << "the game opens the pipe";
    }
    run.key("Escape");
    EXPECT_EQ(run.wait_exit(30000), 0) << "the frames stopped";
    std::printf("%s: peak memory %ld MB\n", c.what, run.peak_rss_kb / 1024);
    EXPECT_GT(run.peak_rss_kb, 0);
    EXPECT_LT(run.peak_rss_kb, MOST_PEAK_KB);
    std::string err = dir.read("stderr.txt");
    if (!c.said.empty()) {
        EXPECT_NE(err.find(path + ": " + c.said), std::string::npos) << err;
        size_t first = err.find(path + ":");
        EXPECT_EQ(err.find(path + ":", first + 1), std::string::npos) << "named once: " << err;
    }
    EXPECT_EQ(dir.read("ERROR.txt"), "");
}

TEST(HostileInputs, TheProgramRunsInBoundedMemoryAndNamesWhatItRefuses) {
    const std::string controls = "config/glaciball/controls.conf", settings = "config/glaciball/settings.conf";
    const std::string too_large = "too large for a settings file";
    const std::string unreadable = "cannot be read; the default controls are used";
    std::string long_line = "kick_key = " + std::string(MB, 'K') + "\n";
    const Hostile cases[] = {
        {"controls.conf of 100 MB", controls.c_str(),
         [](const std::string& p) { sparse(p, "kick_key = K\n", 100 * MB); },
         too_large + " (104857600 bytes); the default controls are used"},
        {"controls.conf with a line of 1 MB", controls.c_str(),
         [&](const std::string& p) { sparse(p, long_line, long_line.size()); }, too_large},
        {"controls.conf of random bytes", controls.c_str(),
         [](const std::string& p) { sparse(p, random_bytes(60000), 60000); }, ""},
        {"controls.conf a pipe nobody writes", controls.c_str(), pipe_at, unreadable},
        {"controls.conf that is /dev/zero", controls.c_str(), link_to_zero, unreadable},
        {"controls.conf a folder", controls.c_str(), [](const std::string& p) { fs::create_directories(p); },
         unreadable},
        {"settings.conf of 100 MB", settings.c_str(), [](const std::string& p) { sparse(p, "", 100 * MB); }, too_large},
        {"settings.conf a pipe nobody writes", settings.c_str(), pipe_at, "cannot be read"},
        {"settings.conf that is /dev/zero", settings.c_str(), link_to_zero, "cannot be read"},
        {"pad: a pipe that never writes", "pad", [](const std::string&) {}, "", true},
        {"pad: a pipe that no writer opens", "pad", pipe_at, ""},
        {"pad: /dev/zero", "pad", link_to_zero, ""},
        {"pad: a folder", "pad", [](const std::string& p) { fs::create_directories(p); },
         "is a folder, not a device or a pipe; this gamepad is not read"},
        {"pad: random bytes", "pad", [](const std::string& p) { sparse(p, random_bytes(MB), MB); }, ""},
        {"pad: 100 MB of nothing", "pad", [](const std::string& p) { sparse(p, "", 100 * MB); }, ""},
        {"pad: missing", "pad", [](const std::string&) {},
         "cannot be opened (No such file or directory); this gamepad is not read"},
        // Only the rows a BMP's header claims are read.
        {"a BMP followed by 4 GiB of nothing", "Images/Ballon.bmp",
         [](const std::string& p) {
             std::string bmp = read_file_bytes(std::string(GLACIBALL_SOURCE_DIR) + "/Images/Ballon.bmp");
             sparse(p, bmp, 4096 * MB);
         },
         ""},
    };
    for (const Hostile& c : cases) run_with(c);
}

}  // namespace
