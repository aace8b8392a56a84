// The installed toolkit tour, run from a folder of its own: it finds its
// assets and the framework's fonts from its executable's folder. The tests
// run a copy of what the install fixture put in its prefix.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/tour/tour_driver.h"

namespace fs = std::filesystem;

namespace {

bool lit(Rgb c) { return std::max({c.r, c.g, c.b}) > 150; }

// The installed tour with its data, copied under prefix.
void copy_installed_tour(const std::string& prefix) {
    const fs::path installed = INSTALL_PREFIX;
    fs::create_directories(fs::path(prefix) / "bin");
    fs::create_directories(fs::path(prefix) / "share" / "glaciball");
    fs::copy(installed / "bin" / "toolkit_tour", fs::path(prefix) / "bin");
    for (const char* folder : {"toolkit_tour", "fonts"})
        fs::copy(installed / "share" / "glaciball" / folder, fs::path(prefix) / "share" / "glaciball" / folder,
                 fs::copy_options::recursive);
}

TEST(InstalledTour, RunsItsScenesFromAnyFolder) {
    TourRun tour;
    std::string prefix = tour.dir.file("prefix");
    copy_installed_tour(prefix);
    tour.program = prefix + "/bin/toolkit_tour";
    ASSERT_TRUE(tour.start());
    // The sky's back face, and the pose in bitmap text at the top.
    Screenshot sky = tour.run.screenshot();
    EXPECT_GT(count_pixels(sky, 0, 30, TOUR_W, TOUR_H - 40, [](Rgb c) { return near(c, {200, 50, 50}, 30); }), 5000);
    EXPECT_GT(count_pixels(sky, 0, TOUR_H - 30, 520, TOUR_H, lit), 200);
    // The piano's notes and the gauge's frames load; the texts use both fonts.
    tour.show("F3");
    tour.show("F4");
    tour.show("F5");
    Screenshot text = tour.run.screenshot();
    EXPECT_GT(count_pixels(text, 40, 575, 500, 660, lit), 2000) << "bitmap text";
    EXPECT_GT(count_pixels(text, 40, 170, 900, 270, lit), 3000) << "TrueType text";
    tour.quit();
}

TEST(InstalledTour, ReadsItsOwnInstalledAssets) {
    TourRun tour;
    std::string prefix = tour.dir.file("prefix");
    copy_installed_tour(prefix);
    std::string note = prefix + "/share/glaciball/toolkit_tour/notes/note7.wav";
    fs::remove(note);
    tour.program = prefix + "/bin/toolkit_tour";
    ASSERT_TRUE(tour.start());
    tour.run.key("F3");
    EXPECT_EQ(tour.run.wait_exit(10000), 1);
    EXPECT_EQ(tour.dir.read("ERROR.txt"), note);
}

}  // namespace
