// The tour with one of its real assets damaged by the test (a sound, the
// bitmap-font description, the TrueType font, a JPEG): each ends the tour with
// status 1 within bounded memory, ERROR.txt and standard error naming the file
// and why, the path said once on each line.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "tests/support/font_files.h"
#include "tests/tour/tour_driver.h"

namespace fs = std::filesystem;

namespace {

const char* const BANK_MESSAGE =
    "Error FMOD mal cod\xE9 - CodeBlocks \xE7"
    "a pue.";

std::string tour_asset(const std::string& name) { return read_file_bytes(std::string(TOUR_ASSETS) + "/" + name); }

struct Damage {
    const char* what;       // for the failure messages
    const char* file;       // in the tour's copy, as the tour names it
    std::string bytes;      // its new content
    const char* scene_key;  // the scene that loads it; nullptr: the start
    std::string message;    // ERROR.txt, after the path when names_file, else whole
    bool names_file;
    std::string said;     // standard error has the path followed by this
    bool folder = false;  // the file replaced by a folder of that name
};

// The tour's assets and the framework's bitmap font copied into dir, as an
// install lays them out; the tour is told to take the framework's data there.
void copy_tour(const TempDir& dir) {
    fs::copy(TOUR_ASSETS, dir.file("assets"), fs::copy_options::recursive);
    fs::copy(std::string(GLACIBALL_SOURCE_DIR) + "/fonts", dir.file("fonts"), fs::copy_options::recursive);
}

void expect_refused(const Damage& c) {
    SCOPED_TRACE(c.what);
    TourRun tour;
    copy_tour(tour.dir);
    tour.run.environment.push_back("GLACIBALL_DATA_DIR=" + tour.dir.path);
    tour.run.environment.push_back("LC_ALL=C");  // standard error in the messages' own bytes, as in ERROR.txt
    const std::string path = tour.dir.file(c.file);
    fs::remove(path);
    if (c.folder)
        fs::create_directories(path + "/inside");
    else
        tour.dir.write(c.file, c.bytes);
    tour.run.stderr_file = tour.dir.file("stderr.txt");
    ASSERT_TRUE(tour.start_on_copy(c.scene_key));
    EXPECT_EQ(tour.run.wait_exit(20000), 1);
    std::printf("%s: peak memory %ld MB\n", c.what, tour.run.peak_rss_kb / 1024);
    EXPECT_GT(tour.run.peak_rss_kb, 0);
    EXPECT_LT(tour.run.peak_rss_kb, MOST_PEAK_KB);
    std::string message = tour.dir.read("ERROR.txt");
    std::string wanted = c.names_file ? path + c.message : c.message;
    if (c.names_file && c.message.empty()) {
        EXPECT_EQ(message, path);
    } else {
        EXPECT_EQ(message.substr(0, wanted.size()), wanted);
    }
    std::string err = tour.dir.read("stderr.txt");
    EXPECT_NE(err.find(message), std::string::npos) << err;
    EXPECT_NE(err.find(path + c.said), std::string::npos) << err;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);) {
        size_t first = line.find(path);
        EXPECT_TRUE(first == std::string::npos || line.find(path, first + 1) == std::string::npos) << line;
    }
}

// Little-endian fields of a WAV's format chunk, which the tour's notes start with.
std::string wav_with(const std::string& wav, size_t at, uint32_t value, int bytes) {
    std::string changed = wav;
    for (int i = 0; i < bytes; ++i) changed[at + size_t(i)] = char(value >> (8 * i));
    return changed;
}
const size_t WAV_CHANNELS = 22, WAV_RATE = 24;

