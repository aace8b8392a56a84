// tour_driver.h: the toolkit tour run for end-to-end tests, in its own Xvfb
// server and working folder; the pixel checks of its tests are in
// tests/support/screenshot_pixels.h.
#pragma once
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/screenshot_pixels.h"
#include "tests/support/temp_dir.h"

const char* const TOUR_TITLE = "Glaciball - visite des outils";
const int TOUR_W = 1024, TOUR_H = 768;

// The current scene's name, lit in the help line along the bottom.
bool help_line_lit(const Screenshot& shot);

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
