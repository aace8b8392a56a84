// data_file.cpp: prints where file_utils.framework_data_file finds the
// framework's font, for the install tests to build against an installed tree.
#include <cstdio>

#include "frame/utils.h"

int main() {
    std::printf("%s\n", file_utils.framework_data_file("fonts/frost.txt").c_str());
    return 0;
}
