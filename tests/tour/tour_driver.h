// tour_driver.h: the toolkit tour run for end-to-end tests, in its own Xvfb
// server and working folder, and the pixel checks its tests share.
#pragma once
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

const char* const TOUR_TITLE = "Glaciball - visite des outils";
const int TOUR_W = 1024, TOUR_H = 768;

struct Rgb {
    int r, g, b;
};

// The pixel at drawing coordinates (origin lower left, y up).
Rgb at(const Screenshot& shot, int x, int y);
// Every channel within tolerance of the wanted colour.
bool near(Rgb c, Rgb want, int tolerance);
// Pixels of the box x0..x1-1, y0..y1-1 (drawing coordinates) for which the test holds.
template <typename Test>
int count_pixels(const Screenshot& shot, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (test(at(shot, x, y))) ++n;
        }
    }
    return n;
}
// Pixels of the box that differ (by more than 24 in a channel) between two screenshots.
int changed_pixels(const Screenshot& a, const Screenshot& b, int x0, int y0, int x1, int y1);

// The tour running in a fresh Xvfb server, its working folder a fresh one
// (where an ERROR.txt would land).
struct TourRun {
    TempDir dir;
    ProgramRun run;
    std::string program = TOUR_PROGRAM;  // the build's; an installed one may be set instead

    // Starts the tour with these arguments; false (and a failure) when no window came.
    bool start(std::vector<std::string> arguments = {});
    // Starts the tour on the assets in dir/assets (a copy the test has damaged)
    // without waiting for its window; with scene_key, presses that key once the
    // window shows. False (and a failure) when it did not get that far.
    bool start_on_copy(const char* scene_key);
    // Presses a scene's function key and waits until the help line lights
    // the scene's name (its first frame is then drawn), then a little more.
    void show(const char* f_key);
    // Moves the pointer to drawing coordinates (y up).
    void point_at(int x, int y);
    // Escape ends the tour with status 0.
    void quit();
};
