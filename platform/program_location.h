/// @file
/// program_location.h: where the running program is, and the installed folders found from there.
/// (platform: platform/program_location.cpp) One of the services platform/platform.h lists.
#pragma once
#include <string>

/// The folder of the running program's executable, absolute, without a final
/// '/' (but "/" itself); "" when it cannot be read.
std::string executable_directory();
/// The nearest existing path "A/relative", A being the program's folder or one
/// of the folders above it; "" when there is none. An installed program in
/// PREFIX/bin finds PREFIX/libexec/..., one in a build tree the build's own.
std::string find_above_program(const std::string& relative);
