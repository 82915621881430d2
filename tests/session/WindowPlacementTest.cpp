// Where the inspector opens beside the main window, on a table of screens.

#include "WindowPlacement.h"

#include <gtest/gtest.h>

namespace {

// Runs each row's main window, wanted size and available area through besideMainWindow and
// compares the result with a rectangle worked out by hand. The expected places keep a gap of 8
// pixels: 100 + 867 + 8 = 975 on the right, 1000 - 8 - 875 = 117 on the left.
TEST(WindowPlacement, BesideTheMainWindowAndWholeOnItsScreen) {
    const DesktopRect fullHd{0, 0, 1920, 1040};  // below it, a panel
    const DesktopRect small{0, 0, 800, 600};
    // Starts at x = 1920, so its right edge is 3200: from 2000 neither side has room, and the
    // window ends flush at 3200 - 875 = 2325.
    const DesktopRect secondScreen{1920, 0, 1280, 1024};
    const struct {
        const char* name;
        DesktopRect main;
        int width, height;
        DesktopRect available, placed;
    } cases[] = {
        {"room on the right", {100, 50, 867, 526}, 875, 624, fullHd, {975, 50, 875, 624}},
        // The main window centred on the screen: 528 + 867 + 8 + 875 would end at 2278.
        {"centred, no room either side", {528, 257, 867, 526}, 875, 624, fullHd, {1045, 257, 875, 624}},
        {"room on the left only", {1000, 50, 867, 526}, 875, 624, fullHd, {117, 50, 875, 624}},
        {"low on the screen", {100, 700, 867, 526}, 875, 624, fullHd, {975, 416, 875, 624}},
        {"larger than the screen", {0, 0, 867, 526}, 875, 624, small, {0, 0, 800, 600}},
        {"on a second screen", {2000, 100, 867, 526}, 875, 624, secondScreen, {2325, 100, 875, 624}},
        {"above the screen's top", {100, -40, 867, 526}, 875, 624, fullHd, {975, 0, 875, 624}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DesktopRect placed = besideMainWindow(c.main, c.width, c.height, c.available);
        EXPECT_EQ(placed, c.placed) << placed.left << ", " << placed.top << ", " << placed.width << " x " << placed.height;
        // These four bounds hold for every row, so a mistyped expected rectangle that leaves the
        // screen fails too.
        EXPECT_GE(placed.left, c.available.left);
        EXPECT_GE(placed.top, c.available.top);
        EXPECT_LE(placed.right(), c.available.right());
        EXPECT_LE(placed.bottom(), c.available.bottom());
    }
}

}  // namespace
