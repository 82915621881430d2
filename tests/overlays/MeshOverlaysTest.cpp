// The aids over a mesh: the global numbers of its nodes and its elements
// where they belong, the global shape function over the elements that hold
// its node, Mesh Quality against a closed form, the Jacobian on one scale,
// and the continuous picture through the reference layout, every pixel of
// it checked against an inverse map worked out here.

#include "ContinuousPicture.h"
#include "Mesh.h"
#include "MeshOverlays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

std::uint32_t at(const OverlayPixels& o, int px, int py) {
    if (px < o.left || py < o.top || px >= o.left + o.width || py >= o.top + o.height) return 0;
    return o.pixels[std::size_t(py - o.top) * std::size_t(o.width) + std::size_t(px - o.left)];
}

// On the 400-pixel view a 2 x 2 mesh's nodes are 100 px apart, numbered
// row by row from the lower left: node 1 at centred (-100, -100), view (100, 300).
TEST(MeshOverlays, NodeAndElementNumbersSitAtTheirNodesAndMiddles) {
    const Mesh mesh = structuredMesh(FourNodeQuad, 2, 2);
    const std::vector<Element> elements = meshElementsShown(mesh, 400);
    const std::vector<NodeLabel> nodes = meshNodeLabels(mesh, elements, 400, 400);
    ASSERT_EQ(nodes.size(), 9u);
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ(nodes[std::size_t(n)].number, n + 1);
        EXPECT_DOUBLE_EQ(nodes[std::size_t(n)].at.x, 100 + 100 * (n % 3));
        EXPECT_DOUBLE_EQ(nodes[std::size_t(n)].at.y, 300 - 100 * (n / 3));
    }
    // Corner node 1's label goes down and to the left, away from its one element; node 2's straight down.
    EXPECT_NEAR(nodes[0].outward.x, -std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(nodes[0].outward.y, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(nodes[1].outward.x, 0, 1e-12);
    EXPECT_NEAR(nodes[1].outward.y, 1, 1e-12);
    const std::vector<NodeLabel> middles = meshElementLabels(elements, 400, 400);
    ASSERT_EQ(middles.size(), 4u);
    const std::pair<double, double> centres[] = {{150, 250}, {250, 250}, {150, 150}, {250, 150}};
    for (std::size_t e = 0; e < 4; ++e) {
        EXPECT_EQ(middles[e].number, int(e) + 1);
        EXPECT_DOUBLE_EQ(middles[e].at.x, centres[e].first);
        EXPECT_DOUBLE_EQ(middles[e].at.y, centres[e].second);
    }
}

// The centre node's function covers the four elements round it, a corner's one.
TEST(MeshOverlays, TheGlobalShapeFunctionIsPlottedOverTheElementsThatHoldItsNode) {
    const Mesh mesh = structuredMesh(NineNodeQuad, 2, 2);
    const std::vector<Element> elements = meshElementsShown(mesh, 400);
    std::vector<OverlayPixels> fields;
    const int centre = 13;  // of 25, row by row
    plotGlobalShapeFunction(mesh, elements, centre, 400, 400, 1, fields);
    ASSERT_EQ(fields.size(), 4u);
    // Together they span the square -100 .. 100, view 100 .. 300.
    int left = 400, right = 0;
    for (const OverlayPixels& f : fields) left = std::min(left, f.left), right = std::max(right, f.left + f.width);
    EXPECT_NEAR(left, 100, 2);
    EXPECT_NEAR(right, 300, 2);
    plotGlobalShapeFunction(mesh, elements, 1, 400, 400, 1, fields);
    EXPECT_EQ(fields.size(), 1u);
}

// A parallelogram of sides (100, 0) and (50, 100) has scaled jacobian
// sin(angle) = 100 / sqrt(50^2 + 100^2); the square beside it 1, and is
// the best, so the parallelogram is the worst and is outlined.
TEST(MeshOverlays, MeshQualityColoursEachElementByItsMeasureAndNamesTheWorst) {
    Mesh square;
    square.nodes = {{-150, -50}, {-50, -50}, {0, 50}, {-100, 50}, {50, -50}, {50, 50}, {-50, 50}};
    square.reference.resize(7);
    square.elements = {{&FourNodeQuad, {0, 1, 2, 3}}, {&FourNodeQuad, {1, 4, 5, 6}}};
    const std::vector<Element> elements = meshElementsShown(square, 400);
    const MeshQualityFill fill = meshQualityFill(elements, 0, 400, 400);  // scaled_jacobian
    ASSERT_EQ(fill.values.size(), 2u);
    EXPECT_NEAR(fill.values[0], 100 / std::sqrt(50.0 * 50 + 100 * 100), 1e-12);
    EXPECT_NEAR(fill.values[1], 1, 1e-12);
    EXPECT_EQ(fill.worst, 0);
    EXPECT_NE(fill.colours[0], fill.colours[1]);
    EXPECT_EQ(fill.scale.caption, "scaled_jacobian");
    EXPECT_NEAR(fill.scale.from, fill.values[0], 1e-12);
    EXPECT_NEAR(fill.scale.to, 1, 1e-12);
    // A measure better small: skew is 0 on the square, so the parallelogram is the worst again.
    const MeshQualityFill skew = meshQualityFill(elements, 3, 400, 400);
    EXPECT_EQ(std::string(meshMeasures()[3].name), "skew");
    EXPECT_EQ(skew.worst, 0);
    EXPECT_NEAR(skew.values[1], 0, 1e-12);
}

// One scale over the mesh: the element of the largest det J is shaded as
// it is alone, a smaller one otherwise than alone, where its own largest
// det J would have been the scale's top.
TEST(MeshOverlays, TheJacobianShadesEveryElementOnOneScale) {
    const std::vector<Element> elements{Element(FourNodeQuad, std::vector<TPoint>{{-150, -50}, {-50, -50}, {-50, 50}, {-150, 50}}),
                                        Element(FourNodeQuad, std::vector<TPoint>{{0, -25}, {50, -25}, {50, 25}, {0, 25}})};
    EXPECT_DOUBLE_EQ(jacobianShadingTop(elements, 400), 50.0 * 50);
    OverlayPixels both, large, small;
    MeshLinePixels noLines;
    meshAidPixels(elements, 400, 400, 2, true, false, both, noLines);
    shadeJacobian(PlacedElement{elements[0], 4}, 400, 400, large);
    shadeJacobian(PlacedElement{elements[1], 4}, 400, 400, small);
    EXPECT_EQ(at(both, 100, 200), at(large, 100, 200));
    EXPECT_NE(at(both, 225, 200), 0u);
    EXPECT_NE(at(both, 225, 200), at(small, 225, 200)) << "not at the top of the scale, as it is alone";
}

// The reference: 20-pixel cells of two colours, as the checkerboard's.
PixelBuffer cells(int side) {
    PixelVector pixels(std::size_t(side) * std::size_t(side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) pixels[std::size_t(y * side + x)] = ((x / 20 + y / 20) % 2) ? 0x0000FF : 0xFF0000;
    return PixelBuffer(side, side, std::move(pixels));
}

// The bilinear map of a four-node element inverted by Newton's method,
// written here: (xi, eta) of the centred point p, if inside.
std::optional<std::pair<double, double>> inverse(const std::array<MappedPoint, 4>& c, double x, double y) {
    double xi = 0, eta = 0;
    for (int step = 0; step < 50; ++step) {
        const double n[4] = {(1 - xi) * (1 - eta) / 4, (1 + xi) * (1 - eta) / 4, (1 + xi) * (1 + eta) / 4, (1 - xi) * (1 + eta) / 4};
        const double dxi[4] = {-(1 - eta) / 4, (1 - eta) / 4, (1 + eta) / 4, -(1 + eta) / 4};
        const double deta[4] = {-(1 - xi) / 4, -(1 + xi) / 4, (1 + xi) / 4, (1 - xi) / 4};
        double mx = 0, my = 0, a = 0, b = 0, cc = 0, d = 0;
        for (int k = 0; k < 4; ++k) {
            mx += n[k] * c[std::size_t(k)].x, my += n[k] * c[std::size_t(k)].y;
            a += dxi[k] * c[std::size_t(k)].x, b += deta[k] * c[std::size_t(k)].x, cc += dxi[k] * c[std::size_t(k)].y, d += deta[k] * c[std::size_t(k)].y;
        }
        const double rx = mx - x, ry = my - y, det = a * d - b * cc;
        if (std::fabs(rx) + std::fabs(ry) < 1e-9) return std::fabs(xi) <= 1 && std::fabs(eta) <= 1 ? std::optional(std::pair{xi, eta}) : std::nullopt;
        xi -= (d * rx - b * ry) / det;
        eta -= (a * ry - cc * rx) / det;
    }
    return std::nullopt;  // no convergence: not a point of the element
}

// After the centre node of a 2 x 2 four-node mesh moves, each pixel inside
// the mesh has the colour of its preimage on the layout's cell, wherever
// that preimage is clear of the reference cells' borders.
TEST(MeshOverlays, TheContinuousPictureGivesEveryPixelOfTheMeshItsPreimagesColour) {
    Mesh mesh = structuredMesh(FourNodeQuad, 2, 2);
    mesh.nodes[4] = modelPointAt(mesh.frame, {23, -17}, 400);
    const std::vector<Element> elements = meshElementsShown(mesh, 400);
    std::vector<LayoutMap> layouts;
    for (int e = 0; e < 4; ++e) layouts.push_back([&mesh, e](double xi, double eta) { return referenceMap(mesh, e, xi, eta); });
    const PixelBuffer reference = cells(400);
    OverlayPixels picture;
    paintContinuousMeshPicture(elements, layouts, reference, 400, 400, picture);
    int checked = 0, wrong = 0;
    for (int py = 95; py <= 305; ++py)
        for (int px = 95; px <= 305; ++px) {
            const double x = px - 200, y = 200 - py;
            for (int e = 0; e < 4; ++e) {
                std::array<MappedPoint, 4> corners, layout;
                for (int k = 0; k < 4; ++k) {
                    const int n = mesh.elements[std::size_t(e)].nodes[std::size_t(k)];
                    corners[std::size_t(k)] = {double(nodePixels(mesh, 400)[std::size_t(n)].X), double(nodePixels(mesh, 400)[std::size_t(n)].Y)};
                    layout[std::size_t(k)] = mesh.reference[std::size_t(n)];
                }
                const auto q = inverse(corners, x, y);
                if (!q) continue;
                // The layout's cell is the square [left, left + 100] x [bottom, bottom + 100].
                const double u = 200 + layout[0].x + 50 * (1 + q->first), v = 200 - (layout[0].y + 50 * (1 + q->second));
                const double du = std::fabs(u / 20 - std::round(u / 20)) * 20, dv = std::fabs(v / 20 - std::round(v / 20)) * 20;
                if (du < 1.5 || dv < 1.5) break;
                // 0x0000FF is red as the views hold colours, red in the low byte.
                const std::uint32_t want = ((int(u) / 20 + int(v) / 20) % 2) ? 0xFFFF0000u : 0xFF0000FFu;
                ++checked;
                if (at(picture, px, py) != want) ++wrong;
                break;
            }
        }
    EXPECT_GT(checked, 25000);
    EXPECT_EQ(wrong, 0);
}

}  // namespace
