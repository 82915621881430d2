#pragma once

// What the transforms share: the design's 100 x 100 lattice on the reference
// square, painted as dots where a map puts its samples, and an element's
// nodes as the view's pixels for its outline.

#include "ViewModel.h"
#include "element_geometry.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace lattice {

constexpr int Samples = TransformSamples;

// Lattice index i = 1 .. 100 as a centred offset on the reference square and
// as the natural coordinate it stands for, offset / 100.
struct Sample {
    double offset;
    double natural;
    int index;
};
inline Sample sampleAt(int i) {
    double offset = referenceSquarePart(i, Samples);
    return {offset, offset / (ReferenceSquareSide / 2), i};
}

// Where a sample is painted, and the dot's half size; none for a sample
// that is not painted.
struct Dot {
    MappedPoint at;
    int r;
};

// Runs the sampling loop, i outer and j inner, so that where dots overlap the
// later one wins. Each dot is a box of 2r pixels around the mapped pixel,
// in the colour of the reference pixel the sample lies on. `dotOf(u, v)`
// takes the samples of i and j.
template <typename DotOf>
void paintDots(ViewModel& reference, ViewModel& element, DotOf dotOf) {
    TCanvas& source = reference.surface();
    TCanvas& target = element.surface();
    // A sample's column depends on i alone and its row on j alone, so both
    // are worked out once, with the same arithmetic as a sample at a time.
    std::array<Sample, Samples + 1> along{};
    std::array<int, Samples + 1> column{}, row{};
    for (int k = 1; k <= Samples; ++k) {
        along[std::size_t(k)] = sampleAt(k);
        TPoint p = CentredToPixel(reference.Width(), reference.Height(), along[std::size_t(k)].offset, along[std::size_t(k)].offset);
        column[std::size_t(k)] = p.X;
        row[std::size_t(k)] = p.Y;
    }
    for (int i = 1; i <= Samples; ++i) {
        for (int j = 1; j <= Samples; ++j) {
            const std::optional<Dot> dot = dotOf(along[std::size_t(i)], along[std::size_t(j)]);
            if (!dot) continue;
            TColor c = source.Pixels(column[std::size_t(i)], row[std::size_t(j)]);
            TPoint d = CentredToPixel(element.Width(), element.Height(), dot->at.x, dot->at.y);
            target.Brush.Color = c;
            target.Pen.Color = c;
            target.Ellipse(d.X - dot->r, d.Y - dot->r, d.X + dot->r, d.Y + dot->r);
        }
    }
}

// Nodes, in the given order of their entries, as the view's pixels.
inline std::vector<TPoint> toPixels(const ViewModel& view, std::span<const TPoint> nodes, std::span<const int> order) {
    std::vector<TPoint> points;
    for (int k : order) points.push_back(CentredToPixel(view.Width(), view.Height(), nodes[std::size_t(k)].X, nodes[std::size_t(k)].Y));
    return points;
}

}  // namespace lattice
