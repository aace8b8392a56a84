// input_method.h: the X input method that makes characters of key presses
// (dead keys and Compose sequences included) for the windows of both kinds:
// the native window (x11_window.cpp) and GLUT's (glut_typing.cpp). Internal
// to the platform library.
#pragma once
#include <X11/Xlib.h>

// An input context for the window, on the display's input method (opened on
// the first call for that display); nullptr when the display has none.
XIC make_input_context(Display* d, Window w);
// The characters a key press makes through the context (through XLookupString,
// as Latin-1, without one), given to type_text. Call it for the presses the
// input method did not take (XFilterEvent false).
void type_key_characters(XIC context, const XKeyEvent& press);
// Shows the key presses of GLUT's window, current now, to the input method
// (an input context made at its first press).
void attach_typing_to_glut_window();
// Whether the input method made the characters of GLUT's key presses so far;
// when not (no press yet, or the display has no input method), GLUT's own
// characters count.
bool glut_typing_through_input_method();
