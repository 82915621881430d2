// Fitting a picture to the reference square, checked against the box and
// the averages worked out by hand.

#include "SquareFit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

DecodedImage opaque(int width, int height, TColor (*color)(int x, int y)) {
    DecodedImage image;
    image.width = width;
    image.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back(color(x, y));
    return image;
}

TEST(FitBox, SpansTheSquareWithTheLongerSideCentredOnItsCentre) {
    struct Case {
        int width, height, view;
        FitBox box;
    };
    const Case cases[] = {
        {200, 200, 400, {100, 100, 200, 200}},  // already the square's size
        {400, 200, 400, {100, 150, 200, 100}},  // wide: centred down
        {200, 400, 400, {150, 100, 100, 200}},  // tall: centred across
        {6000, 4000, 400, {100, 133, 200, 133}},  // 133.33 rounds to 133; (200 - 133) / 2 = 33
        {3, 1, 400, {100, 166, 200, 67}},       // enlarged: 66.67 rounds to 67; (200 - 67) / 2 = 66
        {1000, 1, 400, {100, 199, 200, 1}},     // never less than a pixel
        {400, 400, 800, {300, 300, 200, 200}},  // density 2: still 200 device pixels, round the view's centre
        {400, 300, 500, {150, 175, 200, 150}},  // density 1.25
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitBox(c.width, c.height, c.view, c.view), c.box) << c.width << " x " << c.height << " in " << c.view;
}

TEST(SquareFitter, CopiesAPictureOfTheSquaresSizePixelForPixel) {
    const DecodedImage picture = opaque(200, 120, [](int x, int y) { return rgb(std::uint8_t(x), std::uint8_t(y * 2), 7); });
    const PixelBuffer view = fitToSquare(picture, 400, 400);
    ASSERT_EQ(view.width(), 400);
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            const bool inside = x >= 100 && x < 300 && y >= 140 && y < 260;
            const TColor want = inside ? rgb(std::uint8_t(x - 100), std::uint8_t((y - 140) * 2), 7) : clWhite;
            ASSERT_EQ(view.pixel(x, y), want) << x << ", " << y;
        }
}

// Halving averages each 2 x 2 block; a checkerboard of single pixels, which
// point sampling would turn into one of its colors, comes out as their mean.
TEST(SquareFitter, ShrinkingAveragesThePixelsUnderEachTargetPixel) {
    const DecodedImage checkerboard = opaque(400, 400, [](int x, int y) { return (x + y) % 2 ? clRed : clBlue; });
    const PixelBuffer view = fitToSquare(checkerboard, 400, 400);
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 300; ++x) ASSERT_EQ(view.pixel(x, y), rgb(128, 0, 128)) << x << ", " << y;  // 127.5 rounds up

    // 600 across to 200: every three source columns make one, their mean.
    const DecodedImage ramp = opaque(600, 300, [](int x, int) { return rgb(std::uint8_t(x % 256), 0, 0); });
    const PixelBuffer shrunk = fitToSquare(ramp, 400, 400);
    for (int t = 0; t < 200; ++t) {
        const double mean = ((3 * t) % 256 + (3 * t + 1) % 256 + (3 * t + 2) % 256) / 3.0;
        ASSERT_EQ(shrunk.pixel(100 + t, 200), rgb(std::uint8_t(std::lround(mean)), 0, 0)) << t;
    }
}

// 300 source columns to 200: target column t covers source columns 1.5 t
// to 1.5 (t + 1), so each even t takes all of one column and half the next,
// each odd t half a column and all of the next, weighted by how much they cover.
TEST(SquareFitter, WeighsAPartlyCoveredPixelByHowMuchOfTheTargetItCovers) {
    const DecodedImage picture = opaque(300, 300, [](int x, int) { return rgb(std::uint8_t(x % 7 * 30), 0, 0); });
    const PixelBuffer view = fitToSquare(picture, 400, 400);
    auto source = [](int x) { return double(x % 7 * 30); };
    for (int t = 0; t < 200; ++t) {
        const int s = 3 * t / 2;
        const double want = t % 2 == 0 ? (source(s) + source(s + 1) / 2) / 1.5 : (source(s) / 2 + source(s + 1)) / 1.5;
        ASSERT_EQ(view.pixel(100 + t, 150), rgb(std::uint8_t(std::lround(want)), 0, 0)) << t;
    }
}

TEST(SquareFitter, CompositesTransparentPartsOverWhite) {
    DecodedImage picture = opaque(200, 200, [](int, int) { return rgb(0, 0, 200); });
    picture.alpha.assign(picture.pixels.size(), 255);
    const std::array<std::uint8_t, 4> alphas{0, 64, 128, 255};
    for (std::size_t k = 0; k < alphas.size(); ++k) picture.alpha[k] = alphas[k];  // the first four pixels of row 0
    const PixelBuffer view = fitToSquare(picture, 400, 400);
    for (std::size_t k = 0; k < alphas.size(); ++k) {
        const double a = alphas[k] / 255.0;
        const auto over = [a](double c) { return std::uint8_t(std::lround(c * a + 255 * (1 - a))); };
        EXPECT_EQ(view.pixel(100 + int(k), 100), rgb(over(0), over(0), over(200))) << "alpha " << int(alphas[k]);
    }
}

// A picture smaller than the square is enlarged, each pixel repeated over the pixels it covers.
TEST(SquareFitter, EnlargesASmallPicture) {
    const DecodedImage picture = opaque(2, 2, [](int x, int y) { return x == y ? clRed : clBlue; });
    const PixelBuffer view = fitToSquare(picture, 400, 400);
    EXPECT_EQ(view.pixel(100, 100), clRed);
    EXPECT_EQ(view.pixel(199, 199), clRed);
    EXPECT_EQ(view.pixel(200, 199), clBlue);
    EXPECT_EQ(view.pixel(299, 299), clRed);
    EXPECT_EQ(view.pixel(99, 100), clWhite);
}

}  // namespace
