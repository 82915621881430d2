// Rules of the drawing surface checked beyond the fixed reference cases, on
// seeded random input.

#include "Canvas.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

using PixelSet = std::set<std::pair<int, int>>;

// Collects the covered positions without their colours, so that tests can compare two drawings as
// sets. Anything drawn in white counts as not drawn.
PixelSet drawnPixels(const PixelBuffer& b) {
    PixelSet s;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != clWhite) s.insert({x, y});
    return s;
}

// Each call draws on a bitmap of its own, so lines never mix. Both ends must lie within size, or
// the pixels cut off would be missing from the set.
PixelSet lineFrom(TPoint a, TPoint b, int size) {
    PixelBuffer buffer(size, size);
    TCanvas canvas(buffer);
    canvas.MoveTo(a.X, a.Y);
    canvas.LineTo(b.X, b.Y);
    return drawnPixels(buffer);
}

TEST(LineTo, BothDirectionsCoverTheSamePixelsApartFromTheLeftOutEnd) {
    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> coord(0, 47);
    for (int trial = 0; trial < 2000; ++trial) {
        TPoint a{coord(random), coord(random)}, b{coord(random), coord(random)};
        PixelSet forward = lineFrom(a, b, 48), backward = lineFrom(b, a, 48);
        // A line onto its own start draws nothing, as its one pixel is the left-out end; the
        // checks below would fail for it.
        if (a == b) {
            EXPECT_TRUE(forward.empty());
            continue;
        }
        SCOPED_TRACE(testing::Message() << "(" << a.X << "," << a.Y << ") to (" << b.X << "," << b.Y << ")");
        EXPECT_TRUE(forward.count({a.X, a.Y}));
        EXPECT_FALSE(forward.count({b.X, b.Y}));
        // One pixel for each step along the longer axis, the end not counted: (0,0) to (5,3)
        // covers 5.
        EXPECT_EQ(int(forward.size()), std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y)));
        // With its missing end put back each set is the whole line, so equality shows that the
        // direction does not change which pixels are chosen between the ends.
        forward.insert({b.X, b.Y});
        backward.insert({a.X, a.Y});
        EXPECT_EQ(forward, backward);
    }
}

TEST(LineTo, MovesThePenToItsEndPoint) {
    PixelBuffer buffer(10, 10);
    TCanvas canvas(buffer);
    canvas.MoveTo(1, 1);
    canvas.LineTo(5, 3);
    EXPECT_EQ(canvas.PenPos(), (TPoint{5, 3}));
    canvas.LineTo(5, 8);  // continues from (5, 3), which the first line left out
    EXPECT_EQ(buffer.pixel(5, 3), clBlack);
}

