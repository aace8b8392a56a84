/// @file
/// gl_functions.h: GL entry points by name, for the current context's driver.
/// (platform: platform/gl_functions.cpp) One of the services platform/platform.h lists.
#pragma once
/// The address of a GL entry point by its name, for the current context's
/// driver; nullptr when the library has none. Whether the context offers it
/// is told by its extension string, not by this answer.
void* gl_function(const char* name);
