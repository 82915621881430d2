// A view's picture packed for the undo history comes back pixel for pixel,
// whatever runs it holds, and a picture that is mostly one colour packs small.

#include "PackedPicture.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// A view showing a width x height bitmap of the given pixels.
ViewModel viewOf(int width, int height, const std::vector<TColor>& pixels) {
    ViewModel view(width, height);
    view.setBitmap(std::make_unique<TBitmap>(PixelBuffer(width, height, PixelVector(pixels.begin(), pixels.end()))));
    return view;
}

TEST(PackedPicture, GivesBackEveryBitmapPixelForPixel) {
    std::mt19937 random(5);
    // Runs of every length around the shortest that is kept as a run, at the
    // start, the middle and the end, and colours that use the top bit.
    std::vector<TColor> runs;
    for (int length : {1, 2, 3, 4, 1, 1, 2, 3, 7, 1, 2}) runs.insert(runs.end(), std::size_t(length), TColor(0xFF000000u | random()));
    std::vector<TColor> noise(97 * 13);
    for (TColor& c : noise) c = random() % 3;  // many short runs
    const struct {
        const char* name;
        int width, height;
        std::vector<TColor> pixels;
    } cases[] = {
        {"one pixel", 1, 1, {0x123456}},
        {"one colour", 40, 30, std::vector<TColor>(1200, 0xFFFFFF)},
        {"two pixels alike", 2, 1, {7, 7}},
        {"three alike", 3, 1, {7, 7, 7}},
        {"runs", int(runs.size()), 1, runs},
        {"noise", 97, 13, noise},
    };
    for (const auto& c : cases) {
        const ViewModel original = viewOf(c.width, c.height, c.pixels);
        const PackedPicture packed(original);
        ViewModel shown(10, 10);
        packed.showIn(shown);
        ASSERT_TRUE(shown.bitmap()) << c.name;
        EXPECT_EQ(shown.bitmap()->width(), c.width) << c.name;
        EXPECT_EQ(shown.bitmap()->height(), c.height) << c.name;
        EXPECT_TRUE(shown.bitmap()->pixels().pixels() == original.bitmap()->pixels().pixels()) << c.name;
        EXPECT_TRUE(PackedPicture(shown) == packed) << c.name;
    }
}

TEST(PackedPicture, GivesBackAnEmptyViewAndAPictureWithItsTransparency) {
    ViewModel empty(20, 20);
    ViewModel shown = viewOf(2, 2, {1, 2, 3, 4});
    PackedPicture(empty).showIn(shown);
    EXPECT_TRUE(shown.isEmpty());

    DecodedImage icon;
    icon.width = 3;
    icon.height = 2;
    icon.pixels = {1, 1, 1, 1, 9, 9};
    icon.alpha = {0, 255, 255, 128, 255, 0};
    ViewModel withIcon(20, 20);
    withIcon.setNonBitmapPicture(icon);
    PackedPicture(withIcon).showIn(shown);
    ASSERT_TRUE(shown.otherPicture());
    EXPECT_EQ(shown.otherPicture()->width, 3);
    EXPECT_TRUE(shown.otherPicture()->pixels == icon.pixels);
    EXPECT_EQ(shown.otherPicture()->alpha, icon.alpha);
    EXPECT_FALSE(PackedPicture(withIcon) == PackedPicture(empty));
}

// The white view of a picture fitted to the square at density 2 keeps the
// picture's pixels and little more.
TEST(PackedPicture, AFittedPictureOnAWhiteViewPacksToLittleMoreThanThePicture) {
    std::vector<TColor> pixels(800 * 800, 0xFFFFFF);
    std::mt19937 random(1);
    for (int y = 300; y < 433; ++y)
        for (int x = 300; x < 500; ++x) pixels[std::size_t(y) * 800 + std::size_t(x)] = random() & 0xFFFFFF;
    const std::size_t bytes = PackedPicture(viewOf(800, 800, pixels)).bytes();
    EXPECT_GT(bytes, std::size_t(200 * 133 * 4));
    EXPECT_LT(bytes, std::size_t(200 * 133 * 4 + 32 * 1024));
}

}  // namespace
