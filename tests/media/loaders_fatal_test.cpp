// Missing files and impossible counts end the texture-set, sky-box and
// bitmap-font loaders through fatal_error; each case runs in a child process
// that fails before any GL call.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "media/bitmap_font.h"
#include "media/frame_set.h"
#include "media/sky_box.h"
#include "tests/support/fatal_check.h"
#include "tests/support/temp_dir.h"

namespace {

struct Case {
    const char* name;
    std::vector<std::string> files;  // written (empty) before the call
    std::function<void()> call;      // run in the folder
    std::string message;
    std::string said = "";             // a pattern standard error matches
    std::vector<std::string> pipes{};  // made as pipes that no one writes, before the call
};

TEST(LoadersFatal, EndWithStatusOneAndTheMessage) {
    const Case cases[] = {
        // clang-format off
        {"description missing", {"f.bmp"}, [] { BitmapFont font{}; load_bitmap_font(font, "f"); },
         "f.txt non trouv\xE9"},
        {"both missing: the description first", {}, [] { BitmapFont font{}; load_bitmap_font(font, "Fonts/f"); },
         "Fonts/f.txt non trouv\xE9"},
        {"sheet missing", {"f.txt"}, [] { BitmapFont font{}; load_bitmap_font(font, "f"); }, "f.bmp non trouv\xE9"},
        {"first sky face missing", {}, [] { SkyBox sky{}; load_sky_box(sky, "Sky/", "", 0, ""); },
         "Sky/sky_back.jpg pas trouv\xE9"},
        {"first numbered face missing", {"Sky/night2.jpg"}, [] { SkyBox sky{}; load_sky_box(sky, "Sky/", "night", 2); },
         "Sky/night1.jpg pas trouv\xE9"},
        // Present but no picture: the message names the file and why.
        {"first sky face unreadable", {"Sky/night1.jpg"}, [] { SkyBox sky{}; load_sky_box(sky, "Sky/", "night", 1); },
         "Sky/night1.jpg: is empty"},
        {"description empty", {"f.txt", "f.bmp"}, [] { BitmapFont font{}; load_bitmap_font(font, "f"); },
         "f.txt: is empty"},
        {"more than 50 frames", {},
         [] { FrameSet set{}; load_frame_set(set, "a.bmp", "b.bmp", "Anim/walk", 51); },
         "Anim/walk: 51 frames asked for, 0 to 50 allowed"},
        {"a negative count", {}, [] { FrameSet set{}; load_frame_set(set, "a.bmp", "b.bmp", "run", -1); },
         "run: -1 frames asked for, 0 to 50 allowed"},
        {"first still missing", {"b.bmp"}, [] { FrameSet set{}; load_frame_set(set, "a.bmp", "b.bmp", "w", 1); },
         "a.bmp"},
        // A pipe would hold the loader until a writer came: it is no file.
        {"description a pipe", {"f.bmp"}, [] { BitmapFont font{}; load_bitmap_font(font, "f"); },
         "f.txt non trouv\xE9", "f\\.txt non trouv.* \\(a pipe or a device\\)", {"f.txt"}},
        {"sky face a pipe", {}, [] { SkyBox sky{}; load_sky_box(sky, "Sky/", "night", 1); },
         "Sky/night1.jpg pas trouv\xE9", "", {"Sky/night1.jpg"}},
        {"still a pipe", {"b.bmp"}, [] { FrameSet set{}; load_frame_set(set, "a.bmp", "b.bmp", "w", 1); },
         "a.bmp", "a\\.bmp: is a pipe or a device, not a file", {"a.bmp"}},
        // clang-format on
    };
    for (const Case& c : cases) {
        TempDir dir;
        for (const std::string& file : c.files) dir.write(file, "");
        for (const std::string& pipe : c.pipes) {
            dir.write(pipe, "");
            std::remove(dir.file(pipe).c_str());
            ASSERT_EQ(mkfifo(dir.file(pipe).c_str(), 0600), 0) << pipe;
        }
        SCOPED_TRACE(c.name);
        expect_fatal(dir, c.call, c.message, c.said);
    }
}

}  // namespace
