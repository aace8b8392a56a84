// The real program starts, shows its window, and takes real input events.
#include <gtest/gtest.h>

#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(Startup, OpensItsWindowAndRunsFrames) {
    TempDir dir;
    ProgramRun run;
    ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
    ASSERT_TRUE(run.start(GLACIBALL_SOURCE_DIR));
    ASSERT_TRUE(run.find_window("Programme vierge"));
    int w = 0, h = 0;
    ASSERT_TRUE(run.window_size(w, h));
    EXPECT_EQ(w, 1024);
    EXPECT_EQ(h, 768);
    run.key("a");
    // Gives the program time to take the key and run some frames, so that an exit it causes shows
    // in the next check.
    pause_ms(200);
    // A wait of 0 ms only polls: -1 means still running, where a clean end gives 0.
    EXPECT_EQ(run.wait_exit(0), -1) << "the program ended on its own";
    Screenshot shot = run.screenshot();
    EXPECT_EQ(shot.width, 1024);
}

}  // namespace