// The note as FLAC whose stream information claims this many frames: the
// header of a long silence, decoded whole it would take gigabytes.
std::string flac_claiming(const std::string& wav_path, const TempDir& dir, uint64_t frames) {
    SF_INFO info{};
    SNDFILE* in = sf_open(wav_path.c_str(), SFM_READ, &info);
    EXPECT_NE(in, nullptr);
    if (in == nullptr) return "";
    std::vector<short> samples(size_t(info.frames * info.channels));
    sf_readf_short(in, samples.data(), info.frames);
    sf_close(in);
    SF_INFO out_info{0, info.samplerate, info.channels, SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 0, 0};
    std::string flac_path = dir.file("note.flac");
    SNDFILE* out = sf_open(flac_path.c_str(), SFM_WRITE, &out_info);
    EXPECT_NE(out, nullptr);
    if (out == nullptr) return "";
    sf_writef_short(out, samples.data(), info.frames);
    sf_close(out);
    std::string flac = read_file_bytes(flac_path);
    // "fLaC", the block header (4), then STREAMINFO: 10 bytes of block and frame
    // sizes, then 64 bits of rate (20), channels (3), bits (5) and total samples (36).
    const size_t field = 4 + 4 + 10;
    uint64_t packed = 0;
    for (int i = 0; i < 8; ++i) packed = packed << 8 | uint8_t(flac[field + size_t(i)]);
    packed = (packed & ~((uint64_t(1) << 36) - 1)) | frames;
    for (int i = 7; i >= 0; --i, packed >>= 8) flac[field + size_t(i)] = char(packed & 0xFF);
    return flac;
}

TEST(TourDamaged, SoundsAreRefusedBeforeDecodingNamingTheFile) {
    const std::string note = tour_asset("notes/note3.wav");
    ASSERT_GT(note.size(), 44u);
    TempDir work;
    // 2^31 frames at 22050 Hz: 27 hours, 17 GB decoded.
    std::string long_flac = flac_claiming(std::string(TOUR_ASSETS) + "/notes/note3.wav", work, uint64_t(1) << 31);
    // Eleven minutes at 48 kHz, a little past what a sound decoded whole may be.
    std::string eleven_minutes = flac_claiming(std::string(TOUR_ASSETS) + "/notes/note3.wav", work, 11ull * 60 * 48000);
    const std::string unreadable = ": is not a sound file that can be read (WAV, FLAC, Ogg Vorbis)";
    const std::string too_long = ": is longer than a sound decoded whole may be (10 minutes at 48 kHz)";
    const char* const f3 = "F3";
    const char* const note3 = "assets/notes/note3.wav";
    const Damage cases[] = {
        {"empty", note3, "", f3, BANK_MESSAGE, false, ": is empty"},
        {"header only", note3, note.substr(0, 30), f3, BANK_MESSAGE, false, unreadable},
        {"0 channels", note3, wav_with(note, WAV_CHANNELS, 0, 2), f3, BANK_MESSAGE, false, unreadable},
        {"65535 channels", note3, wav_with(note, WAV_CHANNELS, 65535, 2), f3, BANK_MESSAGE, false, unreadable},
        {"rate 0", note3, wav_with(note, WAV_RATE, 0, 4), f3, BANK_MESSAGE, false, unreadable},
        {"rate 4e9", note3, wav_with(note, WAV_RATE, 4000000000u, 4), f3, BANK_MESSAGE, false, unreadable},
        {"a PNG", note3, tour_asset("crate.png"), f3, BANK_MESSAGE, false, unreadable},
        {"FLAC of 27 hours", note3, long_flac, f3, BANK_MESSAGE, false, too_long},
        {"FLAC of 11 minutes", note3, eleven_minutes, f3, BANK_MESSAGE, false, too_long},
        {"a folder", note3, "", f3, "", true, ": is a folder", true},
    };
    for (const Damage& c : cases) expect_refused(c);
}

TEST(TourDamaged, BitmapFontDescriptionsThatGiveNoGlyphOrLeaveTheSheetAreRefused) {
    const std::string frost = read_file_bytes(std::string(GLACIBALL_SOURCE_DIR) + "/fonts/frost.txt");
    ASSERT_GT(frost.size(), 1000u);
    std::string no_equals = frost;
    for (char& c : no_equals)
        if (c == '=') c = ':';
    // The glyph lines' two columns, each made anew from the left one and the right one.
    auto with_columns = [&frost](long (*new_left)(long, long), long (*new_right)(long, long)) {
        std::string changed;
        std::istringstream lines(frost);
        for (std::string line; std::getline(lines, line);) {
            if (line.size() > 2 && line[1] == ' ') {  // "c left right [extra]"
                std::istringstream fields(line.substr(2));
                long left = 0, right = 0;
                fields >> left >> right;
                std::string rest;
                std::getline(fields, rest);
                line = line.substr(0, 2) + std::to_string(new_left(left, right)) + " " +
                       std::to_string(new_right(left, right)) + rest;
            }
            changed += line + "\n";
        }
        return changed;
    };
    const std::string wide = with_columns([](long l, long) { return l * 100; }, [](long, long r) { return r * 100; });
    // Every glyph as narrow as nothing: no text would show.
    const std::string zero_wide = with_columns([](long l, long) { return l; }, [](long l, long) { return l; });
    const std::string header_end = frost.substr(0, frost.find("yalign"));
    // Found by the tour in the framework's data folder.
    const char* const txt = "fonts/frost.txt";
    const Damage cases[] = {
        {"empty", txt, "", nullptr, ": is empty", true, ": is empty"},
        {"a zero byte first", txt, std::string(1, '\0') + frost, nullptr, ": no glyphs", true, ": no glyphs"},
        {"no '='", txt, no_equals, nullptr, ": no glyphs", true, ": no glyphs"},
        {"cut in the first block", txt, header_end, nullptr, ": no glyphs", true, ": no glyphs"},
        {"columns x 100", txt, wide, nullptr, ": glyph 33 outside the sheet", true, ": glyph 33 outside the sheet"},
        {"every glyph zero wide", txt, zero_wide, nullptr, ": no glyph has a width", true, ": no glyph has a width"},
    };
    for (const Damage& c : cases) expect_refused(c);
}

