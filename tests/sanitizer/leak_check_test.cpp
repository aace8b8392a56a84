// The leak check of a sanitizer build holds wherever a library's thread-local
// block lands in the heap. One of 64 neighbouring places is 16 bytes past a
// page boundary, where the runtime used to guess the block's bounds from the
// allocator's header before it, and its tracer died of signal 11 scanning them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

// Runs the child with count chunks taken first; its status, standard error in err.
int run_child(int count, const std::string& err) {
    pid_t pid = fork();
    if (pid == 0) {
        if (!freopen(err.c_str(), "w", stderr)) _exit(126);
        std::string n = std::to_string(count);
        execl(THREAD_LOCAL_CHILD, THREAD_LOCAL_CHILD, THREAD_LOCAL_BLOCK, n.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(LeakCheck, HoldsWhereverAThreadLocalBlockLands) {
    TempDir dir;
    bool past_a_page_boundary = false;
    for (int count = 0; count < 64; ++count) {
        SCOPED_TRACE(count);
        EXPECT_EQ(run_child(count, dir.file("err")), 0);
        std::string err = dir.read("err");
        EXPECT_EQ(err.find("Tracer caught"), std::string::npos) << err;
        EXPECT_EQ(err.find("LeakSanitizer"), std::string::npos) << err;  // what the block holds is reachable
        size_t at = err.find("block at ");
        ASSERT_NE(at, std::string::npos) << err;
        unsigned long block = std::strtoul(err.c_str() + at + 9, nullptr, 16);
        if (block % 4096 == 16) past_a_page_boundary = true;
    }
    EXPECT_TRUE(past_a_page_boundary) << "no count put the block where the old guess went wrong";
}

}  // namespace
