// The real program with a damaged copy of its assets: start-up ends through
// the fatal-error path before the first frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/program_run.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// A copy of the game's Images folder in a fresh folder.
void copy_images(const TempDir& dir) {
    fs::copy(fs::path(GLACIBALL_SOURCE_DIR) / "Images", fs::path(dir.path) / "Images", fs::copy_options::recursive);
}

TEST(Assets, MissingOrDamagedFileEndsTheProgramWithItsMessage) {
    struct Case {
        const char* file;
        bool remove;  // removed, or else replaced by a few bytes of text
        const char* message;
    } cases[] = {
        {"Images/PT4.bmp", true, "Images/PT4.bmp"},
        {"Images/Terrain.jpg", false, "Images/Terrain.jpg"},
        {"Images/KG.ttf", false, "FT_New_Face failed (there is probably a problem with your font file)"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        copy_images(dir);
        if (c.remove)
            fs::remove(dir.file(c.file));
        else
            dir.write(c.file, "not what it should be");
        ProgramRun run;
        ASSERT_FALSE(run.display.empty()) << "Xvfb did not start";
        ASSERT_TRUE(run.start(dir.path));
        EXPECT_EQ(run.wait_exit(20000), 1) << c.file;
        EXPECT_EQ(dir.read("ERROR.txt"), c.message) << c.file;
    }
}

}  // namespace