TEST(TourDamaged, TrueTypeFontsWithoutGlyphsOrMetricsAreRefused) {
    const std::string font = tour_asset("KG.ttf");
    ASSERT_GT(font.size(), 100000u);
    const char* const ttf = "assets/KG.ttf";
    const std::string no_advances = ": no glyph advances (unusable horizontal metrics)";
    const Damage cases[] = {
        {"cut in half", ttf, font.substr(0, font.size() / 2), nullptr, ": no visible glyphs", true,
         ": no visible glyphs"},
        {"numberOfHMetrics 0", ttf, font_without_horizontal_metrics(font), nullptr, no_advances, true, no_advances},
        {"every advance 0", ttf, font_with_zero_advances(font), nullptr, no_advances, true, no_advances},
        {"empty", ttf, "", nullptr, ": FT_New_Face failed", true, ": FT_New_Face failed"},
    };
    for (const Damage& c : cases) expect_refused(c);
}

TEST(TourDamaged, JpegsThatAreEmptyCutOrCorruptAreRefusedWithTheReason) {
    const std::string planet = tour_asset("planet.jpg");
    ASSERT_GT(planet.size(), 1000u);
    // Stray bytes between two markers of the header.
    std::string stray = planet;
    stray.insert(planet.find("\xFF\xC4"), "\x01\x02\x03");
    // A stretch of the coded data set to all ones: no Huffman code of the tables is that.
    std::string garbled = planet;
    size_t data = planet.find("\xFF\xDA") + 2;
    data += size_t(uint8_t(planet[data]) << 8 | uint8_t(planet[data + 1]));
    for (size_t i = data + 1000; i < data + 1040; i += 2) {
        garbled[i] = '\xFF';
        garbled[i + 1] = '\0';
    }
    const char* const jpg = "assets/planet.jpg";
    const std::string cut = ": JPEG data cut short";
    const Damage cases[] = {
        {"empty", jpg, "", nullptr, ": is empty", true, ": is empty"},
        {"a folder", jpg, "", nullptr, "", true, ": is a folder", true},
        {"cut in half", jpg, planet.substr(0, planet.size() / 2), nullptr, cut, true, cut},
        {"cut in its header", jpg, planet.substr(0, 100), nullptr, cut, true, cut},
        {"text", jpg, "not what it should be", nullptr, ": is not a JPEG", true, ": is not a JPEG"},
        {"stray bytes", jpg, stray, nullptr, ": Corrupt JPEG data: 3 extraneous bytes before marker 0xc4", true,
         ": Corrupt JPEG data: 3 extraneous bytes before marker 0xc4"},
        {"garbled data", jpg, garbled, nullptr, ": Corrupt JPEG data", true, ": Corrupt JPEG data"},
    };
    for (const Damage& c : cases) expect_refused(c);
}

TEST(TourDamaged, AJpegMissingOnlyItsEndMarkerStillStarts) {
    TourRun tour;
    copy_tour(tour.dir);
    const std::string planet = tour_asset("planet.jpg");
    tour.dir.write("assets/planet.jpg", planet.substr(0, planet.size() - 2));
    ASSERT_TRUE(tour.start({"--assets", tour.dir.file("assets")}));
    tour.quit();
    EXPECT_EQ(tour.dir.read("ERROR.txt"), "");
}

}  // namespace