// Each primitive drawn across every edge of a small bitmap must cover exactly
// the pixels that the same primitive covers on a large bitmap.
TEST(Clipping, ShapesCutByAnyEdgeMatchTheirUnclippedTwin) {
    using Draw = void (*)(TCanvas&, int dx, int dy);
    // Each shape is given relative to (dx, dy), so that one function draws both twins. The lambdas
    // capture nothing, which lets them become plain function pointers.
    const std::vector<std::pair<const char*, Draw>> shapes = {
        {"rectangle", [](TCanvas& c, int dx, int dy) { c.Rectangle(dx - 6, dy - 4, dx + 7, dy + 9); }},
        {"ellipse", [](TCanvas& c, int dx, int dy) { c.Ellipse(dx - 7, dy - 5, dx + 8, dy + 6); }},
        {"dot", [](TCanvas& c, int dx, int dy) { c.Ellipse(dx - 3, dy - 3, dx + 3, dy + 3); }},
        {"large ellipse", [](TCanvas& c, int dx, int dy) { c.Ellipse(dx - 300, dy - 290, dx + 301, dy + 280); }},
        {"polygon",
         [](TCanvas& c, int dx, int dy) {
             c.Polygon({{dx - 9, dy - 2}, {dx + 8, dy - 7}, {dx + 3, dy + 9}, {dx - 1, dy + 1}});
         }},
        {"line",
         [](TCanvas& c, int dx, int dy) {
             c.MoveTo(dx - 11, dy + 4);
             c.LineTo(dx + 12, dy - 5);
         }},
        {"rounded rectangle", [](TCanvas& c, int dx, int dy) { c.RoundRect(dx - 8, dy - 6, dx + 9, dy + 7, 7, 5); }},
        {"pie", [](TCanvas& c, int dx, int dy) { c.Pie(dx - 8, dy - 8, dx + 8, dy + 8, dx + 8, dy, dx, dy - 8); }},
        // Wide pens skip the parts of their stroke that lie off the bitmap.
        {"wide ellipse",
         [](TCanvas& c, int dx, int dy) {
             c.Pen.Width = 5;
             c.Ellipse(dx - 9, dy - 7, dx + 10, dy + 8);
         }},
        {"large wide ellipse",
         [](TCanvas& c, int dx, int dy) {
             // So near its centre the small bitmap sees only the fill; the whole stroke lies off
             // it.
             c.Pen.Width = 6;
             c.Ellipse(dx - 300, dy - 290, dx + 301, dy + 280);
         }},
        {"wide line",
         [](TCanvas& c, int dx, int dy) {
             c.Pen.Width = 4;
             c.MoveTo(dx - 9, dy - 3);
             c.LineTo(dx + 9, dy + 5);
         }},
        {"wide rounded rectangle",
         [](TCanvas& c, int dx, int dy) {
             c.Pen.Width = 3;
             c.RoundRect(dx - 8, dy - 6, dx + 9, dy + 7, 7, 5);
         }},
        {"tall wide rounded rectangle",
         [](TCanvas& c, int dx, int dy) {
             c.Pen.Width = 5;
             // The corner height of 700 is more than the box's 590, so the corners cannot have the
             // size asked for.
             c.RoundRect(dx - 6, dy - 300, dx + 7, dy + 290, 12, 700);
         }},
    };
    // Wide enough that nothing is cut on the large bitmap: centres fall between 388 and 427 there,
    // so the largest shape reaches from about 88 to 728 of 816 pixels.
    const int size = 16, margin = 400;
    for (const auto& [name, draw] : shapes) {
        for (int cy = -12; cy <= size + 12; cy += 3) {
            for (int cx = -12; cx <= size + 12; cx += 3) {
                PixelBuffer small(size, size), large(size + 2 * margin, size + 2 * margin);
                // New canvases for each position, because some shapes change the pen width.
                TCanvas smallCanvas(small), largeCanvas(large);
                smallCanvas.Brush.Color = largeCanvas.Brush.Color = clRed;
                draw(smallCanvas, cx, cy);
                draw(largeCanvas, cx + margin, cy + margin);
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x)
                        ASSERT_EQ(small.pixel(x, y), large.pixel(x + margin, y + margin))
                            << name << " centred at (" << cx << "," << cy << "), pixel (" << x << "," << y << ")";
            }
        }
    }
}

// A slow, obviously right filler: pixel (x, y) is inside when an odd number
// of edges, each taken half-open in y, cross row y at or left of x.
bool insideByReference(const std::vector<TPoint>& poly, int x, int y) {
    int count = 0;
    for (std::size_t k = 0; k < poly.size(); ++k) {
        TPoint a = poly[k], b = poly[(k + 1) % poly.size()];
        // A level edge never crosses a row; its ends are counted through the edges next to it.
        if (a.Y == b.Y) continue;
        // With a above b the height b.Y - a.Y is positive, so multiplying the comparison by it
        // keeps its direction.
        if (a.Y > b.Y) std::swap(a, b);
        // The lower end is left out, so a corner where the outline passes on through row y counts
        // once, not twice.
        if (y < a.Y || y >= b.Y) continue;
        // crossing <= x  <=>  a.X + (y - a.Y)(b.X - a.X)/(b.Y - a.Y) <= x
        long long lhs = (long long)(y - a.Y) * (b.X - a.X), rhs = (long long)(x - a.X) * (b.Y - a.Y);
        // Edge (0,0) to (4,2) crosses row 1 at x = 2. For x = 2 both sides are 4 and it counts;
        // for x = 1 it is 4 against 2 and does not.
        if (lhs <= rhs) ++count;
    }
    return count % 2 == 1;
}

