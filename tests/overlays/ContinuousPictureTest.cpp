// View > Continuous Picture: each element-view pixel inside the element takes
// the reference view's colour at its preimage, bilinear between the
// reference pixels; checked on a square, where the preimage is the pixel
// itself, and on a parallelogram, whose inverse map is worked out here.

#include "ContinuousPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>

namespace {

// A reference view of noise, so that any pixel taken from the wrong place shows.
PixelBuffer noise(int side) {
    std::mt19937 random(7);
    PixelVector pixels(std::size_t(side) * std::size_t(side));
    for (TColor& p : pixels) p = random() & 0xFFFFFF;
    return PixelBuffer(side, side, std::move(pixels));
}

std::uint32_t at(const OverlayPixels& o, int px, int py) {
    if (px < o.left || py < o.top || px >= o.left + o.width || py >= o.top + o.height) return 0;
    return o.pixels[std::size_t(py - o.top) * std::size_t(o.width) + std::size_t(px - o.left)];
}

// TColor (red low) as the overlay's opaque 0xAARRGGBB.
std::uint32_t opaque(TColor c) { return 0xFF000000u | std::uint32_t(redOf(c)) << 16 | std::uint32_t(greenOf(c)) << 8 | blueOf(c); }

TEST(ContinuousPicture, OnTheReferenceSquaresPlaceEachPixelIsItsReferencePixel) {
    for (int side : {400, 800}) {
        SCOPED_TRACE(side);
        const PixelBuffer reference = noise(side);
        const Element square(FourNodeQuad, std::vector<TPoint>{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
        OverlayPixels picture;
        paintContinuousPicture(square, reference, side, side, picture);
        int wrong = 0, outsidePainted = 0;
        for (int py = 0; py < side; ++py)
            for (int px = 0; px < side; ++px) {
                const int x = px - side / 2, y = side / 2 - py;
                const bool inside = std::abs(x) <= 100 && std::abs(y) <= 100;
                if (inside)
                    wrong += at(picture, px, py) != opaque(reference.pixel(px, py));
                else
                    outsidePainted += at(picture, px, py) != 0;
            }
        EXPECT_EQ(wrong, 0) << "of 201 x 201 pixels inside";
        EXPECT_EQ(outsidePainted, 0);
    }
}

TEST(ContinuousPicture, OnAParallelogramEachPixelIsTheBilinearSampleAtItsPreimage) {
    const int side = 400;
    const PixelBuffer reference = noise(side);
    // p1 + p3 = p2 + p4: x = c + xi a + eta b, with a, b and c as below.
    const Element parallelogram(FourNodeQuad, std::vector<TPoint>{{-130, -90}, {90, -70}, {150, 100}, {-70, 80}});
    const double ax = 110, ay = 10, bx = 30, by = 85, cx = 10, cy = 5, det = ax * by - bx * ay;
    OverlayPixels picture;
    paintContinuousPicture(parallelogram, reference, side, side, picture);
    int inside = 0, wrong = 0, missing = 0, stray = 0;
    for (int py = 0; py < side; ++py)
        for (int px = 0; px < side; ++px) {
            const double x = px - side / 2.0 - cx, y = side / 2.0 - py - cy;
            const double xi = (by * x - bx * y) / det, eta = (ax * y - ay * x) / det;
            const std::uint32_t got = at(picture, px, py);
            if (std::fabs(xi) > 1 + 1e-6 || std::fabs(eta) > 1 + 1e-6) {
                stray += got != 0;
                continue;
            }
            if (std::fabs(xi) > 1 - 1e-6 || std::fabs(eta) > 1 - 1e-6) continue;  // on the boundary: either
            ++inside;
            if (got == 0) {
                ++missing;
                continue;
            }
            // The bilinear sample at (200 + 100 xi, 200 - 100 eta).
            const double u = side / 2.0 + 100 * xi, v = side / 2.0 - 100 * eta;
            const int i = int(std::floor(u)), j = int(std::floor(v));
            const double fx = u - i, fy = v - j;
            const TColor c00 = reference.pixel(i, j), c10 = reference.pixel(i + 1, j), c01 = reference.pixel(i, j + 1),
                         c11 = reference.pixel(i + 1, j + 1);
            for (int shift : {0, 8, 16}) {
                auto ch = [shift](TColor c) { return double((c >> shift) & 0xFF); };
                const double want = (1 - fx) * (1 - fy) * ch(c00) + fx * (1 - fy) * ch(c10) + (1 - fx) * fy * ch(c01) + fx * fy * ch(c11);
                // The overlay holds red in bits 16..23, the reference in 0..7.
                const int gotChannel = int((got >> (16 - shift)) & 0xFF);
                if (std::fabs(gotChannel - want) > 0.5 + 1e-6) ++wrong;
            }
        }
    EXPECT_GT(inside, 20000);
    EXPECT_EQ(missing, 0) << "holes inside the element";
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(stray, 0) << "painted outside the element";
}

TEST(ContinuousPicture, IsKeptUntilTheElementThePictureOrTheSizeChange) {
    const PixelBuffer reference = noise(400);
    const Element square(FourNodeQuad, std::vector<TPoint>{{-100, -100}, {100, -100}, {100, 100}, {-100, 100}});
    const Element moved(FourNodeQuad, std::vector<TPoint>{{-100, -100}, {100, -100}, {120, 100}, {-100, 100}});
    ContinuousPicturePixels kept;
    const OverlayPixels& first = kept.over(square, reference, 1, 400, 400);
    const std::vector<std::uint32_t> before = first.pixels;
    EXPECT_EQ(kept.over(square, reference, 1, 400, 400).pixels, before);
    EXPECT_NE(kept.over(moved, reference, 1, 400, 400).pixels, before);
    EXPECT_EQ(kept.over(square, reference, 1, 400, 400).pixels, before);
    const PixelBuffer white(400, 400);
    EXPECT_NE(kept.over(square, white, 2, 400, 400).pixels, before) << "a new picture in the reference view";
}

}  // namespace
