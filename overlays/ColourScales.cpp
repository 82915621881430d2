/*
 * Builds the bars for det J and for a shape function, each as numbers plus a colour callback, and
 * keeps no state between calls. Both the bar's ticks and its pinned value go through scaleNumber
 * when the bar is put into words. Choosing which ticks get numbers needs only their positions and
 * widths.
 */
#include "ColourScales.h"

#include "ElementOverlays.h"
#include "NumberText.h"
#include "ShapeFunctionPlot.h"
#include "UserText.h"

#include <cmath>
#include <cstdio>

// The top comes from the same 17 x 17 points that the element's shading samples, so bar and
// shading reach full green at one value.
ColourScale jacobianScale(const Element& element, std::optional<double> pinnedDetJ) {
    return jacobianScaleUpTo(jacobianShadingTop(element), pinnedDetJ);
}

ColourScale jacobianScaleUpTo(double top, std::optional<double> pinnedDetJ) {
    ColourScale scale;
    scale.caption = "det J";
    scale.unit = "px\u00B2";
    scale.from = 0;
    // With no positive det J the bar runs 0 to 1, which keeps its ticks apart.
    scale.to = top > 0 ? top : 1;
    // jacobianColor answers 0 with a stripe colour, so the lower end asks for a hair above 0 and
    // gets the ramp's white.
    scale.color = [top](double detJ) { return jacobianColor(detJ > 0 ? detJ : 1e-300, top, 0, 0, 1); };
    scale.ticks = {0, scale.to / 2, scale.to};
    scale.below = USER_TEXT_NOOP("Scales", "0 or less");
    scale.marker = pinnedDetJ;
    return scale;
}

ColourScale shapeFunctionScale(int node, std::optional<double> pinnedN) {
    ColourScale scale;
    scale.caption = "N" + std::to_string(node);
    scale.from = ShapeFunctionLowest;
    scale.to = ShapeFunctionHighest;
    scale.color = shapeFunctionColor;
    // The slack keeps the last tick when the summed steps overshoot the top by a rounding.
    for (double v = ShapeFunctionLowest; v <= ShapeFunctionHighest + 1e-9; v += ContourStep) scale.ticks.push_back(v);
    scale.marker = pinnedN;
    return scale;
}

// A tick summed from contour steps may miss 0 by a rounding.
std::string scaleNumber(double value) { return numberText(std::fabs(value) < 1e-12 ? 0 : value); }

std::string scaleDescription(const ColourScale& scale) {
    std::string text = fillIn(userText("Scales", "%1 from %2 to %3"), {scale.caption, scaleNumber(scale.from), scaleNumber(scale.to)});
    if (!scale.unit.empty()) text += " " + scale.unit;
    std::string ticks;
    for (std::size_t k = 0; k < scale.ticks.size(); ++k) {
        if (k) ticks += ", ";
        ticks += scaleNumber(scale.ticks[k]);
    }
    text = fillIn(userText("Scales", "%1, marked at %2"), {text, ticks});
    if (scale.below) text = fillIn(userText("Scales", "%1; stripes: %2"), {text, userText("Scales", scale.below->c_str())});
    if (scale.marker) text = fillIn(userText("Scales", "%1; the pinned point: %2"), {text, scaleNumber(*scale.marker)});
    return text;
}

// Needs a width for each centre. With widths 30 and gap 5, numbers need 35 between centres: 0, 30,
// 60 keeps the outer two, 0, 35, 70 all three.
std::vector<bool> numberedTicks(std::span<const double> centres, std::span<const double> widths, double gap) {
    const std::size_t n = centres.size();
    std::vector<bool> numbered(n, false);
    auto clear = [&](std::size_t k) {
        for (std::size_t j = 0; j < n; ++j)
            if (numbered[j] && std::fabs(centres[k] - centres[j]) < (widths[k] + widths[j]) / 2 + gap) return false;
        return true;
    };
    if (n == 0) return numbered;
    numbered.front() = true;
    // Settled before the inner ticks, so none of them can crowd out the last; if the two ends
    // clash, the first wins.
    if (n > 1 && clear(n - 1)) numbered.back() = true;
    for (std::size_t k = 1; k + 1 < n; ++k) numbered[k] = clear(k);
    return numbered;
}
