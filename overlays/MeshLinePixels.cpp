// A mesh's natural lines as pixels, each element's kept while its nodes
// stay where they were, and the work of drawing them all again.

#include "ElementOverlays.h"

#include "NaturalLines.h"
#include "OverlayPixelsWork.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <span>

using namespace overlay_work;

namespace {

// One element's lines, the inner ones or its boundary, painted into `box`
// over the part of the view they reach.
void paintElementLines(const std::vector<NaturalLine>& natural, bool boundary, double boundaryWidth, int width, int height,
                       OverlayPixels& box, LineCoverage& coverage) {
    Extent extent;
    for (const NaturalLine& line : natural)
        for (ViewPoint p : line.points) extent.add(p);
    clearTo(extent.inView(linesReach(boundaryWidth), width, height), box);
    coverLines(natural, boundary, boundary ? boundaryWidth : InnerLineWidth, box, coverage);
    const CoverageInk layer{&coverage, boundary ? LineInk : InnerLineInk};
    paintCoverage({&layer, 1}, box, 0, box.pixels.size());
}

// Row by row; lines cover few of a box's pixels, and four uncovered ones
// are passed at once.
void paintBoxOver(const OverlayPixels& from, OverlayPixels& into) {
    const std::size_t width = std::size_t(from.width);
    for (int y = 0; y < from.height; ++y) {
        const std::uint32_t* source = from.pixels.data() + std::size_t(y) * width;
        std::uint32_t* pixel = into.pixels.data() + std::size_t(y + from.top - into.top) * std::size_t(into.width) + std::size_t(from.left - into.left);
        for (std::size_t x = 0; x < width; ++x) {
            if (x % 4 == 0 && x + 4 <= width) {
                std::uint64_t four[2];
                std::memcpy(four, source + x, sizeof four);
                if ((four[0] | four[1]) == 0) {
                    x += 3;
                    continue;
                }
            }
            if (source[x]) pixel[x] = over(source[x], pixel[x]);
        }
    }
}

std::vector<NaturalLine> linesOf(const Element& element, int width, int height) {
    return naturalLines(PlacedElement{element, element.nodeCount()}, width, height);
}

// An element's lines stay near its nodes: the box round them, widened by
// the lines' reach, is what keeping them would cost.
double keptArea(const Element& element, double boundaryWidth, int width, int height) {
    Extent extent;
    for (int k = 0; k < element.nodeCount(); ++k) extent.add(viewPointOf(width, height, element.node(k).X, element.node(k).Y));
    const PixelRegion box = extent.inView(linesReach(boundaryWidth), width, height);
    return box.empty() ? 0 : 2.0 * (box.right - box.left) * (box.bottom - box.top);
}

}  // namespace

double meshLinesWork(std::span<const Element> elements, int width, int height, double boundaryWidth) {
    double area = 0;
    for (const Element& element : elements) area += keptArea(element, boundaryWidth, width, height);
    return area;
}

void MeshLinePixels::update(std::span<const Element> elements, int width, int height, double boundaryWidth) {
    width_ = width, height_ = height, boundaryWidth_ = boundaryWidth;
    const double area = meshLinesWork(elements, width, height, boundaryWidth);
    region_ = {};
    if (area > 2.0 * width * height) {
        kept_.clear();
        drawn_.clear();
        double work = 0;
        for (const Element& element : elements) {
            work += keptArea(element, boundaryWidth, width, height);
            if (work > MostLinesWork) break;
            drawn_.push_back(element);
        }
        for (const Element& element : drawn_) {
            Extent extent;
            for (const NaturalLine& line : linesOf(element, width, height))
                for (ViewPoint p : line.points) extent.add(p);
            region_ = unionOf(region_, extent.inView(linesReach(boundaryWidth), width, height));
        }
        return;
    }
    drawn_.clear();
    kept_.resize(elements.size());
    std::vector<Kept*> moved;
    for (std::size_t e = 0; e < elements.size(); ++e) {
        std::optional<Kept>& k = kept_[e];
        if (!k || k->element != elements[e] || k->width != width || k->height != height || k->boundaryWidth != boundaryWidth) {
            k = Kept{elements[e], width, height, boundaryWidth, {}, {}};
            moved.push_back(&*k);
        }
    }
    try {
        paintMoved(moved);
    } catch (...) {
        kept_.clear();  // what failed half-way is drawn again next time
        throw;
    }
    for (const std::optional<Kept>& k : kept_) {
        // The boundary's strokes reach as far as the inner lines' or farther.
        const OverlayPixels& b = k->boundary;
        if (b.width > 0 && b.height > 0) region_ = unionOf(region_, PixelRegion{b.left, b.top, b.left + b.width, b.top + b.height});
    }
}

void MeshLinePixels::paintMoved(const std::vector<Kept*>& moved) {
    auto paint = [this](std::span<Kept* const> some, LineCoverage& coverage) {
        for (Kept* k : some) {
            const std::vector<NaturalLine> natural = linesOf(k->element, width_, height_);
            paintElementLines(natural, false, boundaryWidth_, width_, height_, k->inner, coverage);
            paintElementLines(natural, true, boundaryWidth_, width_, height_, k->boundary, coverage);
        }
    };
    // A drag moves the few elements round one node: half of them are drawn on the helper.
    const std::span<Kept* const> all(moved), first = all.first(moved.size() / 2), rest = all.subspan(moved.size() / 2);
    if (!first.empty()) helper_.start([&] { paint(first, helperCoverage_); });
    // The helper's part is waited for whatever becomes of this one's.
    std::exception_ptr failure;
    try {
        paint(rest, coverage_);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!first.empty()) helper_.wait();
    if (failure) std::rethrow_exception(failure);
}

void MeshLinePixels::paintOver(OverlayPixels& into) {
    for (bool boundary : {false, true}) {
        for (const std::optional<Kept>& k : kept_) paintBoxOver(boundary ? k->boundary : k->inner, into);
        for (const Element& element : drawn_) {
            paintElementLines(linesOf(element, width_, height_), boundary, boundaryWidth_, width_, height_, box_, coverage_);
            paintBoxOver(box_, into);
        }
    }
}

