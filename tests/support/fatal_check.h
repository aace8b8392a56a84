// fatal_check.h: runs an action in a child process inside a temporary folder
// and checks that it ends through fatal_error with the given message, standard
// error matching the regular expression said.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "tests/support/temp_dir.h"

inline void expect_fatal(const TempDir& dir, const std::function<void()>& action, const std::string& message,
                         const std::string& said = "") {
    EXPECT_EXIT(
        {
            if (chdir(dir.path.c_str()) != 0) std::exit(99);
            action();
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), said);
    EXPECT_EQ(dir.read("ERROR.txt"), message);
}

// Makes dir the working directory for the life of the record.
struct InDirectory {
    std::string saved;
    explicit InDirectory(const std::string& dir) {
        char buffer[4096];
        saved = getcwd(buffer, sizeof buffer) ? buffer : ".";
        if (chdir(dir.c_str()) != 0) std::abort();
    }
    ~InDirectory() {
        if (chdir(saved.c_str()) != 0) std::abort();
    }
};
