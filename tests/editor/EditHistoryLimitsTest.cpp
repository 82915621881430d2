// The history's limits: the steps and the bytes it may keep, and what it
// keeps of a hundred pictures at density 2.

#include "EditHistory.h"
#include "ElementEditor.h"
#include "HeldState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The oldest steps go once there are more than the limits allow, and the
// steps kept still undo exactly.
TEST(EditHistoryLimits, KeepsWithinItsLimits) {
    ElementEditor small(400, 400);
    // 0.64 MB a packed noise picture: the budget holds three of them.
    EditHistory limited(small, {.steps = 1000, .bytes = std::size_t(2) << 20});
    std::vector<Held> held;
    for (unsigned k = 0; k < 8; ++k) {
        small.Image1.setBitmap(std::make_unique<TBitmap>(PixelBuffer(400, 400, PixelVector(noise(400, 400, k).pixels))));
        ASSERT_TRUE(limited.commit());
        held.push_back(heldBy(small));
        EXPECT_LE(limited.bytes(), std::size_t(2) << 20) << "after step " << k;
    }
    EXPECT_LT(limited.steps(), 7u);
    EXPECT_GE(limited.steps(), 2u);
    for (std::size_t k = held.size() - 1; limited.canUndo(); --k) {
        limited.undo();
        EXPECT_HOLDS(held[k - 1], small, "undone to step " + std::to_string(k - 1));
    }

    EditHistory counted(small, {.steps = 5, .bytes = std::size_t(100) << 20});
    for (int k = 0; k < 9; ++k) {
        small.Button5Click();
        small.Image2MouseDown(100 + k, 200);
        counted.commit();
    }
    EXPECT_EQ(counted.steps(), 5u);
}

// At density 2, a hundred pictures opened one after another, each different,
// are all kept, in well under the 100 MB the history may hold.
TEST(EditHistoryLimits, AHundredPicturesAtDensityTwoFitTheBudget) {
    ElementEditor dense(800, 800);
    EditHistory kept(dense);
    std::vector<Shown> references;
    for (unsigned k = 0; k < 100; ++k) {
        dense.pictures.pastePicture(noise(300, 200, 100 + k));
        ASSERT_TRUE(kept.commit());
        if (k % 25 == 0) references.push_back(shownBy(dense.Image1));
    }
    EXPECT_EQ(kept.steps(), 100u);
    EXPECT_LT(kept.bytes(), std::size_t(100) << 20);
    for (unsigned k = 99; k-- > 0;) {
        ASSERT_TRUE(kept.undo());
        if (k % 25 == 0) {
            EXPECT_TRUE(shownBy(dense.Image1) == references[k / 25]) << "picture " << k;
        }
    }
}

}  // namespace