TEST(PolygonFill, AgreesWithPerPixelReferenceOnRandomPolygons) {
    std::mt19937 random(4242);
    // Corners may fall outside the 48 x 48 bitmap, so the fill is tested with clipping too.
    std::uniform_int_distribution<int> coord(-8, 56), corners(3, 9);
    for (int trial = 0; trial < 500; ++trial) {
        std::vector<TPoint> poly(std::size_t(corners(random)));
        for (auto& p : poly) p = {coord(random), coord(random)};
        PixelBuffer buffer(48, 48);
        TCanvas canvas(buffer);
        // Only the fill is compared; an outline would cover pixels that the reference calls
        // outside.
        canvas.Pen.Style = TPenStyle::psClear;
        canvas.Brush.Color = clBlue;
        canvas.Polygon(poly);
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                ASSERT_EQ(buffer.pixel(x, y) == clBlue, insideByReference(poly, x, y))
                    << "trial " << trial << " pixel (" << x << "," << y << ")";
    }
}

// Every box size and position: the shape keeps to its box, is symmetric, and
// its outline is exactly its pixels that touch the outside.
TEST(EllipseShape, StaysInItsBoxIsSymmetricAndOutlinesItsOwnBoundary) {
    for (int w = 2; w <= 40; ++w) {
        for (int h = 2; h <= 40; ++h) {
            // Two white pixels on each side show anything drawn past the box and keep the
            // neighbour reads below on the bitmap.
            PixelBuffer buffer(w + 4, h + 4);
            TCanvas canvas(buffer);
            canvas.Brush.Color = clRed;
            canvas.Ellipse(2, 2, 2 + w, 2 + h);
            SCOPED_TRACE(testing::Message() << w << "x" << h);
            for (int y = 0; y < h + 4; ++y)
                for (int x = 0; x < w + 4; ++x) {
                    TColor c = buffer.pixel(x, y);
                    bool inBox = x >= 2 && x < 2 + w && y >= 2 && y < 2 + h;
                    if (!inBox) { ASSERT_EQ(c, clWhite); continue; }
                    // The mirrored column: for w = 5, x = 2 pairs with 6 and the middle, 4, with
                    // itself.
                    ASSERT_EQ(c, buffer.pixel(2 + w - 1 - (x - 2), y));
                    ASSERT_EQ(c, buffer.pixel(x, 2 + h - 1 - (y - 2)));
                    if (c == clWhite) continue;
                    // Only the four direct neighbours count; a white pixel met at a corner does
                    // not make this one outline.
                    bool touchesOutside = buffer.pixel(x - 1, y) == clWhite || buffer.pixel(x + 1, y) == clWhite ||
                                          buffer.pixel(x, y - 1) == clWhite || buffer.pixel(x, y + 1) == clWhite;
                    ASSERT_EQ(c == clBlack, touchesOutside) << "pixel (" << x << "," << y << ")";
                }
            // Each side of the box is reached.
            EXPECT_NE(buffer.pixel(2 + w / 2, 2), clWhite);
            // Top and left are enough, since the symmetry checked above carries over to bottom and
            // right.
            EXPECT_NE(buffer.pixel(2, 2 + h / 2), clWhite);
        }
    }
}

}  // namespace

// Small one-colour ellipses take a fast path; with any pen width they must
// cover what the same ellipse covers when its brush has another colour.
TEST(EllipseShape, OneColorDotsCoverWhatTwoColorEllipsesCover) {
    for (int width = 1; width <= 4; ++width)
        for (int side = 2; side <= 16; ++side) {
            PixelBuffer oneColor(40, 40), twoColors(40, 40);
            TCanvas a(oneColor), b(twoColors);
            a.Pen.Width = b.Pen.Width = width;
            // Both pens are alike and only b's brush differs, so just the coverage is compared,
            // not the colours.
            a.Pen.Color = a.Brush.Color = b.Pen.Color = clRed;
            b.Brush.Color = clBlue;
            // From 10 to at most 27 on a 40-pixel bitmap, which leaves room for the widest pen.
            a.Ellipse(10, 10, 10 + side, 10 + side + 1);
            b.Ellipse(10, 10, 10 + side, 10 + side + 1);
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x)
                    ASSERT_EQ(oneColor.pixel(x, y) != clWhite, twoColors.pixel(x, y) != clWhite)
                        << "pen width " << width << ", box " << side << " x " << side + 1 << ", pixel (" << x << "," << y << ")";
        }
}
