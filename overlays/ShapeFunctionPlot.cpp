#include "ShapeFunctionPlot.h"

#include "OverlayPixelsWork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

using namespace overlay_work;

namespace {

// The scale's stops: orange at the lowest value, near white at 0, purple
// through to the highest. Opaque enough that the checkerboard's red and blue
// do not change the hue, transparent enough that the picture still shows.
constexpr double FieldAlpha = 0.85;
struct Stop {
    double value, r, g, b;
};
constexpr std::array<Stop, 4> Stops{{
    {ShapeFunctionLowest, 230, 97, 1},
    {0, 247, 247, 247},
    {0.5, 178, 171, 210},
    {ShapeFunctionHighest, 84, 39, 136},
}};

std::uint32_t colorAt(double value) {
    value = std::clamp(value, ShapeFunctionLowest, ShapeFunctionHighest);
    std::size_t k = 1;
    while (k + 1 < Stops.size() && value > Stops[k].value) ++k;
    const Stop &a = Stops[k - 1], &b = Stops[k];
    const double t = (value - a.value) / (b.value - a.value);
    return premultiplied(FieldAlpha, a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t);
}

constexpr std::uint32_t ContourInk = 0xE0161616u;  // (25, 25, 25) at alpha 224, premultiplied

// Cells along each side of the natural square. Across a cell the colours
// come from N interpolated linearly; near a contour N is worked out exactly
// at the pixel's (xi, eta), which is interpolated likewise, the map being
// close to linear over a cell. The curved sides of a view-wide element
// stray from their 16 chords by under half a pixel, as the Jacobian
// shading's do.
constexpr int PlotCells = 16;

// A vertex of the mesh: where it lies in the view, its natural point and N there.
struct PlotVertex {
    double x, y, xi, eta, value;
};

// N as a polynomial of degree 2 at most in each of xi and eta, which every
// kind's shape functions are: c[a][b] is the factor of xi^a eta^b. Worked
// out from N at the nine points xi, eta in {-1, 0, 1}, where the quadratic
// Lagrange polynomials are 1 at one point and 0 at the others.
struct Biquadratic {
    std::array<std::array<double, 3>, 3> c{};

    Biquadratic(const ElementKind& kind, int node) {
        // Each Lagrange polynomial l_-1, l_0, l_1 by its powers 1, t, t^2.
        constexpr double Powers[3][3] = {{0, -0.5, 0.5}, {1, 0, -1}, {0, 0.5, 0.5}};
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q) {
                const double f = kind.shapeFunctions(p - 1.0, q - 1.0)[std::size_t(node - 1)];
                for (int a = 0; a < 3; ++a)
                    for (int b = 0; b < 3; ++b) c[std::size_t(a)][std::size_t(b)] += f * Powers[p][a] * Powers[q][b];
            }
    }
    double at(double xi, double eta) const {
        auto row = [&](std::size_t a) { return c[a][0] + eta * (c[a][1] + eta * c[a][2]); };
        return row(0) + xi * (row(1) + xi * row(2));
    }
};

// The field's colours in 1024 steps over the scale, finer than the eye
// tells apart and far cheaper than working out each pixel's.
struct ColorSteps {
    static constexpr int Count = 1024;
    std::array<std::uint32_t, Count + 1> colors;
    ColorSteps() {
        for (int k = 0; k <= Count; ++k)
            colors[std::size_t(k)] = colorAt(ShapeFunctionLowest + (ShapeFunctionHighest - ShapeFunctionLowest) * k / Count);
    }
    std::uint32_t at(double value) const {
        const double step = (value - ShapeFunctionLowest) * (Count / (ShapeFunctionHighest - ShapeFunctionLowest));
        return colors[std::size_t(std::clamp(step + 0.5, 0.0, double(Count)))];
    }
};
const ColorSteps& colorSteps() {
    static const ColorSteps steps;
    return steps;
}

// The change per pixel, right and down, of a quantity that takes the values
// fa, fb, fc at a triangle's corners and is linear across it.
struct PerPixel {
    double x = 0, y = 0;
};
PerPixel perPixel(const PlotVertex& a, const PlotVertex& b, const PlotVertex& c, double fa, double fb, double fc, double area) {
    const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
    return {((fb - fa) * cy - (fc - fa) * by) / area, ((fc - fa) * bx - (fb - fa) * cx) / area};
}

