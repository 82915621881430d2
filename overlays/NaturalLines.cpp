#include "NaturalLines.h"

#include "ElementOverlays.h"
#include "OverlayPixelsWork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

using namespace overlay_work;

namespace {

// The lines are drawn at xi (or eta) = k / 5 for k = -5 .. 5.
constexpr int LineSteps = 5;
// Segments along each line: the eight-node element's lines are quadratic
// curves, and at 48 segments a chord of a view-wide curve strays from it by
// well under a pixel.
constexpr int LineSegments = 48;

bool hasWholeElement(const std::optional<PlacedElement>& shown) { return shown && shown->complete(); }

}  // namespace

std::vector<NaturalLine> naturalLines(const std::optional<PlacedElement>& shown, int width, int height) {
    std::vector<NaturalLine> lines;
    if (!hasWholeElement(shown)) return lines;
    const Element& element = shown->element;
    for (int alongXi = 0; alongXi < 2; ++alongXi) {
        for (int k = -LineSteps; k <= LineSteps; ++k) {
            NaturalLine line;
            line.boundary = k == -LineSteps || k == LineSteps;
            const double fixed = double(k) / LineSteps;
            for (int s = 0; s <= LineSegments; ++s) {
                const double moving = -1 + 2.0 * s / LineSegments;
                const MappedPoint p = alongXi ? element.map(moving, fixed) : element.map(fixed, moving);
                line.points.push_back(viewPointOf(width, height, p.x, p.y));
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

namespace {

// Coverage over a part of the view: each pixel keeps the largest coverage
// any stroke gives it.
struct Coverage {
    int left = 0, top = 0, width = 0, height = 0;
    LineCoverage& coverage;
};

// Where on a pixel row a band of the plane lies: the x for which
// (x - px) a + (cy - py) b lies in lo .. hi, for the row's centres at y =
// cy; all of the row or none of it when a is 0.
struct Band {
    double px, py, a, b, lo, hi;
    double perA;  // 1 / a, or 0 when a is 0

    Band(ViewPoint p, double a, double b, double lo, double hi)
        : px(p.x), py(p.y), a(a), b(b), lo(lo), hi(hi), perA(std::fabs(a) < 1e-12 ? 0 : 1 / a) {}
    std::pair<double, double> on(double cy) const {
        const double fixed = (cy - py) * b;
        if (perA == 0) {
            if (fixed >= lo && fixed <= hi) return {-1e9, 1e9};
            return {1, 0};
        }
        const double from = px + (lo - fixed) * perA, to = px + (hi - fixed) * perA;
        return {std::min(from, to), std::max(from, to)};
    }
};

// A pixel's coverage by its squared distance d^2 from a stroke, in 1024
// steps up to the stroke's reach: the square root and rounding of every
// pixel worked out once.
struct CoverageByDistance {
    double reach, perStep;
    std::array<std::uint8_t, 1025> steps;

    explicit CoverageByDistance(double halfWidth) : reach(halfWidth + 0.5), perStep(1024 / (reach * reach)) {
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const double d = std::sqrt(double(k) / perStep);
            steps[k] = std::uint8_t(std::clamp(reach - d, 0.0, 1.0) * 255 + 0.5);
        }
    }
    std::uint8_t at(double d2) const { return steps[std::size_t(d2 * perStep + 0.5)]; }
};

// A segment a half width either side of p .. q, with round ends, so that the
// segments of a polyline join smoothly. A pixel whose centre is d from the
// segment is covered by half width + 0.5 - d, between 0 and 1: a line's
// edges fade over one pixel. Only the pixels of the segment's rectangle,
// widened by that fade, are looked at.
void strokeSegment(ViewPoint p, ViewPoint q, const CoverageByDistance& coverage, Coverage& mask) {
    const double reach = coverage.reach;
    const double dx = q.x - p.x, dy = q.y - p.y, length = std::sqrt(dx * dx + dy * dy);
    const double ux = length > 1e-9 ? dx / length : 1, uy = length > 1e-9 ? dy / length : 0;
    const Band across(p, -uy, ux, -reach, reach), along(p, ux, uy, -reach, length + reach);
    const int firstRow = std::max(mask.top, int(std::ceil(std::min(p.y, q.y) - reach - 0.5)));
    const int lastRow = std::min(mask.top + mask.height - 1, int(std::floor(std::max(p.y, q.y) + reach - 0.5)));
    for (int row = firstRow; row <= lastRow; ++row) {
        const double cy = row + 0.5;
        const auto [acrossFrom, acrossTo] = across.on(cy);
        const auto [alongFrom, alongTo] = along.on(cy);
        const double from = std::max(acrossFrom, alongFrom), to = std::min(acrossTo, alongTo);
        if (!(from <= to)) continue;
        const int firstColumn = std::max(mask.left, int(std::ceil(from - 0.5)));
        const int lastColumn = std::min(mask.left + mask.width - 1, int(std::floor(to - 0.5)));
        std::uint8_t* line = mask.coverage.values.data() + std::size_t(row - mask.top) * std::size_t(mask.width);
        const double vy = cy - p.y;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const double vx = column + 0.5 - p.x;
            const double t = std::clamp(vx * ux + vy * uy, 0.0, length);
            const double ex = vx - t * ux, ey = vy - t * uy, d2 = ex * ex + ey * ey;
            if (d2 >= reach * reach) continue;
            std::uint8_t& value = line[column - mask.left];
            value = std::max(value, coverage.at(d2));
        }
    }
}

// Whether r lies on from p through q, past q, to within a millionth of a
// pixel: a stroke from p to r then covers what p to q and q to r do.
bool goesStraightOn(ViewPoint p, ViewPoint q, ViewPoint r) {
    const double ax = q.x - p.x, ay = q.y - p.y, bx = r.x - q.x, by = r.y - q.y;
    const double length = std::hypot(ax, ay) + std::hypot(bx, by);
    return ax * bx + ay * by > 0 && std::fabs(ax * by - ay * bx) <= 1e-6 * length;
}

}  // namespace

void overlay_work::paintCoverage(std::span<const CoverageInk> layers, OverlayPixels& into, std::size_t first, std::size_t end) {
    // Each layer's colour at each coverage, worked out once.
    std::vector<std::array<std::uint32_t, 256>> sources(layers.size());
    for (std::size_t l = 0; l < layers.size(); ++l)
        for (unsigned covered = 0; covered < 256; ++covered) sources[l][covered] = scaled(layers[l].color, covered);
    // In memory order, which the lines' own order is far from: they cross
    // rows, and a pixel a row on is far in memory. Lines cover few of the
    // pixels, and eight uncovered in every layer are passed at once. A
    // pixel takes the layers in turn, as painting one after the other would.
    for (std::size_t k = first; k < end; ++k) {
        if (k % 8 == 0 && k + 8 <= end) {
            std::uint64_t any = 0;
            for (const CoverageInk& layer : layers) {
                std::uint64_t eight;
                std::memcpy(&eight, layer.mask->values.data() + k, sizeof eight);
                any |= eight;
            }
            if (any == 0) {
                k += 7;
                continue;
            }
        }
        std::uint32_t& pixel = into.pixels[k];
        for (std::size_t l = 0; l < layers.size(); ++l) {
            std::uint8_t& covered = layers[l].mask->values[k];
            if (covered == 0) continue;
            pixel = over(sources[l][covered], pixel);
            covered = 0;  // all 0 again for the next strokes
        }
    }
}

// The strokes of the lines of one kind (the boundary or the inner ones),
// over the pixels' region, as coverage.
void overlay_work::coverLines(const std::vector<NaturalLine>& natural, bool boundary, double width, const OverlayPixels& region,
                LineCoverage& coverage) {
    const std::size_t count = region.pixels.size();
    if (coverage.values.size() != count) coverage.values.assign(count, 0);  // else still all 0, as painting left it
    Coverage mask{region.left, region.top, region.width, region.height, coverage};
    const CoverageByDistance byDistance(width / 2);
    for (const NaturalLine& line : natural) {
        if (line.boundary != boundary) continue;
        // Points that go on in a straight line are one stroke: a straight
        // side's 48 segments cover what one does, at a 48th of the work.
        const std::vector<ViewPoint>& points = line.points;
        std::size_t start = 0;
        for (std::size_t k = 1; k < points.size(); ++k) {
            if (k + 1 < points.size() && goesStraightOn(points[start], points[k], points[k + 1])) continue;
            strokeSegment(points[start], points[k], byDistance, mask);
            start = k;
        }
    }
}

double overlay_work::linesReach(double boundaryWidth) { return std::max(InnerLineWidth, boundaryWidth) / 2 + 1; }
