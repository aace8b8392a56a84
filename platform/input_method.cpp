// input_method.cpp: the X input method of the windows' display, their input
// contexts, and the characters of key presses given to the typed text.
#include "platform/detail/input_method.h"

#include <X11/Xutil.h>

#include <clocale>
#include <string>
#include <vector>

#include "platform/keyboard_snapshot.h"
#include "platform/terminal_text.h"

namespace {

struct DisplayMethod {
    Display* display;
    XIM method;  // nullptr: the display has none
};
std::vector<DisplayMethod> methods;

// The input method of the locale the environment names (a UTF-8 one when it
// names none, so that the Compose table of Unicode is there), through the
// server XMODIFIERS names or else Xlib's own, which reads the Compose table
// itself. The program's C library locale is put back as it was.
XIM open_input_method(Display* d) {
    const char* in_force = std::setlocale(LC_CTYPE, nullptr);
    std::string kept = in_force ? in_force : "C";
    const char* chosen = std::setlocale(LC_CTYPE, "");
    if (!chosen || std::string(chosen) == "C" || std::string(chosen) == "POSIX") std::setlocale(LC_CTYPE, "C.UTF-8");
    XIM method = nullptr;
    if (XSupportsLocale()) {
        if (XSetLocaleModifiers("")) method = XOpenIM(d, nullptr, nullptr, nullptr);
        if (!method && XSetLocaleModifiers("@im=none")) method = XOpenIM(d, nullptr, nullptr, nullptr);
    }
    std::setlocale(LC_CTYPE, kept.c_str());
    return method;
}

XIM method_of(Display* d) {
    for (const DisplayMethod& m : methods)
        if (m.display == d) return m.method;
    methods.push_back({d, open_input_method(d)});
    return methods.back().method;
}

}  // namespace

XIC make_input_context(Display* d, Window w) {
    XIM method = method_of(d);
    if (!method) return nullptr;
    XIC context = XCreateIC(method, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, w,
                            XNFocusWindow, w, nullptr);
    if (context) XSetICFocus(context);
    return context;
}

void type_key_characters(XIC context, const XKeyEvent& press) {
    XKeyEvent event = press;
    char buffer[64];
    KeySym symbol = 0;
    if (!context) {
        int length = XLookupString(&event, buffer, sizeof buffer, &symbol, nullptr);
        std::string text;
        for (int i = 0; i < length; ++i) append_utf8(text, static_cast<unsigned char>(buffer[i]));  // Latin-1
        type_text(text);
        return;
    }
    Status status = 0;
    std::vector<char> more;
    char* out = buffer;
    int length = Xutf8LookupString(context, &event, buffer, sizeof buffer, &symbol, &status);
    if (status == XBufferOverflow) {
        more.resize(size_t(length) + 1);
        out = more.data();
        length = Xutf8LookupString(context, &event, out, int(more.size()), &symbol, &status);
    }
    if (length > 0 && (status == XLookupChars || status == XLookupBoth)) type_text(std::string(out, size_t(length)));
}