// Paints each triangle's pixels in the colour of N interpolated linearly
// across it, and over that the contours, where N is worked out exactly: at
// the natural point interpolated linearly across the triangle, the map
// being close to linear over so small a part of it. A pixel whose centre is
// d pixels from a level line (|N - level| over N's gradient across the
// triangle) is covered by half the line's width + 0.5 - d, so the lines
// fade over a pixel. Only the pixels a level may pass that near are looked at.
class PlotSpans {
public:
    // Into the rows firstRow .. endRow - 1 of `into`, clipped to them.
    PlotSpans(const Biquadratic& n, OverlayPixels& into, double lineWidth, int firstRow, int endRow)
        : n_(n), into_(into), reach_(lineWidth / 2 + 0.5), firstRow_(firstRow), endRow_(endRow) {
        for (unsigned k = 0; k < 256; ++k) ink_[k] = scaled(ContourInk, k);
    }

    void fill(const PlotVertex& a, const PlotVertex& b, const PlotVertex& c) {
        // Pixel rows whose centres the triangle may reach: none of ours, nothing to do.
        if (std::max({a.y, b.y, c.y}) < firstRow_ || std::min({a.y, b.y, c.y}) > endRow_ + 1) return;
        const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (area == 0 || !std::isfinite(area)) return;
        xi_ = perPixel(a, b, c, a.xi, b.xi, c.xi, area);
        eta_ = perPixel(a, b, c, a.eta, b.eta, c.eta, area);
        value_ = perPixel(a, b, c, a.value, b.value, c.value, area);
        const double gradient = std::hypot(value_.x, value_.y);
        perGradient_ = gradient > 0 ? 1 / gradient : 0;
        // How far from a level the interpolated N may be at a pixel the
        // level's line covers: its reach, and what the interpolation strays by.
        inReach_ = reach_ * gradient + InterpolationError;
        a_ = a;
        scanTriangle(a, b, c);
    }

    void span(long long y, long long x0, long long x1) {
        const long long first = std::max<long long>(x0, into_.left), end = std::min<long long>(x1, into_.left + into_.width);
        if (first >= end) return;
        std::uint32_t* line = into_.pixels.data() + std::size_t(y - into_.top) * std::size_t(into_.width) - into_.left;
        // Each plane at the first pixel's centre.
        const double dx = double(first) + 0.5 - a_.x, dy = double(y) + 0.5 - a_.y;
        auto atFirst = [&](double start, PerPixel per) { return start + per.x * dx + per.y * dy; };
        const double firstValue = atFirst(a_.value, value_), lastValue = firstValue + value_.x * double(end - 1 - first);

        // The colours: the scale's step is linear along the span, kept in
        // 1/65536ths of a step from pixel to pixel.
        const ColorSteps& steps = colorSteps();
        constexpr double PerValue = ColorSteps::Count / (ShapeFunctionHighest - ShapeFunctionLowest);
        const double firstStep = (firstValue - ShapeFunctionLowest) * PerValue, lastStep = (lastValue - ShapeFunctionLowest) * PerValue;
        if (firstStep >= 0 && firstStep <= ColorSteps::Count && lastStep >= 0 && lastStep <= ColorSteps::Count) {
            // Both ends on the scale, so every pixel between is: the sum's
            // rounding strays by well under half a step over a view's width.
            std::int64_t step = std::int64_t(firstStep * 65536 + 32768);
            const std::int64_t perColumn = std::int64_t(value_.x * PerValue * 65536);
            for (long long column = first; column < end; ++column, step += perColumn) line[column] = steps.colors[std::size_t(step >> 16)];
        } else {  // a pixel centre a hair outside the triangle, past the scale's end
            for (long long column = first; column < end; ++column)
                line[column] = steps.at(firstValue + value_.x * double(column - first));
        }

        // The contours: each level that passes near enough, at the columns it may cover.
        if (!(perGradient_ > 0)) return;
        const double xi = atFirst(a_.xi, xi_), eta = atFirst(a_.eta, eta_);
        const double low = std::min(firstValue, lastValue) - inReach_, high = std::max(firstValue, lastValue) + inReach_;
        for (double level = std::max(ShapeFunctionLowest, std::ceil(low / ContourStep) * ContourStep);
             level <= std::min(high, ShapeFunctionHighest); level += ContourStep) {
            long long from = first, to = end;
            if (std::fabs(value_.x) > 1e-12) {
                const double at = first + (level - firstValue) / value_.x, half = inReach_ / std::fabs(value_.x);
                from = std::max<long long>(first, (long long)std::floor(at - half));
                to = std::min<long long>(end, (long long)std::ceil(at + half) + 1);
            }
            for (long long column = from; column < to; ++column) {
                const double k = double(column - first);
                const double value = n_.at(xi + xi_.x * k, eta + eta_.x * k);
                const double covered = reach_ - std::fabs(value - level) * perGradient_;
                if (covered > 0) line[column] = over(ink_[std::size_t(std::min(covered, 1.0) * 255 + 0.5)], line[column]);
            }
        }
    }
private:
    // The pixels whose centres lie in the triangle, a row's span at a time:
    // on row y those with x + 0.5 from the left edge up to the right one,
    // the rows likewise half-open. An edge two triangles share is worked
    // out from the same two points in the same order by both, so each
    // pixel along it goes to exactly one. The scan converter's exact
    // arithmetic would cost more than the field itself, for nothing the eye sees.
    void scanTriangle(const PlotVertex& a, const PlotVertex& b, const PlotVertex& c) {
        std::array<const PlotVertex*, 3> v{&a, &b, &c};
        std::sort(v.begin(), v.end(), [](const PlotVertex* p, const PlotVertex* q) { return p->y < q->y || (p->y == q->y && p->x < q->x); });
        const PlotVertex &top = *v[0], &middle = *v[1], &bottom = *v[2];
        if (!(bottom.y > top.y)) return;
        auto slope = [](const PlotVertex& p, const PlotVertex& q) { return q.y > p.y ? (q.x - p.x) / (q.y - p.y) : 0.0; };
        const double longSlope = slope(top, bottom), upperSlope = slope(top, middle), lowerSlope = slope(middle, bottom);
        const long long first = std::max<long long>(firstRow_, (long long)std::ceil(top.y - 0.5));
        const long long end = std::min<long long>(endRow_, (long long)std::ceil(bottom.y - 0.5));
        for (long long row = first; row < end; ++row) {
            const double cy = double(row) + 0.5;
            const double along = top.x + (cy - top.y) * longSlope;
            const double other = cy < middle.y ? top.x + (cy - top.y) * upperSlope : middle.x + (cy - middle.y) * lowerSlope;
            const long long from = (long long)std::ceil(std::min(along, other) - 0.5), to = (long long)std::ceil(std::max(along, other) - 0.5);
            if (from < to) span(row, from, to);
        }
    }

