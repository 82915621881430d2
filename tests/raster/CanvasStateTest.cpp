#include "Canvas.h"

#include <gtest/gtest.h>

TEST(Canvas, StartsWithBlackPenAndWhiteBrushAndKeepsWhatIsSet) {
    PixelBuffer buffer(8, 8);
    TCanvas canvas(buffer);
    EXPECT_EQ(canvas.Pen.Color, clBlack);
    EXPECT_EQ(canvas.Brush.Color, clWhite);
    canvas.Pen.Color = clRed;
    canvas.Brush.Color = clBlue;
    canvas.Rectangle(0, 0, 4, 4);
    canvas.Ellipse(4, 4, 8, 8);
    EXPECT_EQ(canvas.Pen.Color, clRed);
    EXPECT_EQ(canvas.Brush.Color, clBlue);
    EXPECT_EQ(canvas.Pixels(0, 0), clRed);
    EXPECT_EQ(canvas.Pixels(1, 1), clBlue);
}

TEST(Canvas, ReadsOutsideTheBitmapGiveTheInvalidColour) {
    PixelBuffer buffer(5, 3, clRed);
    TCanvas canvas(buffer);
    for (auto [x, y] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 3}, {-1, -1}, {5, 3}})
        EXPECT_EQ(canvas.Pixels(x, y), InvalidColor) << x << "," << y;
    EXPECT_EQ(canvas.Pixels(4, 2), clRed);
}

TEST(Canvas, InvalidColourPaintsBlack) {
    PixelBuffer buffer(8, 8);
    TCanvas canvas(buffer);
    canvas.Pen.Color = InvalidColor;
    canvas.Brush.Color = InvalidColor;
    canvas.Ellipse(0, 0, 6, 6);
    EXPECT_EQ(canvas.Pixels(3, 3), clBlack);
    EXPECT_EQ(canvas.Pixels(0, 3), clBlack);
}

TEST(Canvas, DrawingFarOutsideTheBitmapIsHarmless) {
    PixelBuffer buffer(8, 8);
    TCanvas canvas(buffer);
    const int big = 2'000'000'000;
    canvas.Rectangle(-big, -big, big, big);
    canvas.Ellipse(-big, -big, big, big);
    canvas.Polygon({{-big, -big}, {big, -5}, {3, big}});
    canvas.MoveTo(-big, -big);
    canvas.LineTo(big, big);
    canvas.Polyline({{big, -big}, {-big, big}});
    canvas.RoundRect(-big, -big, big, big, big, big);
    canvas.Pie(-big, -big, big, big, big, 0, 0, -big);
    EXPECT_EQ(canvas.Pixels(4, 4), clBlack);  // on the diagonal line, drawn before the last two
    PixelBuffer blue(2, 2, clBlue);
    canvas.StretchDraw(-big, -big, INT32_MAX, INT32_MAX, blue, 0, 0, 2, 2);  // visits only the pixels on the bitmap
    EXPECT_EQ(canvas.Pixels(4, 4), clBlue);
}
