#include "ElementOverlays.h"

#include "NaturalLines.h"
#include "OverlayPixelsWork.h"
#include "PolygonScan.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <barrier>
#include <cmath>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

using namespace overlay_work;

ViewPoint viewPointOf(int width, int height, double x, double y) { return {width / 2.0 + x, height / 2.0 - y}; }

namespace {

bool hasWholeElement(const std::optional<PlacedElement>& shown) { return shown && shown->complete(); }

// Cells along each side of the mesh that carries det J over the element. Its
// det J is a polynomial of low degree, so shading it linearly over each
// triangle shows no steps even on a view 800 pixels wide; and a side of even
// a view-wide curved element strays from its 16 chords by under half a pixel.
constexpr int ShadingCells = 16;

// t = det J / largest det J, 0 .. 1: white to (0, 140, 70), half transparent.
constexpr double RampAlpha = 0.55;
std::uint32_t rampColor(double t) { return premultiplied(RampAlpha, 255 * (1 - t), 255 - 115 * t, 255 - 185 * t); }

std::uint32_t warningColor(int px, int py, int stripe) {
    const bool dark = ((px + py) / std::max(stripe, 1)) % 2 == 0;
    return dark ? premultiplied(0.85, 0, 0, 0) : premultiplied(0.85, 255, 214, 0);
}

}  // namespace

std::uint32_t jacobianColor(double detJ, double largest, int px, int py, int stripe) {
    if (!(detJ > 0)) return warningColor(px, py, stripe);
    return rampColor(largest > 0 ? std::min(detJ / largest, 1.0) : 1.0);
}

namespace {

struct MeshVertex {
    double x, y, det;
};

// Paints each triangle's spans into the shading, clipped to it, with det J
// interpolated linearly across the triangle and turned into a color.
class ShadingSpans : public SpanSink {
public:
    // Into the rows firstRow .. endRow - 1 of `shading`, clipped to them.
    ShadingSpans(OverlayPixels& shading, int firstRow, int endRow, double largest, int stripe)
        : shading_(shading), firstRow_(firstRow), endRow_(endRow), stripe_(stripe) {
        // The ramp in 256 steps, finer than the eye tells apart through the
        // transparency and far cheaper than working out each pixel's color.
        for (std::size_t k = 0; k < ramp_.size(); ++k) ramp_[k] = rampColor(double(k) / 255);
        toStep_ = largest > 0 ? 255 / largest : 0;
        perLargest_ = largest > 0 ? 1 / largest : 0;
    }

    // The second pass over a folded element paints only the warning, so
    // that where the fold covers a pixel twice the warning shows.
    void paintWarningsOnly() { warningsOnly_ = true; }

    void fill(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c, PolygonScan& scan) {
        // Pixel rows whose centres the triangle may reach: none of ours, nothing to do.
        if (std::max({a.y, b.y, c.y}) < firstRow_ || std::min({a.y, b.y, c.y}) > endRow_ + 1) return;
        const double bx = b.x - a.x, by = b.y - a.y, cx = c.x - a.x, cy = c.y - a.y;
        const double area = bx * cy - cx * by;
        if (area == 0 || !std::isfinite(area)) return;
        perX_ = ((b.det - a.det) * cy - (c.det - a.det) * by) / area;
        perY_ = ((c.det - a.det) * bx - (b.det - a.det) * cx) / area;
        a_ = a;
        // det J is linear over the triangle, so where it is positive at all
        // three corners it is positive at every pixel inside, and the ramp's
        // step changes by the same from pixel to pixel.
        allPositive_ = a.det > 0 && b.det > 0 && c.det > 0;
        flat_ = perX_ == 0 && perY_ == 0;
        if (flat_) flatColor_ = rampColor(std::clamp(a.det * perLargest_, 0.0, 1.0));
        tPerColumn_ = perX_ * perLargest_;
        stepPerColumn_ = std::int32_t(tPerColumn_ * (255 * 65536));
        if (warningsOnly_ && allPositive_) return;
        const ScanVertex p = scanVertexOf(a.x, a.y), q = scanVertexOf(b.x, b.y), r = scanVertexOf(c.x, c.y);
        scan.addEdge(p, q);
        scan.addEdge(q, r);
        scan.addEdge(r, p);
        scan.fill(false, *this);
    }

