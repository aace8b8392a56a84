// The cost of a 200-character line of bitmap text (measured, drawn, drawn and
// finished by the GL) and of loading the ready-made font. Needs a display
// (run under xvfb-run).
#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include "frame/window.h"
#include "gfxkit/bitmap_text.h"

namespace {

// The framework's window with the ready-made font in slot 1, opened once.
const BitmapFont& open_window_with_font() {
    static bool open = false;
    if (!open) {
        window_size.open_window(1024, 768, "Bitmap text");
        on_reshape(1024, 768);
        load_bitmap_font(bitmap_font_table[1], std::string(GLACIBALL_SOURCE_DIR) + "/fonts/frost");
        open = true;
    }
    return bitmap_font_table[1];
}

// 200 characters of French text, accents and spaces included.
std::string line_of_200() {
    const std::string words = "Le gardien d\xE9gage, l'attaquant re\xE7oit le ballon et frappe : but ! ";
    std::string line;
    while (line.size() < 200) line += words;
    return line.substr(0, 200);
}

void BM_BitmapTextWidth200(benchmark::State& state) {
    const BitmapFont& font = open_window_with_font();
    const std::string line = line_of_200();
    for (auto _ : state) benchmark::DoNotOptimize(bitmap_text_width(font, 5, line));
}
BENCHMARK(BM_BitmapTextWidth200);

// The calls the frame makes: the CPU cost of one line per frame.
void BM_DrawBitmapText200(benchmark::State& state) {
    const BitmapFont& font = open_window_with_font();
    const std::string line = line_of_200();
    const float style = float(state.range(0)) / 10;  // 0: flat, 0.3: graded
    bitmap_font_table[1].styles[3] = {0xFFFFFF, 0x3060C0};
    for (auto _ : state) benchmark::DoNotOptimize(draw_bitmap_text(font, 2, 380, 0, 5, 8, line, style));
    glFinish();
}
BENCHMARK(BM_DrawBitmapText200)->Arg(0)->Arg(3);

// The same with the GL's own work (Mesa's software rasteriser here) finished.
void BM_DrawBitmapText200Finished(benchmark::State& state) {
    const BitmapFont& font = open_window_with_font();
    const std::string line = line_of_200();
    for (auto _ : state) {
        draw_bitmap_text(font, 2, 380, 0, 5, 8, line, 0);
        glFinish();
    }
}
BENCHMARK(BM_DrawBitmapText200Finished);

void BM_LoadShippedFont(benchmark::State& state) {
    open_window_with_font();
    static BitmapFont font;  // each load deletes the sheet texture of the one before
    for (auto _ : state) load_bitmap_font(font, std::string(GLACIBALL_SOURCE_DIR) + "/fonts/frost");
}
BENCHMARK(BM_LoadShippedFont)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
