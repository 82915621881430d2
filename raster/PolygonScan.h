#pragma once

// Scan conversion of polygons into spans. It hands what a polygon covers to
// a span sink, a row's run of pixels at a time, and never touches a pixel
// itself: the sink writes them, and clips to what it holds (a bitmap, an
// overlay's shading). So one scan converter serves the canvas's polygons,
// its wide strokes and the overlays' triangles, and clipping lives in the sinks.

#include <cstddef>
#include <vector>

// Where spans go. A span is row y, columns x0 .. x1 - 1, not yet clipped.
class SpanSink {
public:
    virtual ~SpanSink() = default;
    virtual void span(long long y, long long x0, long long x1) = 0;
    // The rows the sink holds, firstRow() .. endRow() - 1: no other row is scanned.
    virtual long long firstRow() const = 0;
    virtual long long endRow() const = 0;
    // Each row scanned, with the number of edges looked at for it: a sink
    // that limits its work counts them.
    virtual void rowScanned(std::size_t /*edges*/) {}
};

// A point in units of 1 / subpixels of a pixel.
struct ScanVertex {
    long long x = 0, y = 0;
};

// Collects the edges of one or more closed polygons, then fills them by the
// alternate (even-odd) rule or the nonzero winding rule: on row y, the pixels
// ceil(a) <= x < ceil(b) between paired crossings a < b of the line at
// y * subpixels with the edges, each edge taken half-open in y. With whole
// pixels (subpixels 1) that is GDI's rule for polygons. For a pixel-centre
// rule, shift the points by half a pixel up and left.
class PolygonScan {
public:
    explicit PolygonScan(long long subpixels = 1) : subpixels_(subpixels) {}

    void addEdge(ScanVertex from, ScanVertex to);
    // Fills what the edges added since the last fill enclose, and forgets them.
    void fill(bool winding, SpanSink& sink);

private:
    // Sets each edge's crossing with the first row it meets from `firstRow` on.
    void startEdgesAt(long long firstRow);

    struct Edge {
        long long x0, y0, x1, y1;  // y0 < y1
        int direction;             // +1 where the outline runs down, -1 up
        // While rows are scanned: the rows it crosses, and its crossing with
        // the current row as ceil(num / den) = column, kept exactly from row
        // to row without a division (remainder = column * den - num).
        long long firstRow, endRow;
        long long column, remainder, den, wholeStep, partStep;
    };
    struct Crossing {
        long long x;
        int direction;
        bool operator<(const Crossing& o) const { return x < o.x; }
    };
    long long subpixels_;
    std::vector<Edge> edges_;
    std::vector<Crossing> crossings_;
};