    // N interpolated linearly across a cell strays from N by less than
    // this: a sixteenth of the square wide, h = 0.125, and N's second
    // derivatives under 2, h^2 / 8 * 2 * 2.
    static constexpr double InterpolationError = 0.008;

    const Biquadratic& n_;
    OverlayPixels& into_;
    double reach_;
    int firstRow_, endRow_;
    std::array<std::uint32_t, 256> ink_;
    PlotVertex a_{};
    PerPixel xi_, eta_, value_;  // each one's change per pixel
    double perGradient_ = 0;     // 1 / |grad N| in pixels, or 0 where N is flat
    double inReach_ = 0;
};

int nodeIndex(int node) { return node - 1; }

// The natural square's mesh, each vertex placed in the view.
struct PlotMesh {
    static constexpr int Side = PlotCells + 1;
    Biquadratic n;
    std::vector<PlotVertex> vertices;
    Extent extent;

    template <typename Place>
    PlotMesh(const ElementKind& kind, int node, Place place) : n(kind, node), vertices(std::size_t(Side * Side)) {
        for (int j = 0; j < Side; ++j) {
            for (int i = 0; i < Side; ++i) {
                const double xi = -1 + 2.0 * i / PlotCells, eta = -1 + 2.0 * j / PlotCells;
                const ViewPoint at = place(xi, eta);
                vertices[std::size_t(j * Side + i)] = {at.x, at.y, xi, eta, kind.shapeFunctions(xi, eta)[std::size_t(nodeIndex(node))]};
                extent.add(at);
            }
        }
    }

    // Plots the rows firstRow .. endRow - 1 of `into`, which are transparent.
    void plot(OverlayPixels& into, double lineWidth, int firstRow, int endRow) const {
        PlotSpans spans(n, into, lineWidth, firstRow, endRow);
        forEachMeshTriangle(vertices.data(), PlotCells,
                            [&](const PlotVertex& a, const PlotVertex& b, const PlotVertex& c) { spans.fill(a, b, c); });
    }
};

// The whole field into `into`, in bands of rows shared with `helper` when
// there are enough pixels to be worth it.
void plotMesh(const PlotMesh& mesh, int width, int height, double lineWidth, OverlayPixels& into, HelperThread* helper) {
    sizeTo(mesh.extent.inView(0, width, height), into);
    constexpr int Bands = 8;
    std::vector<std::function<void()>> bands;
    for (int band = 0; band < Bands; ++band) {
        const int fromRow = into.height * band / Bands, toRow = into.height * (band + 1) / Bands;
        bands.emplace_back([&, fromRow, toRow] {
            const std::size_t from = std::size_t(fromRow) * std::size_t(into.width), to = std::size_t(toRow) * std::size_t(into.width);
            std::fill(into.pixels.begin() + std::ptrdiff_t(from), into.pixels.begin() + std::ptrdiff_t(to), 0);
            mesh.plot(into, lineWidth, into.top + fromRow, into.top + toRow);
        });
    }
    // The reference square's 40,000 pixels are worth it too: the field
    // costs more a pixel than the Jacobian shading.
    if (helper && into.pixels.size() >= WorthASecondThread / 4) {
        shareOut(bands, {}, *helper);
        return;
    }
    for (const auto& band : bands) band();
}

