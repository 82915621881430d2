#pragma once

// The "ξ, η lines" aid's strokes as coverage, and that coverage painted
// over an overlay: the parts of ElementAidPixels that draw the lines.

#include "ElementOverlays.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace overlay_work {

constexpr std::uint32_t LineInk = 0xFF191919u;       // (25, 25, 25)
constexpr std::uint32_t InnerLineInk = 0xA0101010u;  // the same at alpha 160, premultiplied
constexpr double InnerLineWidth = 1;                // a device pixel at any density

// The strokes of the lines of one kind (the boundary or the inner ones),
// `width` device pixels wide, over the pixels' region, as coverage.
void coverLines(const std::vector<NaturalLine>& natural, bool boundary, double width, const OverlayPixels& region,
                LineCoverage& coverage);
// A mask of coverage and the ink it paints, premultiplied, at full coverage.
struct CoverageInk {
    LineCoverage* mask;
    std::uint32_t color;
};
// The covered pixels from `first` up to `end` (indices of both the masks and
// the overlay) painted in each layer's ink in turn over what the overlay
// holds there; the masks are cleared for the next strokes.
void paintCoverage(std::span<const CoverageInk> layers, OverlayPixels& into, std::size_t first, std::size_t end);
// How far past the lines' points their strokes reach, in device pixels.
double linesReach(double boundaryWidth);

}  // namespace overlay_work
