#pragma once

// The colour scales beside the views: what each colour of an aid's field
// stands for, with the numbers to read it by, and where the inspector's
// pinned point lies on it. Worked out without any toolkit; the window
// draws them beside the views, never over a picture.

#include "Element.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

struct ColourScale {
    std::string caption;  // UTF-8: "det J", "N3"
    std::string unit;     // UTF-8, after the numbers: "px²", or none
    double from = 0, to = 1;  // the bar's ends
    // The colour of a value on the bar, premultiplied 0xAARRGGBB.
    std::function<std::uint32_t(double value)> color;
    std::vector<double> ticks;  // values marked and numbered along the bar
    // A patch before the bar for values below it that the field shows
    // otherwise (det J's warning stripes), and what it stands for.
    std::optional<std::string> below;
    // The inspector's pinned point's value, marked on the bar.
    std::optional<double> marker;
};

// "Jacobian": white at det J = 0 through green at the largest det J on the
// element, and the stripes for det J <= 0.
ColourScale jacobianScale(const Element& element, std::optional<double> pinnedDetJ);
// The same up to `top`, the largest det J over a mesh's elements.
ColourScale jacobianScaleUpTo(double top, std::optional<double> pinnedDetJ);
// The shape-function plot of node `node`: -0.25 .. 1, a tick at every contour.
ColourScale shapeFunctionScale(int node, std::optional<double> pinnedN);

// A tick's number as the scale writes it, UTF-8: 4 significant digits at
// most, no trailing zeros, thousands as whole numbers, a minus sign
// ("\u22120.25", "0.5", "18820").
std::string scaleNumber(double value);
// Which ticks a scale writes the numbers of, by the numbers' centres and
// widths along it, left to right: the first and the last, then each of the
// others that stands at least `gap` clear of every number written. The
// ticks themselves are marked either way.
std::vector<bool> numberedTicks(std::span<const double> centres, std::span<const double> widths, double gap);
// What the scale says to a screen reader, in one sentence.
std::string scaleDescription(const ColourScale& scale);
