// The cost of the game's start-up loading: its fonts rasterised into glyph
// textures and lists, and all its assets with the pictures, and of a font's
// glyph atlas made on the fast text path's first use, and of glyphs beyond
// Latin-1 rasterised on their first use; each case ends with glFinish, so that
// the uploads are counted, and frees what it made. Last, the program's resident
// memory after the fast path has drawn 16 MB of distinct text.
// Needs a display (run under xvfb-run), from any folder.
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "frame/window.h"
#include "game/start_up.h"
#include "media/font.h"
#include "media/glyph_atlas.h"
#include "media/image.h"
#include "media/text_fast.h"
#include "platform/platform.h"

namespace {

// What create_font made; the game itself never frees a font.
void free_font(Font& font) {
    glDeleteTextures(255, font.textures);
    glDeleteLists(font.list_base, FONT_LISTS);
    FT_Done_Face(font.face);
    FT_Done_FreeType(font.library);
    font = Font{};
}

void free_pictures() {
    for (Image& image : image_table) {
        if (image.texture != 0) glDeleteTextures(1, &image.texture);
        image = Image{};
    }
}

bool open_bench_window() {
    static bool open = false;
    if (!open) {
        if (chdir(GLACIBALL_SOURCE_DIR) != 0) return false;
        window_size.open_window(1024, 768, "Glaciball bench");
        open = true;
    }
    return true;
}

void BM_CreateFont(benchmark::State& state) {
    if (!open_bench_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    for (auto _ : state) {
        Font font{};
        create_font(font, "Images/KG.ttf", int(state.range(0)));
        glFinish();
        state.PauseTiming();
        free_font(font);
        state.ResumeTiming();
    }
    state.counters["glyphs/s"] = benchmark::Counter(double(state.iterations()) * 244, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CreateFont)->Arg(40)->Arg(80)->Unit(benchmark::kMillisecond)->UseRealTime();

// The fast text path's first use of a font: its glyphs rasterised again and
// packed into one atlas texture. The atlases stay (a font keeps its own), so
// the rounds are few.
void BM_BuildGlyphAtlas(benchmark::State& state) {
    if (!open_bench_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        static Font fonts[16];
        Font& font = fonts[state.iterations() % 16];
        if (font.face != nullptr) free_font(font);
        create_font(font, "Images/KG.ttf", int(state.range(0)));
        glFinish();
        state.ResumeTiming();
        benchmark::DoNotOptimize(glyph_atlas(font).texture);
        glFinish();
    }
}
BENCHMARK(BM_BuildGlyphAtlas)->Arg(13)->Arg(40)->Arg(80)->Iterations(16)->Unit(benchmark::kMillisecond)->UseRealTime();

// Code points the fast path has not drawn yet: each rasterised, placed on a
// page and uploaded as it is first drawn. Range 0: the font's size; the
// Greek and Cyrillic letters of the face, about 110 glyphs, in one text.
void BM_FirstUseOfNewGlyphs(benchmark::State& state) {
    if (!open_bench_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    static Font fonts[16];
    std::string text;
    int glyphs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Font& font = fonts[state.iterations() % 16];
        if (font.face != nullptr) free_font(font);
        create_font(font, "Images/KG.ttf", int(state.range(0)));
        draw_text_fast(font, 0, -100, "Oz", 1);  // the atlas's first page, made before timing
        if (text.empty()) {
            for (uint32_t code = 0x391; code < 0x450; ++code) {
                if (FT_Get_Char_Index(font.face, code) == 0) continue;
                append_utf8(text, code);
                ++glyphs;
            }
        }
        glFinish();
        state.ResumeTiming();
        draw_text_fast(font, 2, 380, text, 1);
        glFinish();
    }
    state.counters["glyphs"] = glyphs;
    // Seconds a glyph (shown with its SI prefix: 12u is 12 microseconds).
    state.counters["s/glyph"] = benchmark::Counter(double(state.iterations()) * glyphs,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FirstUseOfNewGlyphs)
    ->Arg(13)
    ->Arg(40)
    ->Arg(80)
    ->Iterations(16)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

long resident_kb() {
    std::ifstream statm("/proc/self/statm");
    long total = 0, resident = 0;
    statm >> total >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// 16 MB of distinct text through the fast path, below the window: range 0
// the bytes of each text drawn (64 KB lines, or one text of 16 MB); the
// counter is how much the resident memory grew, in MB.
void BM_DistinctTextMemory(benchmark::State& state) {
    if (!open_bench_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    static Font font;
    if (font.face == nullptr) create_font(font, "Images/KG.ttf", 13);
    const size_t total = size_t(16) << 20, line = size_t(state.range(0));
    std::string text(line, ' ');
    draw_text_fast(font, 0, -100, "Oz", 1);
    glFinish();
    long before = resident_kb();
    unsigned counter = 0;
    for (auto _ : state) {
        for (size_t drawn = 0; drawn < total; drawn += line) {
            for (size_t i = 0; i < line; ++i) text[i] = char('a' + (i + counter) % 26);
            std::string number = std::to_string(counter++);
            text.replace(0, number.size(), number);
            draw_text_fast(font, 0, -100, text, 1);
        }
        glFinish();
    }
    state.counters["resident_growth_MB"] = double(resident_kb() - before) / 1024;
}
BENCHMARK(BM_DistinctTextMemory)->Arg(64 << 10)->Arg(16 << 20)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game's fifteen picture slots from its eleven files: with argument 0
// each slot loaded on its own, with 1 a file shown in two slots decoded once.
void BM_LoadGamePictures(benchmark::State& state) {
    if (!open_bench_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    struct Picture {
        const char* path;
        int slot, second_slot;
        bool blend;
    } pictures[] = {
        // clang-format off
        {"Images/Terrain.jpg", 13, 0, false}, {"Images/Ballon.bmp", 14, 0, true}, {"Images/PA1.bmp", 1, 0, true},
        {"Images/PA2.bmp", 2, 3, true},       {"Images/PA3.bmp", 4, 5, true},     {"Images/PA4.bmp", 6, 0, true},
        {"Images/PT1.bmp", 7, 0, true},       {"Images/PT2.bmp", 8, 9, true},     {"Images/PT3.bmp", 10, 11, true},
        {"Images/PT4.bmp", 12, 0, true},      {"Images/Pitchora_images/HL2.jpg", 20, 0, false},
        // clang-format on
    };
    bool decode_once = state.range(0) == 1;
    for (auto _ : state) {
        for (const Picture& p : pictures) {
            if (decode_once && p.second_slot != 0) {
                Image* slots[] = {&image_table[p.slot], &image_table[p.second_slot]};
                load_image_copies(slots, 2, p.path, p.blend);
                continue;
            }
            window_size.load_image_slot(p.path, p.slot, p.blend);
            if (p.second_slot != 0) window_size.load_image_slot(p.path, p.second_slot, p.blend);
        }
        glFinish();
        state.PauseTiming();
        free_pictures();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadGamePictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Everything start-up loads: the fifteen picture slots from eleven files and
// both fonts; less the two fonts' own cases, the cost of the pictures.
void BM_LoadGameAssets(benchmark::State& state) {
    if (!open_bench_window()) {
        state.SkipWithError("cannot reach the source folder");
        return;
    }
    for (auto _ : state) {
        load_game_assets();
        glFinish();
        state.PauseTiming();
        free_pictures();
        for (Font* font : {&small_font, &large_font}) free_font(*font);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadGameAssets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
