#include "Canvas.h"

#include <gtest/gtest.h>

#include <limits>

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

TEST(Canvas, ReadsOutsideTheBitmapGiveTheInvalidColor) {
    PixelBuffer buffer(5, 3, clRed);
    TCanvas canvas(buffer);
    for (auto [x, y] : {std::pair{-1, 0}, {5, 0}, {0, -1}, {0, 3}, {-1, -1}, {5, 3}})
        EXPECT_EQ(canvas.Pixels(x, y), InvalidColor) << x << "," << y;
    EXPECT_EQ(canvas.Pixels(4, 2), clRed);
}

TEST(Canvas, InvalidColorPaintsBlack) {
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

// Drawing costs what the part of the bitmap a shape can reach costs, not
// what the whole shape would: on a 24 x 24 picture no shape takes more than
// a millisecond's work (a million units of about a nanosecond), however
// large it and its pen are. A curve's few thousand points cost the most.
TEST(Canvas, TheWorkOfAShapeIsBoundedByThePartOfTheBitmapItCanReach) {
    using Draw = void (*)(TCanvas&);
    const int huge = 1 << 26;
    const std::pair<const char*, Draw> shapes[] = {
        {"rounded rectangle far taller than the picture", [](TCanvas& c) { c.RoundRect(2, -10, 22, 793'078, 20, 3'000'000); }},
        {"ellipse", [](TCanvas& c) { c.Ellipse(-huge, -huge, 12, 12); }},
        {"rectangle", [](TCanvas& c) { c.Rectangle(-huge, -huge, huge, huge); }},
        {"polygon", [](TCanvas& c) { c.Polygon({{-huge, -huge}, {huge, -5}, {3, huge}}); }},
        {"line passing the picture by", [](TCanvas& c) { c.MoveTo(-huge, -5); c.LineTo(huge, -huge); }},
        {"pie", [](TCanvas& c) { c.Pie(-huge, -huge, 12, 12, 12, 0, 0, -huge); }},
        {"arc", [](TCanvas& c) { c.Arc(-huge, -huge, 12, 12, 12, 0, 0, -huge); }},
    };
    for (int penWidth : {1, 22})
        for (const auto& [name, draw] : shapes) {
            PixelBuffer buffer(24, 24);
            TCanvas canvas(buffer);
            canvas.Pen.Width = penWidth;
            canvas.limitWork(std::numeric_limits<std::uint64_t>::max(), [] {});
            draw(canvas);
            EXPECT_LT(canvas.workDone(), 1'000'000u) << name << ", pen " << penWidth;
        }
}
