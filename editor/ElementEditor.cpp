#include "ElementEditor.h"

#include "element_geometry.h"
#include "PictureLoader.h"
#include "NodePlacement.h"
#include "Transforms.h"

#include <algorithm>

void ElementEditor::Button1Click() {
    fourNodeTransform(Image1, Image2, Nodes4);
    show(ShownElement::FourNode, false);
}

void ElementEditor::Button3Click() {
    eightNodeTransform(Image1, Image2, Nodes8);
    show(ShownElement::EightNode, false);
}

void ElementEditor::Button4Click() {
    ClearView(Image2);
    PlacementMode = PlacingEightNodes;
    LastNode8 = -1;
    LastNode4 = -1;
    Nodes8 = {};
    show(ShownElement::EightNode, true);
}

void ElementEditor::Button5Click() {
    ClearView(Image2);
    PlacementMode = PlacingFourNodes;
    LastNode4 = -1;
    LastNode8 = -1;
    Nodes4 = {};
    show(ShownElement::FourNode, true);
}

void ElementEditor::Image2MouseDown(int x, int y) {
    ClearView(Image2);
    // Once the element in placement has all its nodes, a press only redraws.
    TPoint node = PixelToCentred(Image2.Width(), Image2.Height(), x, y);
    if (PlacementMode == PlacingEightNodes && LastNode8 < int(Nodes8.size()) - 1) Nodes8[std::size_t(++LastNode8)] = node;
    if (PlacementMode == PlacingFourNodes && LastNode4 < int(Nodes4.size()) - 1) Nodes4[std::size_t(++LastNode4)] = node;
    drawNodes();
}

namespace {

// Markers on every entry, placed or not, then the open line through them,
// all in the black pen and white brush that clearing the view left.
template <std::size_t N>
void drawTable(ViewModel& view, const std::array<TPoint, N>& nodes) {
    TCanvas& canvas = view.surface();
    std::array<TPoint, N> pixels;
    for (std::size_t k = 0; k < N; ++k) pixels[k] = CentredToPixel(view.Width(), view.Height(), nodes[k].X, nodes[k].Y);
    for (const TPoint& p : pixels) canvas.Rectangle(p.X - 2, p.Y - 2, p.X + 2, p.Y + 2);
    canvas.MoveTo(pixels[0].X, pixels[0].Y);
    for (std::size_t k = 1; k < N; ++k) canvas.LineTo(pixels[k].X, pixels[k].Y);
}

}  // namespace

void ElementEditor::drawNodes() {
    if (LastNode8 != -1) drawTable(Image2, Nodes8);
    if (LastNode4 != -1) drawTable(Image2, Nodes4);
}

namespace {

// The element in placement, once every one of its nodes is stored: the one
// whose nodes a press may grab.
ShownElement completeElementInPlacement() {
    if (PlacementMode == PlacingFourNodes && LastNode4 == int(Nodes4.size()) - 1) return ShownElement::FourNode;
    if (PlacementMode == PlacingEightNodes && LastNode8 == int(Nodes8.size()) - 1) return ShownElement::EightNode;
    return ShownElement::None;
}

TPoint& nodeOf(const GrabbedNode& node) {
    return node.element == ShownElement::FourNode ? Nodes4[std::size_t(node.index)] : Nodes8[std::size_t(node.index)];
}

}  // namespace

bool ElementEditor::grabNodeNear(int x, int y) {
    grabbed_.reset();
    const ShownElement element = completeElementInPlacement();
    if (element == ShownElement::None) return false;
    const int count = element == ShownElement::FourNode ? int(Nodes4.size()) : int(Nodes8.size());
    long long nearest = (long long)DragReach * DragReach + 1;
    for (int k = 0; k < count; ++k) {
        const TPoint& node = nodeOf({element, k});
        const TPoint p = CentredToPixel(Image2.Width(), Image2.Height(), node.X, node.Y);
        const long long dx = (long long)p.X - x, dy = (long long)p.Y - y;
        if (dx * dx + dy * dy < nearest) {  // strictly nearer: a tie stays with the lower entry
            nearest = dx * dx + dy * dy;
            grabbed_ = GrabbedNode{element, k};
        }
    }
    return grabbed_.has_value();
}

bool ElementEditor::dragNodeTo(int x, int y, bool liveTransform) {
    if (!grabbed_) return true;
    x = std::clamp(x, 0, Image2.Width() - 1);
    y = std::clamp(y, 0, Image2.Height() - 1);
    nodeOf(*grabbed_) = PixelToCentred(Image2.Width(), Image2.Height(), x, y);
    if (liveTransform && Image1.hasSurface()) {
        if (grabbed_->element == ShownElement::FourNode) Button1Click();
        else Button3Click();
        return true;
    }
    ClearView(Image2);
    drawNodes();
    // The element view now shows the dragged element's nodes, whatever a
    // transform painted before.
    show(grabbed_->element, true);
    return !liveTransform;
}

void ElementEditor::pastePicture(DecodedImage picture) {
    checkPictureSize("Pasted picture", picture.width, picture.height);
    if (!picture.alpha.empty()) {
        // Over white, rounded to nearest: what the picture looks like on a white page.
        auto overWhite = [](TColor c, unsigned a, int shift) {
            const unsigned channel = (c >> shift) & 0xFFu;
            return ((channel * a + 255u * (255u - a) + 127u) / 255u) << shift;
        };
        for (std::size_t k = 0; k < picture.pixels.size(); ++k) {
            const unsigned a = picture.alpha[k];
            const TColor c = picture.pixels[k];
            picture.pixels[k] = overWhite(c, a, 0) | overWhite(c, a, 8) | overWhite(c, a, 16);
        }
    }
    Image1.setBitmap(std::make_unique<TBitmap>(PixelBuffer(picture.width, picture.height, std::move(picture.pixels))));
}

void ElementEditor::Button6Click() {
    ClearView(Image1);
    TCanvas& canvas = Image1.surface();
    for (int i = 1; i <= GridCells; ++i) {
        for (int j = 1; j <= GridCells; ++j) {
            int k = (i - 1) * 11 + j;
            canvas.Pen.Color = k % 2 == 0 ? clRed : clBlue;
            canvas.Brush.Color = canvas.Pen.Color;
            // Cell centres in centred coordinates: -90 .. 90 in steps of 20.
            double u = referenceSquarePart(i, GridCells);
            double v = referenceSquarePart(j, GridCells);
            TPoint p = CentredToPixel(Image1.Width(), Image1.Height(), u, v);
            canvas.Rectangle(p.X - 10, p.Y - 10, p.X + 10, p.Y + 10);
        }
    }
}

void ElementEditor::loadPicture(const std::string& path) {
    LoadedPicture picture = LoadFromFile(path);
    DecodedImage& image = picture.image;
    if (picture.kind == PictureKind::Bitmap)
        Image1.setBitmap(std::make_unique<TBitmap>(PixelBuffer(image.width, image.height, std::move(image.pixels))));
    else
        Image1.setNonBitmapPicture(std::move(image));
}
