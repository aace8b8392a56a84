/// @file
/// os_path.h: the framework's paths in the operating system's form.
/// (platform: platform/os_path.cpp) One of the services platform/platform.h lists.
#pragma once
#include <string>

/// The framework separates path components with '\\' or '/'; every path it
/// hands to the operating system goes through here first.
std::string os_path(const std::string& path);  ///< each backslash becomes a slash
