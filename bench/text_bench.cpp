// A line of TrueType text per frame, three ways side by side in one run: the
// fast path (draw_text_fast, one vertex array from the font's atlas),
// draw_text (a display list per glyph), and SFML's sf::Text with the same
// font, size and UTF-8 line, in an SFML window of its own; and a line of
// mixed scripts (French, Greek, Cyrillic, symbols), its glyphs already seen,
// by the fast path and by sf::Text. Each frame is the
// draw and a glFinish; the tables give main-thread CPU and wall time per frame
// and the ratios. Needs a display (run under xvfb-run).
#include <GL/gl.h>
#include <SFML/Graphics.hpp>

#include <memory>

#include "bench/gl_context_switch.h"
#include "bench/paired_rounds.h"
#include "frame/window.h"
#include "media/text_fast.h"
#include "media/utf8.h"

namespace {

const std::string FONT_PATH = std::string(GLACIBALL_SOURCE_DIR) + "/Images/KG.ttf";
const int FRAMES = 200;  // a round
const int ROUNDS = 9;

// The framework's GLUT window, made current again after SFML's (GLUT itself
// would not, as it still takes its window for the current one).
void use_framework_window() {
    static bool open = false;
    if (!open) {
        window_size.open_window(1024, 768, "Text bench");
        on_reshape(1024, 768);
        remember_current_context();
        open = true;
    }
    make_remembered_context_current();
}

const Font& framework_font(int size) {
    static Font fonts[100];
    Font& font = fonts[size];
    if (font.face == nullptr) create_font(font, FONT_PATH, size);
    return font;
}

// Latin-1 French text, spaces and accents included, cut to this many characters.
std::string latin1_line(int characters) {
    const std::string words = "Le gardien d\xE9gage, l'attaquant re\xE7oit le ballon et frappe : but ! ";
    std::string line;
    while (int(line.size()) < characters) line += words;
    return line.substr(0, size_t(characters));
}

// French, Greek and Cyrillic words and symbols beyond Latin-1, as UTF-8,
// cut to this many code points.
std::string mixed_line(int characters) {
    const std::string words =
        "Le gardien d\xC3\xA9gage \xE2\x80\x94 \xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1 "
        "\xD0\x9C\xD0\xBE\xD1\x81\xD0\xBA\xD0\xB2\xD0\xB0 5 \xE2\x82\xAC \xE2\x84\xA2 "
        "\xC5\x93uvre \xE2\x80\x9C\xC2\xAB but \xC2\xBB\xE2\x80\x9D ";
    std::string line;
    int count = 0;
    for (size_t i = 0; count < characters; i = (i + 1) % words.size()) {
        line += words[i];
        // A code point ends where the next byte starts one.
        unsigned next = static_cast<unsigned char>(words[(i + 1) % words.size()]);
        if ((next & 0xC0) != 0x80) ++count;
    }
    return line;
}

struct Sfml {
    std::unique_ptr<sf::RenderWindow> window;
    std::unique_ptr<sf::Font> font;
};

Sfml& sfml() {
    static Sfml s;
    if (!s.window) {
        s.window = std::make_unique<sf::RenderWindow>(sf::VideoMode(1024, 768), "Text bench (SFML)");
        s.font = std::make_unique<sf::Font>();
        s.font->loadFromFile(FONT_PATH);
    }
    s.window->setActive(true);
    return s;
}

// The framework's size in points at 96 dpi as SFML's pixel size.
unsigned pixel_size(int points) { return unsigned(points * 96 / 72); }

std::string case_name(const char* way, benchmark::State& state) {
    return std::string(way) + "/" + std::to_string(state.range(0)) + "/" + std::to_string(state.range(1));
}

// Range 2: 0 the fast path (UTF-8), 1 draw_text (Latin-1), 2 the fast path
// with the mixed line.
void BM_FrameworkText(benchmark::State& state) {
    use_framework_window();
    const Font& font = framework_font(int(state.range(1)));
    bool lists = state.range(2) == 1, mixed = state.range(2) == 2;
    const std::string latin1 = latin1_line(int(state.range(0)));
    const std::string utf8 = mixed ? mixed_line(int(state.range(0))) : latin1_to_utf8(latin1);
    if (!lists) draw_text_fast(font, 2, 380, utf8, 1);  // the atlas is made before timing
    glFinish();
    RoundTimer timer = start_round();
    for (auto _ : state) {
        if (lists)
            draw_text(font, 2, 380, latin1, 1);
        else
            draw_text_fast(font, 2, 380, utf8, 1);
        glFinish();
    }
    end_round(timer, case_name(lists ? "lists" : mixed ? "fast-mixed" : "fast", state), state);
}

// Range 2: 0 the same text every frame (SFML keeps its vertices), 1 the
// text set anew each frame (SFML rebuilds them, as for a changing HUD), 2
// the mixed line, the same every frame.
void BM_SfmlText(benchmark::State& state) {
    Sfml& s = sfml();
    bool mixed = state.range(2) == 2;
    const std::string utf8 = mixed ? mixed_line(int(state.range(0))) : latin1_to_utf8(latin1_line(int(state.range(0))));
    sf::String text_string = sf::String::fromUtf8(utf8.begin(), utf8.end());
    sf::Text text(text_string, *s.font, pixel_size(int(state.range(1))));
    text.setPosition(2, 768 - 380 - float(pixel_size(int(state.range(1)))));
    bool changing = state.range(2) == 1;
    sf::String other = text_string;
    other[0] = 'l';
    s.window->draw(text);
    glFinish();
    RoundTimer timer = start_round();
    bool flip = false;
    for (auto _ : state) {
        if (changing) text.setString((flip = !flip) ? other : text_string);
        s.window->draw(text);
        glFinish();
    }
    end_round(timer, case_name(changing ? "sfml-set" : mixed ? "sfml-mixed" : "sfml", state), state);
    s.window->setActive(false);
}

const int LINES[][2] = {{50, 13}, {200, 13}, {800, 13}, {200, 40}};
const int MIXED_LINES[][2] = {{200, 13}, {200, 40}};

void text_cases(benchmark::internal::Benchmark* b) {
    for (const auto& l : LINES)
        for (int lists : {0, 1}) b->Args({l[0], l[1], lists});
    for (const auto& l : MIXED_LINES) b->Args({l[0], l[1], 2});
}
void sfml_cases(benchmark::internal::Benchmark* b) {
    for (const auto& l : LINES)
        for (int changing : {0, 1}) b->Args({l[0], l[1], changing});
    for (const auto& l : MIXED_LINES) b->Args({l[0], l[1], 2});
}

BENCHMARK(BM_FrameworkText)->Apply(text_cases)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SfmlText)->Apply(sfml_cases)->Iterations(FRAMES)->Unit(benchmark::kMicrosecond);

void print_tables() {
    std::vector<CaseKey> cases;
    for (const auto& l : LINES)
        cases.push_back({std::to_string(l[0]) + " chars, size " + std::to_string(l[1]),
                         std::to_string(l[0]) + "/" + std::to_string(l[1])});
    print_comparisons({{"draw_text_fast against sf::Text, same text each frame", "fast", "sfml"},
                       {"draw_text_fast against sf::Text set anew each frame", "fast", "sfml-set"},
                       {"draw_text against sf::Text, same text each frame", "lists", "sfml"},
                       {"draw_text_fast against draw_text", "fast", "lists"}},
                      cases);
    std::vector<CaseKey> mixed;
    for (const auto& l : MIXED_LINES)
        mixed.push_back({std::to_string(l[0]) + " chars of mixed scripts, size " + std::to_string(l[1]),
                         std::to_string(l[0]) + "/" + std::to_string(l[1])});
    print_comparisons({{"draw_text_fast against sf::Text, mixed scripts seen before, same text each frame",
                        "fast-mixed", "sfml-mixed"}},
                      mixed);
}

}  // namespace

int main(int argc, char** argv) { return run_paired_benchmarks(argc, argv, ROUNDS, print_tables); }
