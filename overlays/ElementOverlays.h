#pragma once

// What the three aids ("Jacobian", "ξ, η lines", "Node numbers") show on top
// of the views, worked out without any toolkit: the window only paints it.
// Nothing here touches a view's bitmap.
//
// Positions are in a view's drawing coordinates: device pixels from the
// view's top-left corner, x to the right and y down, continuous. The centred
// point (x, y) is at (W/2 + x, H/2 - y), where the node markers and the grid
// cells have their centres; pixel (px, py) covers px .. px + 1, py .. py + 1.

#include "Element.h"
#include "HelperThread.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

struct ViewPoint {
    double x = 0, y = 0;
};
ViewPoint viewPointOf(int width, int height, double x, double y);

// What an aid paints: premultiplied 0xAARRGGBB pixels over a part of the
// view from (left, top), transparent where the aid shows nothing.
struct OverlayPixels {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // row by row
};

// A part of the view in whole pixels: left, top, and just past its right and bottom.
struct PixelRegion {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
};

// "ξ, η lines": the images of xi = -1, -0.8, ..., 1 and of eta = -1, -0.8,
// ..., 1 as polylines fine enough to look smooth; the four of them at +-1
// are the element's true boundary. None until the element is complete.
struct NaturalLine {
    std::vector<ViewPoint> points;
    bool boundary = false;
};
std::vector<NaturalLine> naturalLines(const std::optional<PlacedElement>& shown, int width, int height);

// How much of each pixel some lines cover, 0 .. 255: scratch memory for
// drawing them, kept so that it need not be had anew at every move of a drag.
struct LineCoverage {
    std::vector<std::uint8_t> values;  // all 0 between drawings
};

// "Node numbers": a node's position, its number, and which way from it its
// label goes (a unit vector pointing away from the element's middle).
enum class NodeState { Placed, Next, NotYetPlaced };
struct NodeLabel {
    ViewPoint at;
    ViewPoint outward;
    int number = 0;
    NodeState state = NodeState::Placed;
};
// A label's direction: (x, y) made a unit vector, or up and to the right
// where it has no direction.
ViewPoint outwardDirection(double x, double y);
// On the element view: every node placed so far.
std::vector<NodeLabel> elementNodeLabels(const std::optional<PlacedElement>& shown, int width, int height);
// On the reference view: where each node of the element's kind sits on the
// reference square, the next one to place marked. None with no element.
std::vector<NodeLabel> referenceNodeLabels(const std::optional<PlacedElement>& shown, int width, int height);
// The reference square's corners, counter-clockwise from (-100, -100).
std::array<ViewPoint, 4> referenceSquareOutline(int width, int height);

// "Jacobian": det J over the element's area; empty until the element is complete.
OverlayPixels jacobianShading(const std::optional<PlacedElement>& shown, int width, int height);
// The same into `shading`, whose memory is used again: during a drag the
// shading is made anew for every move.
void shadeJacobian(const std::optional<PlacedElement>& shown, int width, int height, OverlayPixels& shading);

// The det J the shading's green stands for: the largest on the element,
// as the shading finds it.
double jacobianShadingTop(const Element& element);

// The "ξ, η lines" of a mesh's elements, each element's kept from one
// drawing to the next: a drag moves a few elements, and only their lines
// are drawn again.
// What drawing the lines of a mesh's elements costs: the pixels of the boxes
// round each element's lines, two layers each, which grows with the square
// of an export's scale and with every element laid over another. Past
// MostLinesWork (some seconds of drawing) only the elements that fit within
// it are drawn, and an export is refused.
double meshLinesWork(std::span<const Element> elements, int width, int height, double boundaryWidth);
inline constexpr double MostLinesWork = double(1 << 30);

class MeshLinePixels {
public:
    // Each element's lines drawn again where it changed.
    void update(std::span<const Element> elements, int width, int height, double boundaryWidth);
    // The elements' inner lines over `into`, then their boundaries.
    void paintOver(OverlayPixels& into);
    // The part of the view the lines reach.
    PixelRegion region() const { return region_; }

private:
    struct Kept {
        Element element;
        int width, height;
        double boundaryWidth;
        OverlayPixels inner, boundary;
    };
    // Each element's lines are kept, so that a drag draws only the elements
    // it moved, while they take no more pixels than two views. Past that
    // (thousands of large elements, or an export many times the view's
    // size) each element is drawn in turn into one box and over the field,
    // so that memory stays the view's, however many elements overlap.
    std::vector<std::optional<Kept>> kept_;  // by element number
    std::vector<Element> drawn_;             // when none is kept
    int width_ = 0, height_ = 0;
    double boundaryWidth_ = 0;
    PixelRegion region_;
    LineCoverage coverage_, helperCoverage_;
    OverlayPixels box_;
    HelperThread helper_;

    void paintMoved(const std::vector<Kept*>& moved);
};

// "Jacobian" and "ξ, η lines" over a mesh's elements, into one field: the
// shading on one scale, green the largest det J on any of them so that the
// elements' colours compare, then every element's lines over it, the
// boundaries last.
void meshAidPixels(std::span<const Element> elements, int width, int height, double boundaryWidth, bool jacobian, bool lines,
                   OverlayPixels& into, MeshLinePixels& linePixels);
// Its top, for the elements of a mesh on a view `width` device pixels wide.
double jacobianShadingTop(std::span<const Element> elements, int width);

// The color of det J at view pixel (px, py), with `largest` the largest
// det J on the element: half-transparent white (det J near 0) through green
// (the largest), and where det J <= 0 dense black and yellow warning stripes
// `stripe` pixels wide, a pattern neither the red nor the blue of the
// checkerboard can be taken for.
std::uint32_t jacobianColor(double detJ, double largest, int px, int py, int stripe);

// The element view's aids that are pixels, the shading and the lines, in
// one picture kept from one paint to the next and made again only when what
// it shows changed. The lines are antialiased: the inner ones a device pixel
// wide and half transparent, then the boundary `boundaryWidth` device pixels
// wide over them, in a near-black ink; where two lines cross, or the
// segments of one meet, a pixel is covered once, by the stronger. Both aids
// change at every move of a drag, and their parts are made on two threads.
class ElementAidPixels {
public:
    void update(const std::optional<PlacedElement>& shown, int width, int height, double boundaryWidth, bool jacobian,
                bool lines);
    const OverlayPixels& pixels() const { return pixels_; }

private:
    struct Source {
        std::optional<PlacedElement> shown;
        int width = 0, height = 0;
        double boundaryWidth = 0;
        bool jacobian = false, lines = false;
        bool operator==(const Source&) const = default;
    };
    std::optional<Source> made_;
    OverlayPixels pixels_;
    LineCoverage innerLines_, boundaryLines_;
    HelperThread helper_;
};
