#pragma once

// A drawing surface with the pixel rules of classic GDI, which the program's
// pictures depend on pixel for pixel:
//
//  - A box (x1, y1, x2, y2) covers columns x1 .. x2 - 1 and rows y1 .. y2 - 1.
//    Reversed corners are put in order first.
//  - LineTo leaves out its end point, so A->B and B->A differ by their end
//    pixels; never swap the ends into a canonical order. The line steps one
//    pixel along its longer axis; the other coordinate is the exact value
//    rounded to nearest, exact halves going to the smaller coordinate.
//  - Polygon fills, on row y, the pixels ceil(a) <= x < ceil(b) between
//    paired crossings a < b of the row with the edges, each edge taken
//    half-open in y (even-odd rule); then it draws the closed outline over the
//    fill, which therefore reaches one pixel past the fill on the right and
//    bottom.
//  - Ellipse: see EllipseShape in CanvasArithmetic.h.
//  - Everything is clipped to the bitmap; a shape partly outside covers the
//    same pixels as it would on a larger bitmap. The work of drawing a shape
//    is bounded by the part of the bitmap it can reach, however large the
//    shape and its pen.

#include "Color.h"
#include "PixelBuffer.h"
#include "TPoint.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

enum class TPenStyle { psSolid, psClear };
enum class TBrushStyle { bsSolid, bsClear };

// A one-pixel pen follows the rules above exactly. A wider one strokes with
// round caps and joins, centred on the outline.
struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::psSolid;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

class TCanvas {
public:
    explicit TCanvas(PixelBuffer& target) : target_(target) {}

    TPen Pen;
    TBrush Brush;

    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polygon(const std::vector<TPoint>& points);
    // Several closed outlines filled as one shape, by the alternate rule or,
    // with `winding`, the nonzero winding rule; then each outline is drawn.
    void PolyPolygon(const std::vector<std::vector<TPoint>>& polygons, bool winding);
    void Polyline(const std::vector<TPoint>& points);
    // A rectangle whose corners are quarters of a cornerWidth x cornerHeight ellipse.
    void RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
    // Part of the box's ellipse, counter-clockwise from the radial line
    // through (x3, y3) to the one through (x4, y4): the curve alone (Arc),
    // closed by its chord (Chord) or by the two radii (Pie).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Copies the source's (sx, sy, sw, sh) part into the box (dx, dy, dw, dh),
    // stretched; a negative size mirrors.
    void StretchDraw(int dx, int dy, int dw, int dh, const PixelBuffer& source, int sx, int sy, int sw, int sh);
    void MoveTo(int x, int y) { penPos_ = {x, y}; }
    void LineTo(int x, int y);
    TPoint PenPos() const { return penPos_; }

    TColor Pixels(int x, int y) const { return target_.pixel(x, y); }
    void SetPixel(int x, int y, TColor c) { plot(x, y, paintableColor(c)); }

    // Limits the work that drawing may do from now on, in units of about a
    // nanosecond: a pixel written, a span, a polygon edge met on a row, a
    // point of a wide stroke each cost a few. Past the limit `exceeded` is
    // called, which is to throw (if it returns, a std::runtime_error is
    // thrown). Pictures from files are played with a limit, so that no file
    // keeps the window waiting; the program's own commands, which draw ten
    // thousand dots at a time, count nothing.
    void limitWork(std::uint64_t units, std::function<void()> exceeded);
    // The work done since the limit was set.
    std::uint64_t workDone() const { return workDone_; }

private:
    void spend(std::uint64_t units) {
        if (!limited_) return;
        workDone_ += units;
        if (workDone_ > workLimit_) workExceeded();
    }
    [[noreturn]] void workExceeded();
    // The span writers of this canvas: they count the work, then write.
    void fillSpan(long long y, long long x0, long long x1, TColor c) { spend(4 + std::uint64_t(target_.fillSpan(y, x0, x1, c))); }
    void plot(long long x, long long y, TColor c) {
        spend(4);
        target_.plot(x, y, c);
    }

    bool hasPen() const { return Pen.Style != TPenStyle::psClear; }
    bool hasBrush() const { return Brush.Style != TBrushStyle::bsClear; }
    void line(TPoint from, TPoint to, TColor c);
    // The span sink that fills polygons into this canvas's bitmap.
    class Spans;
    void fillPolygons(const std::vector<std::vector<TPoint>>& polygons, bool winding, TColor c);
    void strokeWide(const std::vector<TPoint>& points, bool closed, TColor c);
    void strokeDiscs(const std::vector<TPoint>& points, int w, TColor c);
    void strokeBands(const std::vector<TPoint>& points, bool closed, int w, TColor c);
    const std::vector<long long>& discInsets(int w);
    // Whether the box (left, top) .. (right, bottom) lies wholly off the bitmap.
    bool offTarget(long long left, long long top, long long right, long long bottom) const;
    // A convex shape symmetric about its box's middle column, from the first
    // pixel of each row: outline in the pen, inside in the brush; a wide pen
    // instead strokes `wideOutline` over the filled shape.
    void paintConvex(long long x1, long long y1, long long w, long long h, const std::function<long long(long long)>& inset,
                     const std::function<std::vector<TPoint>()>& wideOutline);

    PixelBuffer& target_;
    TPoint penPos_;

    // Dots come by the thousand in one size and one colour: the rows of
    // the last such ellipse, as runs from its box's top-left in this canvas's
    // bitmap, keep each dot close to the cost of writing its pixels.
    struct DotStamp {
        int width = 0, height = 0;
        std::vector<PixelBuffer::Run> runs;
    };
    DotStamp dot_;
    // The rows of the discs a wide pen draws at its points, for one width.
    int discWidth_ = 0;
    std::vector<long long> discInsets_;
    bool stampDot(int x1, int y1, int x2, int y2);

    bool limited_ = false;
    std::uint64_t workDone_ = 0;
    std::uint64_t workLimit_ = std::numeric_limits<std::uint64_t>::max();
    std::function<void()> onWorkExceeded_;
};