    void span(long long y, long long x0, long long x1) override {
        const long long firstColumn = std::max<long long>(x0, shading_.left);
        const long long endColumn = std::min<long long>(x1, shading_.left + shading_.width);
        if (firstColumn >= endColumn) return;
        const int row = int(y);
        const double rowStart = a_.det + perY_ * (row + 0.5 - a_.y) + perX_ * (0.5 - a_.x);  // at column 0's centre
        std::uint32_t* line = shading_.pixels.data() + std::size_t(row - shading_.top) * std::size_t(shading_.width);
        const long long left = shading_.left;
        if (allPositive_) {
            std::uint32_t* out = line + (firstColumn - left);
            const long long count = endColumn - firstColumn;
            if (flat_) {
                std::fill(out, out + count, flatColor_);
                return;
            }
            // The ramp's step is linear along the span: from its first pixel
            // on, in 1/65536ths of a step, a loop of an addition and a lookup.
            const double first = (rowStart + perX_ * double(firstColumn)) * perLargest_;
            const double last = first + tPerColumn_ * double(count - 1);
            if (!(first >= 0 && first <= 1 && last >= 0 && last <= 1)) {  // a pixel centre a hair outside the triangle
                for (long long k = 0; k < count; ++k) out[k] = rampColor(std::clamp(first + tPerColumn_ * double(k), 0.0, 1.0));
                return;
            }
            std::int32_t step = std::int32_t(first * (255 * 65536) + 32768);  // rounds to the nearest step
            const std::int32_t perColumn = stepPerColumn_;
            for (long long k = 0; k < count; ++k, step += perColumn) out[k] = ramp_[std::size_t(step >> 16)];
            return;
        }
        for (long long column = firstColumn; column < endColumn; ++column) {
            const double det = rowStart + perX_ * double(column);
            if (!(det > 0)) line[column - left] = warningColor(int(column), row, stripe_);
            else if (!warningsOnly_) line[column - left] = ramp_[std::size_t(std::min(255.0, det * toStep_ + 0.5))];
        }
    }
    long long firstRow() const override { return firstRow_; }
    long long endRow() const override { return endRow_; }

private:
    OverlayPixels& shading_;
    int firstRow_, endRow_;
    std::array<std::uint32_t, 256> ramp_;
    double toStep_;   // det J to a step of the ramp
    double perLargest_;  // det J to the ramp's 0 .. 1
    int stripe_;
    bool warningsOnly_ = false;
    // The triangle being filled: a corner, and det J's change per pixel.
    MeshVertex a_{};
    double perX_ = 0, perY_ = 0;
    bool allPositive_ = false;
    bool flat_ = false;  // det J the same all over the triangle, in one color
    std::uint32_t flatColor_ = 0;
    double tPerColumn_ = 0;         // det J / largest, per column
    std::int32_t stepPerColumn_ = 0;  // the ramp's step per column, in 1/65536ths
};

}  // namespace

namespace {

// det J on a mesh of the natural square carried onto the element by the
// map, not found pixel by pixel through the inverse map: a forward mesh
// costs a few hundred evaluations of the map where the inverse would cost
// one Newton solve per pixel, and it covers a folded element's overlap too.
struct ShadingMesh {
    int cells;
    std::vector<MeshVertex> vertices;
    double largest = 0;
    bool anyWarning = false;
    Extent extent;

    ShadingMesh(const Element& element, int width, int height, int cellsASide = ShadingCells)
        : cells(cellsASide), vertices(std::size_t((cells + 1) * (cells + 1))) {
        const int side = cells + 1;
        for (int j = 0; j < side; ++j) {
            for (int i = 0; i < side; ++i) {
                const double xi = -1 + 2.0 * i / cells, eta = -1 + 2.0 * j / cells;
                const MappedPoint p = element.map(xi, eta);
                const ViewPoint v = viewPointOf(width, height, p.x, p.y);
                MeshVertex& vertex = vertices[std::size_t(j * side + i)];
                vertex = {v.x, v.y, element.jacobian(xi, eta).det()};
                largest = std::max(largest, vertex.det);
                anyWarning |= !(vertex.det > 0);
                extent.add(v);
            }
        }
    }
    // The part of the view the element covers, in whole pixels.
    PixelRegion region(int width, int height) const { return extent.inView(0, width, height); }

    // Shades the rows firstRow .. endRow - 1 of `into`. Stripes are a
    // fiftieth of the view wide: the same at every density.
    void shade(int viewWidth, OverlayPixels& into, int firstRow, int endRow, std::optional<double> top = std::nullopt) const {
        ShadingSpans spans(into, firstRow, endRow, top.value_or(largest), std::max(4, viewWidth / 50));
        PolygonScan scan(Subpixels);
        auto fillMesh = [&] {
            forEachMeshTriangle(vertices.data(), cells,
                                [&](const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) { spans.fill(a, b, c, scan); });
        };
        fillMesh();
        // Where det J changes sign the element may fold over itself: the
        // warning goes over whatever else covers the same pixels.
        if (anyWarning && largest > 0) {
            spans.paintWarningsOnly();
            fillMesh();
        }
    }
};

}  // namespace

double jacobianShadingTop(const Element& element) { return ShadingMesh(element, 0, 0).largest; }

OverlayPixels jacobianShading(const std::optional<PlacedElement>& shown, int width, int height) {
    OverlayPixels shading;
    shadeJacobian(shown, width, height, shading);
    return shading;
}

