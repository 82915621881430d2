#pragma once

// View > Continuous Picture: over the complete element, each element-view
// pixel takes the colour of its preimage in the reference view, sampled
// bilinearly between the reference pixels. The design's transform paints
// 100 x 100 dots, which leave holes where the element is larger than the
// reference square at a high density; this covers the element whole, at
// any density and export scale. Drawn over the view, never into it.

#include "Element.h"
#include "ElementOverlays.h"
#include "PixelBuffer.h"

#include <cstdint>
#include <functional>
#include <span>
#include <optional>
#include <vector>

// The picture into `into` (sized to the element's pixels, transparent
// elsewhere) for an element view of `width` x `height` device pixels, from
// `reference`, the reference view's bitmap. Element-view pixel (px, py) is
// the centred point (px - width / 2, height / 2 - py), as a press places
// it; its preimage (xi, eta) lies at (w / 2 + 100 xi, h / 2 - 100 eta) of
// the reference view (w x h), whose pixel (i, j) sits at (i, j) exactly.
void paintContinuousPicture(const Element& element, const PixelBuffer& reference, int width, int height, OverlayPixels& into);
// The same for an element of a mesh, whose (xi, eta) lies at the centred
// point layout(xi, eta) of the reference view rather than at 100 (xi, eta).
using LayoutMap = std::function<MappedPoint(double xi, double eta)>;
void paintContinuousPicture(const Element& element, const LayoutMap& layout, const PixelBuffer& reference, int width, int height,
                            OverlayPixels& into);
// Each element of a mesh so, into one field over them all.
void paintContinuousMeshPicture(std::span<const Element> elements, const std::vector<LayoutMap>& layouts, const PixelBuffer& reference,
                                int width, int height, OverlayPixels& into);

// The same, kept until the element, the reference view's picture or the
// size change.
class ContinuousPicturePixels {
public:
    const OverlayPixels& over(const Element& element, const PixelBuffer& reference, std::uint64_t referenceRevision, int width, int height);

private:
    struct Source {
        Element element;
        std::uint64_t referenceRevision;
        int width, height;
        bool operator==(const Source&) const = default;
    };
    std::optional<Source> source_;
    OverlayPixels pixels_;
};
