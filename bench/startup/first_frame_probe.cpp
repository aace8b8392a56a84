// first_frame_probe.cpp: preloaded into a GLUT program (LD_PRELOAD), times its
// start-up from the library calls it makes, and ends it after its first
// swapped frame. The launcher puts the time just before exec in
// STARTUP_T0_NS (CLOCK_MONOTONIC, nanoseconds) and the file for the report
// in STARTUP_REPORT; the report is one line of name=milliseconds fields:
//   total      exec to the end of the first buffer swap
//   connection in XOpenDisplay, from the first try of each connection opened
//              (connections: how many) to its success, pauses between tries included
//   window     glutInit to the end of glutCreateWindow, connection excluded
//   pictures   from each opening of a picture file to the next font or the main loop
//   fonts      from each FT_New_Face to the next picture or the main loop
//   sounds     from each opening of a sound file to the next picture, font or the main loop
//   audio      from each start of SDL's audio (SDL_InitSubSystem, SDL_OpenAudio) to the next
//              picture, font, sound or the main loop
//   (the phases above count only between the window and the main loop)
//   frame      main loop entry to the end of the first swap
//   start      the rest: loading, static initialisation, the program's own steps
#include <GL/glx.h>
#include <SDL/SDL.h>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

double now_ms() {
    static double t0 = [] {
        const char* text = std::getenv("STARTUP_T0_NS");
        return text ? double(std::strtoll(text, nullptr, 10)) / 1e6 : 0.0;
    }();
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6 - t0;
}

template <typename F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

enum Phase { OTHER, PICTURES, FONTS, SOUNDS, AUDIO };

struct Times {
    double connection = 0, window = 0, pictures = 0, fonts = 0, sounds = 0, audio = 0, frame = 0;
    int connections = 0;
    double window_start = -1, window_connection = 0;
    double refused_since = -1;  // first try of an open not yet made
    Phase phase = OTHER;
    double phase_start = 0;
    bool loading = false;  // between the window and the main loop
    double loop_start = -1;
} times;

void enter_phase(Phase phase) {
    if (!times.loading) return;
    double t = now_ms();
    if (times.phase == PICTURES) times.pictures += t - times.phase_start;
    if (times.phase == FONTS) times.fonts += t - times.phase_start;
    if (times.phase == SOUNDS) times.sounds += t - times.phase_start;
    if (times.phase == AUDIO) times.audio += t - times.phase_start;
    times.phase = phase;
    times.phase_start = t;
}

bool has_extension(const char* path, const char* const* extensions) {
    const char* dot = path ? std::strrchr(path, '.') : nullptr;
    if (dot == nullptr) return false;
    for (; *extensions != nullptr; ++extensions)
        if (strcasecmp(dot, *extensions) == 0) return true;
    return false;
}

const char* const PICTURE_EXTENSIONS[] = {".bmp", ".jpg", ".png", nullptr};
const char* const SOUND_EXTENSIONS[] = {".wav", ".ogg", ".flac", nullptr};

// The phase an opening of the file starts, if any.
void enter_file_phase(const char* path) {
    if (has_extension(path, PICTURE_EXTENSIONS)) enter_phase(PICTURES);
    if (has_extension(path, SOUND_EXTENSIONS)) enter_phase(SOUNDS);
}

}  // namespace

extern "C" {

// A refused open tried again counts from its first try to the open that succeeds.
Display* XOpenDisplay(const char* name) {
    if (times.refused_since < 0) times.refused_since = now_ms();
    Display* display = next<Display* (*)(const char*)>("XOpenDisplay")(name);
    if (display == nullptr) return nullptr;
    double spent = now_ms() - times.refused_since;
    times.refused_since = -1;
    times.connection += spent;
    if (times.window_start >= 0) times.window_connection += spent;
    ++times.connections;
    return display;
}

void glutInit(int* argc, char** argv) {
    times.window_start = now_ms();
    next<void (*)(int*, char**)>("glutInit")(argc, argv);
}

int glutCreateWindow(const char* title) {
    int window = next<int (*)(const char*)>("glutCreateWindow")(title);
    times.window = now_ms() - times.window_start - times.window_connection;
    times.loading = true;
    times.phase = OTHER;
    times.phase_start = now_ms();
    return window;
}

FILE* fopen(const char* path, const char* mode) {
    enter_file_phase(path);
    return next<FILE* (*)(const char*, const char*)>("fopen")(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    enter_file_phase(path);
    return next<FILE* (*)(const char*, const char*)>("fopen64")(path, mode);
}

FT_Error FT_New_Face(FT_Library library, const char* path, FT_Long index, FT_Face* face) {
    enter_phase(FONTS);
    return next<FT_Error (*)(FT_Library, const char*, FT_Long, FT_Face*)>("FT_New_Face")(library, path, index, face);
}

// libsndfile opens its files itself.
void* sf_open(const char* path, int mode, void* info) {
    enter_file_phase(path);
    return next<void* (*)(const char*, int, void*)>("sf_open")(path, mode, info);
}

int SDL_InitSubSystem(Uint32 flags) {
    if (flags & SDL_INIT_AUDIO) enter_phase(AUDIO);
    return next<int (*)(Uint32)>("SDL_InitSubSystem")(flags);
}

int SDL_OpenAudio(SDL_AudioSpec* wanted, SDL_AudioSpec* got) {
    enter_phase(AUDIO);
    return next<int (*)(SDL_AudioSpec*, SDL_AudioSpec*)>("SDL_OpenAudio")(wanted, got);
}

void glutMainLoop() {
    enter_phase(OTHER);
    times.loading = false;
    times.loop_start = now_ms();
    next<void (*)()>("glutMainLoop")();
}

void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    next<void (*)(Display*, GLXDrawable)>("glXSwapBuffers")(display, drawable);
    XSync(display, False);  // the frame has reached the server
    double total = now_ms();
    times.frame = times.loop_start >= 0 ? total - times.loop_start : 0;
    double start = total - times.connection - times.window - times.pictures - times.fonts - times.sounds - times.audio -
                   times.frame;
    if (const char* report = std::getenv("STARTUP_REPORT")) {
        if (FILE* out = next<FILE* (*)(const char*, const char*)>("fopen")(report, "w")) {
            std::fprintf(out,
                         "total=%.2f start=%.2f connection=%.2f window=%.2f pictures=%.2f fonts=%.2f sounds=%.2f "
                         "audio=%.2f frame=%.2f connections=%d\n",
                         total, start, times.connection, times.window, times.pictures, times.fonts, times.sounds,
                         times.audio, times.frame, times.connections);
            std::fclose(out);
        }
    }
    _exit(0);
}

}  // extern "C"