const NaturalNode& naturalNodeNumbered(const ElementKind& kind, int node) {
    for (const NaturalNode& n : kind.table)
        if (n.number == node) return n;
    return kind.table.front();  // not reached: the choice checked the number
}

}  // namespace

std::uint32_t shapeFunctionColor(double value) { return colorAt(value); }

std::optional<ShapeFunctionChoice> shapeFunctionChoice(const std::optional<PlacedElement>& shown, int node) {
    if (!shown || node < 1 || node > shown->element.nodeCount()) return std::nullopt;
    return ShapeFunctionChoice{&shown->element.kind(), node};
}

namespace {

PlotMesh referenceMesh(const ShapeFunctionChoice& choice, int width, int height) {
    const double half = ReferenceSquareSide / 2.0;
    return PlotMesh(*choice.kind, choice.node, [&](double xi, double eta) { return viewPointOf(width, height, xi * half, eta * half); });
}

PlotMesh elementMesh(const Element& element, int node, int width, int height) {
    return PlotMesh(element.kind(), node, [&](double xi, double eta) {
        const MappedPoint p = element.map(xi, eta);
        return viewPointOf(width, height, p.x, p.y);
    });
}

}  // namespace

void plotOnReferenceSquare(const ShapeFunctionChoice& choice, int width, int height, double lineWidth, OverlayPixels& into) {
    plotMesh(referenceMesh(choice, width, height), width, height, lineWidth, into, nullptr);
}

void plotOnElement(const Element& element, int node, int width, int height, double lineWidth, OverlayPixels& into) {
    plotMesh(elementMesh(element, node, width, height), width, height, lineWidth, into, nullptr);
}

ViewPoint plottedNodeOnReference(const ShapeFunctionChoice& choice, int width, int height) {
    const NaturalNode& n = naturalNodeNumbered(*choice.kind, choice.node);
    const double half = ReferenceSquareSide / 2.0;
    return viewPointOf(width, height, n.xi * half, n.eta * half);
}

ViewPoint plottedNodeOnElement(const Element& element, int node, int width, int height) {
    for (int k = 0; k < element.nodeCount(); ++k) {
        if (element.naturalNode(k).number != node) continue;
        const TPoint p = element.node(k);
        return viewPointOf(width, height, p.X, p.Y);
    }
    return viewPointOf(width, height, 0, 0);  // not reached for a node of the element's kind
}

const OverlayPixels& ShapeFunctionPixels::onReferenceSquare(const std::optional<ShapeFunctionChoice>& choice, int width, int height,
                                                            double lineWidth) {
    takeBegun();
    const Source source{choice, std::nullopt, width, height, lineWidth};
    if (made_ == source) return pixels_;
    made_ = source;
    if (choice)
        plotMesh(referenceMesh(*choice, width, height), width, height, lineWidth, pixels_, &helper_);
    else
        clearTo({}, pixels_);
    return pixels_;
}

const OverlayPixels& ShapeFunctionPixels::onElement(const std::optional<PlacedElement>& shown, int node, int width, int height,
                                                    double lineWidth) {
    const std::optional<ShapeFunctionChoice> choice = shapeFunctionChoice(shown, node);
    const bool plotted = choice && shown->complete();
    const Source source{choice, plotted ? std::optional<Element>(shown->element) : std::nullopt, width, height, lineWidth};
    takeBegun();
    if (made_ == source) return pixels_;
    made_ = source;
    if (plotted)
        plotMesh(elementMesh(shown->element, node, width, height), width, height, lineWidth, pixels_, &helper_);
    else
        clearTo({}, pixels_);
    return pixels_;
}

void ShapeFunctionPixels::beginOnElement(const Element& element, int node, int width, int height, double lineWidth) {
    takeBegun();
    const Source source{ShapeFunctionChoice{&element.kind(), node}, element, width, height, lineWidth};
    if (node < 1 || node > element.nodeCount() || made_ == source) return;
    // A field that cannot be begun (out of memory) is made at the paint, as ever.
    try {
        std::function<void()> job = [this, mesh = elementMesh(element, node, width, height), width, height, lineWidth] {
            try {
                plotMesh(mesh, width, height, lineWidth, pixels_, nullptr);
            } catch (...) {
                begunFailed_ = true;
            }
        };
        made_.reset();
        begun_ = source;
        begunFailed_ = false;
        helper_.start(std::move(job));
    } catch (...) {
        begun_.reset();
    }
}

void ShapeFunctionPixels::takeBegun() {
    if (!begun_) return;
    helper_.wait();
    if (!begunFailed_) made_ = begun_;
    begun_.reset();
}