void shadeJacobian(const std::optional<PlacedElement>& shown, int width, int height, OverlayPixels& shading) {
    if (!hasWholeElement(shown)) {
        clearTo({}, shading);
        return;
    }
    const ShadingMesh mesh(shown->element, width, height);
    clearTo(mesh.region(width, height), shading);
    mesh.shade(width, shading, shading.top, shading.top + shading.height);
}

// The cells a side of an element of a mesh: fewer for a smaller element,
// whose cells would otherwise be a few pixels each, by its size against the
// view's, so that the same at every scale of an export.
int meshShadingCells(const Element& element, int width) {
    double left = element.node(0).X, right = left, bottom = element.node(0).Y, top = bottom;
    for (int k = 0; k < element.nodeCount(); ++k) {
        left = std::min(left, double(element.node(k).X)), right = std::max(right, double(element.node(k).X));
        bottom = std::min(bottom, double(element.node(k).Y)), top = std::max(top, double(element.node(k).Y));
    }
    const double size = std::max(right - left, top - bottom) / width;  // the reference square is half a view wide
    return std::clamp(int(std::ceil(2 * ShadingCells * size)), 4, ShadingCells);
}

double jacobianShadingTop(std::span<const Element> elements, int width) {
    double top = 0;
    for (const Element& element : elements) top = std::max(top, ShadingMesh(element, 0, 0, meshShadingCells(element, width)).largest);
    return top;
}

void meshAidPixels(std::span<const Element> elements, int width, int height, double boundaryWidth, bool jacobian, bool lines,
                   OverlayPixels& into, MeshLinePixels& linePixels) {
    std::vector<ShadingMesh> meshes;
    PixelRegion region;
    double top = 0;
    if (jacobian)
        for (const Element& element : elements) {
            meshes.emplace_back(element, width, height, meshShadingCells(element, width));
            region = unionOf(region, meshes.back().region(width, height));
            top = std::max(top, meshes.back().largest);
        }
    if (lines) {
        linePixels.update(elements, width, height, boundaryWidth);
        region = unionOf(region, linePixels.region());
    }
    clearTo(region, into);
    if (into.pixels.empty()) return;
    for (const ShadingMesh& mesh : meshes) mesh.shade(width, into, into.top, into.top + into.height, top);
    if (lines) linePixels.paintOver(into);
}

void ElementAidPixels::update(const std::optional<PlacedElement>& shown, int width, int height, double boundaryWidth,
                              bool jacobian, bool lines) {
    const Source source{shown, width, height, boundaryWidth, jacobian, lines};
    if (made_ == source) return;
    made_ = source;
    if (!hasWholeElement(shown) || (!jacobian && !lines)) {
        clearTo({}, pixels_);
        return;
    }
    const std::vector<NaturalLine> natural = lines ? naturalLines(shown, width, height) : std::vector<NaturalLine>{};
    std::optional<ShadingMesh> mesh;
    if (jacobian) mesh.emplace(shown->element, width, height);
    Extent linesExtent;
    for (const NaturalLine& line : natural)
        for (ViewPoint p : line.points) linesExtent.add(p);
    sizeTo(unionOf(mesh ? mesh->region(width, height) : PixelRegion{}, linesExtent.inView(linesReach(boundaryWidth), width, height)),
           pixels_);
    if (pixels_.pixels.empty()) return;

    // The work in parts for two threads: first the lines' coverage, and the
    // rows cleared and shaded a band at a time; then, band by band, the
    // lines painted over the shading, the boundary last so that no inner
    // line crosses over it.
    constexpr int Bands = 8;
    std::vector<std::function<void()>> first, then;
    if (lines) {
        // Two tasks, each with a mask of its own: the two threads share the
        // lines' work as they share the shading's.
        first.emplace_back([&] { coverLines(natural, false, InnerLineWidth, pixels_, innerLines_); });
        first.emplace_back([&] { coverLines(natural, true, boundaryWidth, pixels_, boundaryLines_); });
    }
    for (int band = 0; band < Bands; ++band) {
        const int fromRow = pixels_.height * band / Bands, toRow = pixels_.height * (band + 1) / Bands;
        const std::size_t from = std::size_t(fromRow) * std::size_t(pixels_.width), to = std::size_t(toRow) * std::size_t(pixels_.width);
        first.emplace_back([&, fromRow, toRow, from, to] {
            std::fill(pixels_.pixels.begin() + std::ptrdiff_t(from), pixels_.pixels.begin() + std::ptrdiff_t(to), 0);
            if (mesh) mesh->shade(width, pixels_, pixels_.top + fromRow, pixels_.top + toRow);
        });
        if (!lines) continue;
        then.emplace_back([&, from, to] {
            const std::array<CoverageInk, 2> layers{CoverageInk{&innerLines_, InnerLineInk}, CoverageInk{&boundaryLines_, LineInk}};
            paintCoverage(layers, pixels_, from, to);
        });
    }
    if (pixels_.pixels.size() >= WorthASecondThread) {
        shareOut(first, then, helper_);
        return;
    }
    for (const auto& task : first) task();
    for (const auto& task : then) task();
}
