// Meshes of several elements: the structured mesh's shared nodes, which
// element a point of the reference layout lies in, and the transform, which
// on a 1 x 1 mesh is the kind's own, pixel for pixel.

#include "Mesh.h"
#include "MeshTransform.h"
#include "support/DesignTransforms.h"
#include "ViewModel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <memory>
#include <random>
#include <set>

namespace {

// A reference view of noise, so that a sample taken from the wrong pixel shows.
void fillWithNoise(ViewModel& view) {
    std::mt19937 random(11);
    PixelVector pixels(std::size_t(view.Width()) * std::size_t(view.Height()));
    for (TColor& p : pixels) p = random() & 0xFFFFFF;
    view.setBitmap(std::make_unique<TBitmap>(PixelBuffer(view.Width(), view.Height(), std::move(pixels))));
}

const ElementKind* const Kinds[] = {&FourNodeQuad, &EightNodeQuad, &NineNodeQuad};

TEST(Mesh, AStructuredMeshSharesItsNodes) {
    const struct {
        const ElementKind* kind;
        int columns, rows;
        std::size_t nodes;
    } cases[] = {
        {&FourNodeQuad, 1, 1, 4},   {&FourNodeQuad, 3, 2, 12},  // (c + 1)(r + 1)
        {&EightNodeQuad, 1, 1, 8},  {&EightNodeQuad, 2, 2, 21},  // (2c + 1)(2r + 1) - c r
        {&NineNodeQuad, 1, 1, 9},   {&NineNodeQuad, 2, 3, 35},   // (2c + 1)(2r + 1)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind->texts.name) + " " + std::to_string(c.columns) + " x " + std::to_string(c.rows));
        const Mesh mesh = structuredMesh(*c.kind, c.columns, c.rows);
        EXPECT_EQ(mesh.nodes.size(), c.nodes);
        EXPECT_EQ(mesh.reference.size(), c.nodes);
        ASSERT_EQ(mesh.elements.size(), std::size_t(c.columns * c.rows));
        std::set<int> used;
        for (int e = 0; e < int(mesh.elements.size()); ++e) {
            ASSERT_EQ(int(mesh.elements[std::size_t(e)].nodes.size()), c.kind->nodeCount());
            used.insert(mesh.elements[std::size_t(e)].nodes.begin(), mesh.elements[std::size_t(e)].nodes.end());
            // Each element is its cell, counter-clockwise: det J a quarter of
            // the cell's area, to within the rounding of its nodes to pixels.
            const Element element = elementOnView(mesh, e, 400);
            int left = 1000, right = -1000, bottom = 1000, top = -1000;
            for (int k = 0; k < element.nodeCount(); ++k) {
                left = std::min(left, element.node(k).X), right = std::max(right, element.node(k).X);
                bottom = std::min(bottom, element.node(k).Y), top = std::max(top, element.node(k).Y);
            }
            const double quarter = (right - left) / 2.0 * (top - bottom) / 2.0;
            const ElementValidity v = element.validity();
            EXPECT_EQ(v.shape, ElementShape::Valid);
            EXPECT_NEAR(v.smallestDetJ, quarter, 0.03 * quarter);
            EXPECT_NEAR(v.largestDetJ, quarter, 0.03 * quarter);
            EXPECT_NEAR(right - left, 200.0 / c.columns, 1);
            EXPECT_NEAR(top - bottom, 200.0 / c.rows, 1);
        }
        EXPECT_EQ(used.size(), c.nodes) << "every node is in an element";
        // Neighbours share the nodes of their common edge: element 0's right side is element 1's left.
        if (c.columns > 1) {
            const MeshElement &a = mesh.elements[0], &b = mesh.elements[1];
            std::set<int> shared;
            for (int n : a.nodes)
                if (std::find(b.nodes.begin(), b.nodes.end(), n) != b.nodes.end()) shared.insert(n);
            EXPECT_EQ(shared.size(), c.kind->nodeCount() == 4 ? 2u : 3u);
        }
    }
    // In the model a cell is one unit wide and the nodes are the cells'
    // corners; at 800 pixels the view shows them twice as far out, a third of
    // 200 rounded half to even.
    const Mesh wide = structuredMesh(FourNodeQuad, 3, 1);
    EXPECT_EQ(wide.nodes[1], (MappedPoint{-0.5, -1.5}));
    EXPECT_EQ(wide.nodes[7], (MappedPoint{1.5, 1.5}));
    EXPECT_EQ(nodePixels(wide, 800)[1], (TPoint{-67, -200}));  // -100 + 200 / 3 = -33.33, times 2
    EXPECT_EQ(nodePixels(wide, 800)[3], (TPoint{200, -200}));
}

// The view shows a structured mesh's nodes where the reference square's
// cells are, scaled to its width and rounded half to even, at every size
// New Mesh makes and every density: a node on a half pixel stays there
// although the model's units divide it by a unit no double holds exactly.
TEST(Mesh, TheViewShowsAStructuredMeshOnTheSquaresCells) {
    for (const ElementKind* kind : Kinds)
        for (int columns = 1; columns <= 8; ++columns)
            for (int rows = 1; rows <= 8; ++rows) {
                const Mesh mesh = structuredMesh(*kind, columns, rows);
                for (int width : {400, 500, 600, 700, 800}) {
                    const std::vector<TPoint> pixels = nodePixels(mesh, width);
                    for (std::size_t n = 0; n < pixels.size(); ++n) {
                        const MappedPoint r = mesh.reference[n];
                        ASSERT_EQ(pixels[n], (TPoint{int(std::nearbyint(r.x * width / 400)), int(std::nearbyint(r.y * width / 400))}))
                            << kind->texts.name << " " << columns << " x " << rows << " at " << width << ", node " << n + 1;
                    }
                }
            }
}

TEST(Mesh, APointOfTheLayoutLiesInOneElement) {
    const Mesh mesh = structuredMesh(FourNodeQuad, 2, 2);
    const struct {
        double x, y;
        int element;  // -1: outside
        double xi, eta;
    } cases[] = {
        {-50, -50, 0, 0, 0}, {50, -50, 1, 0, 0}, {-50, 50, 2, 0, 0}, {75, 25, 3, 0.5, -0.5},
        {0, -50, 1, -1, 0},  // on the edge elements 0 and 1 share: the higher
        {0, 0, 3, -1, -1},   // the corner four share
        {100, 100, 3, 1, 1}, {100.5, 0, -1, 0, 0}, {0, -101, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        const std::optional<LayoutPoint> at = layoutPointAt(mesh, c.x, c.y);
        if (c.element < 0) {
            EXPECT_FALSE(at);
            continue;
        }
        ASSERT_TRUE(at);
        EXPECT_EQ(at->element, c.element);
        EXPECT_DOUBLE_EQ(at->xi, c.xi);
        EXPECT_DOUBLE_EQ(at->eta, c.eta);
    }
    // A curved layout is inverted by Newton's method: an eight-node element
    // whose bottom midside node bulges down, and a point below its chord.
    Mesh curved = structuredMesh(EightNodeQuad, 1, 1);
    curved.reference[1].y -= 20;  // node 5, the bottom side's middle
    const std::optional<LayoutPoint> below = layoutPointAt(curved, 0, -105);
    ASSERT_TRUE(below);
    EXPECT_NEAR(below->xi, 0, 1e-9);
    // Mapped back through the layout element's own shape functions, the point is where it was.
    const NodeValues N = EightNodeQuad.shapeFunctions(below->xi, below->eta);
    double y = 0;
    for (std::size_t k = 0; k < 8; ++k) y += N[std::size_t(EightNodeQuad.table[k].number - 1)] * curved.reference[std::size_t(curved.elements[0].nodes[k])].y;
    EXPECT_NEAR(y, -105, 1e-9);
}

// A 1 x 1 mesh of each kind carries the picture exactly as the kind's own
// transform does, at view sizes 400 and 800; so does the mesh of one that
// a single element is carried as (meshOfOne).
TEST(MeshTransform, OneElementIsTheKindsTransformPixelForPixel) {
    for (int side : {400, 800})
        for (const ElementKind* kind : Kinds) {
            SCOPED_TRACE(std::string(kind->texts.name) + " at " + std::to_string(side));
            Mesh mesh = structuredMesh(*kind, 1, 1);
            // A skewed element, so that the map is no identity.
            std::vector<TPoint> pixels = nodePixels(mesh, side);
            pixels[std::size_t(mesh.elements[0].nodes[2])].X += side / 20;
            pixels[std::size_t(mesh.elements[0].nodes[0])].Y -= side / 25;
            for (std::size_t n = 0; n < pixels.size(); ++n) mesh.nodes[n] = modelPointAt(mesh.frame, pixels[n], side);
            ViewModel reference(side, side), byMesh(side, side), byKind(side, side);
            fillWithNoise(reference);
            meshTransform(reference, byMesh, mesh);
            std::vector<TPoint> table;
            for (int n : mesh.elements[0].nodes) table.push_back(pixels[std::size_t(n)]);
            if (kind == &FourNodeQuad) fourNodeTransform(reference, byKind, {table[0], table[1], table[2], table[3]});
            if (kind == &EightNodeQuad) {
                Nodes8Table t;
                std::copy(table.begin(), table.end(), t.begin());
                eightNodeTransform(reference, byKind, t);
            }
            if (kind == &NineNodeQuad) {
                Nodes9Table t;
                std::copy(table.begin(), table.end(), t.begin());
                nineNodeTransform(reference, byKind, t);
            }
            ASSERT_TRUE(byMesh.bitmap() && byKind.bitmap());
            EXPECT_TRUE(byMesh.bitmap()->pixels().pixels() == byKind.bitmap()->pixels().pixels());
            // The single element on the same table, as the editor carries it.
            ViewModel bySingle(side, side);
            meshTransform(reference, bySingle, meshOfOne(*kind, table, side));
            ASSERT_TRUE(bySingle.bitmap());
            EXPECT_TRUE(bySingle.bitmap()->pixels().pixels() == byKind.bitmap()->pixels().pixels());
        }
}

// On a 3 x 3 mesh of each kind, unmoved, the picture is whole across the
// element boundaries: every pixel of the square at least 4 pixels from its
// edge is covered by a dot, and none lies outside the square.
TEST(MeshTransform, ThePictureIsWholeAcrossTheBoundaries) {
    for (const ElementKind* kind : Kinds) {
        SCOPED_TRACE(kind->texts.name);
        const Mesh mesh = structuredMesh(*kind, 3, 3);
        ViewModel reference(400, 400), element(400, 400);
        reference.setBitmap(std::make_unique<TBitmap>(PixelBuffer(400, 400, clRed)));
        meshTransform(reference, element, mesh);
        const PixelBuffer& shown = element.bitmap()->pixels();
        int holes = 0, outside = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x) {
                const bool red = shown.pixel(x, y) == clRed;
                if (x >= 104 && x <= 296 && y >= 104 && y <= 296) holes += !red;
                if (x < 96 || x > 304 || y < 96 || y > 304) outside += red;
            }
        EXPECT_EQ(holes, 0);
        EXPECT_EQ(outside, 0);
    }
}

}  // namespace

namespace {

// The global shape functions: the centre node's of a 2 x 2 four-node mesh
// is the pyramid (1 - |x| / 100)(1 - |y| / 100) over the four elements,
// every node's sum to 1 in every element, and each is the same on both
// sides of a shared edge.
TEST(MeshShapeFunctions, TheCentreNodesIsThePyramidAndTheyFitAcrossEdges) {
    const Mesh mesh = structuredMesh(FourNodeQuad, 2, 2);
    const int centre = 4;
    std::mt19937 random(5);
    std::uniform_real_distribution<double> natural(-1, 1);
    for (int e = 0; e < 4; ++e)
        for (int k = 0; k < 20; ++k) {
            const double xi = natural(random), eta = natural(random);
            // Where (xi, eta) of element e lies on the layout: its cell is 100 wide.
            const double x = (e % 2 ? 50 : -50) + 50 * xi, y = (e / 2 ? 50 : -50) + 50 * eta;
            EXPECT_NEAR(globalShapeFunction(mesh, centre, e, xi, eta), (1 - std::fabs(x) / 100) * (1 - std::fabs(y) / 100), 1e-12);
            double sum = 0;
            for (int n = 0; n < int(mesh.nodes.size()); ++n) sum += globalShapeFunction(mesh, n, e, xi, eta);
            EXPECT_NEAR(sum, 1, 1e-12);
        }
    EXPECT_EQ(globalShapeFunction(mesh, 0, 3, 0.3, 0.3), 0) << "node 0 is not in element 3";
    // Element 0's right side (xi = 1) is element 1's left side (xi = -1), for each kind.
    for (const ElementKind* kind : Kinds) {
        const Mesh m = structuredMesh(*kind, 2, 1);
        for (int n = 0; n < int(m.nodes.size()); ++n)
            for (double eta : {-0.7, 0.1, 0.9}) EXPECT_NEAR(globalShapeFunction(m, n, 0, 1, eta), globalShapeFunction(m, n, 1, -1, eta), 1e-12);
    }
}

}  // namespace

namespace {

// The element's boundary as a polygon through 16 points a side: exact for
// straight sides, within a hundredth of a pixel for these curved ones.
std::vector<MappedPoint> outlineOf(const Element& element) {
    std::vector<MappedPoint> outline;
    const std::pair<double, double> corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int side = 0; side < 4; ++side) {
        const auto [x0, y0] = corners[side];
        const auto [x1, y1] = corners[(side + 1) % 4];
        for (int k = 0; k < 16; ++k) outline.push_back(element.map(x0 + (x1 - x0) * k / 16, y0 + (y1 - y0) * k / 16));
    }
    return outline;
}

bool insidePolygon(const std::vector<MappedPoint>& polygon, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const MappedPoint &a = polygon[i], &b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// After random moves of the shared nodes, every element still valid and
// none stretched past 1.2 times its reference cell, the carried picture is
// whole across the element boundaries: every pixel inside the mesh and at
// least 4 pixels from every node is covered by a dot (for four-node dots,
// but for the single pixels they leave between them), and no dot lies
// more than a dot's size outside the mesh.
TEST(MeshTransform, ThePictureStaysWholeWhenSharedNodesMove) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> step(-7, 7);
    for (const ElementKind* kind : Kinds) {
        SCOPED_TRACE(kind->texts.name);
        const Mesh start = structuredMesh(*kind, 3, 3);
        Mesh mesh = start;
        std::vector<int> holders(mesh.nodes.size(), 0);
        for (const MeshElement& e : mesh.elements)
            for (int n : e.nodes) ++holders[std::size_t(n)];
        // A cell's half side: the reference map stretches (xi, eta) by that much.
        const double half = 200.0 / 3 / 2;
        // How far an element stretches its cell: J's larger singular value over
        // the cell's, the largest on a grid of its points.
        auto stretch = [&](const Element& element) {
            double largest = 0;
            for (double xi = -1; xi <= 1; xi += 0.25)
                for (double eta = -1; eta <= 1; eta += 0.25) {
                    const Jacobian j = element.jacobian(xi, eta);
                    const double a = j.dxdXi, b = j.dxdEta, c = j.dydXi, d = j.dydEta;
                    const double s = a * a + b * b + c * c + d * d, det = a * d - b * c;
                    largest = std::max(largest, std::sqrt((s + std::sqrt(std::max(0.0, s * s - 4 * det * det))) / 2));
                }
            return largest / half;
        };
        int moved = 0;
        for (int n = 0; n < int(mesh.nodes.size()); ++n) {
            if (holders[std::size_t(n)] < 2) continue;  // only the shared nodes
            const MappedPoint before = mesh.nodes[std::size_t(n)];
            const TPoint at = pixelOf(mesh.frame, before, 400);
            mesh.nodes[std::size_t(n)] = modelPointAt(mesh.frame, {at.X + step(random), at.Y + step(random)}, 400);
            bool fine = true;
            for (int e = 0; e < int(mesh.elements.size()); ++e) {
                const Element shown = elementOnView(mesh, e, 400);
                fine = fine && shown.validity().shape == ElementShape::Valid && stretch(shown) <= 1.2;
            }
            if (fine)
                ++moved;
            else
                mesh.nodes[std::size_t(n)] = before;
        }
        EXPECT_GE(moved, 5);
        ViewModel reference(400, 400), element(400, 400);
        reference.setBitmap(std::make_unique<TBitmap>(PixelBuffer(400, 400, clRed)));
        meshTransform(reference, element, mesh);
        const PixelBuffer& shown = element.bitmap()->pixels();
        std::vector<std::vector<MappedPoint>> outlines;
        for (int e = 0; e < int(mesh.elements.size()); ++e) outlines.push_back(outlineOf(elementOnView(mesh, e, 400)));
        auto inMesh = [&](double x, double y) {
            for (const auto& outline : outlines)
                if (insidePolygon(outline, x, y)) return true;
            return false;
        };
        // Inside by a pixel at least: the outline a four-node transform draws
        // first may show on the boundary itself, as it does on one element.
        auto wellInside = [&](double x, double y) {
            for (double dx : {-1.0, 0.0, 1.0})
                for (double dy : {-1.0, 0.0, 1.0})
                    if (!inMesh(x + dx, y + dy)) return false;
            return true;
        };
        std::vector<std::pair<int, int>> holes;
        int stray = 0;
        for (int py = 0; py < 400; ++py)
            for (int px = 0; px < 400; ++px) {
                const double x = px - 200, y = 200 - py;
                const bool red = shown.pixel(px, py) == clRed;
                if (wellInside(x, y)) {
                    bool nearNode = false;
                    for (const TPoint& n : nodePixels(mesh, 400)) nearNode = nearNode || std::hypot(n.X - x, n.Y - y) < 4;
                    if (!nearNode && !red) holes.push_back({px, py});
                } else if (!inMesh(x, y) && red) {
                    // A dot reaches 3 pixels past its centre, which lies in the mesh.
                    bool nearMesh = false;
                    for (double dx = -4; dx <= 4 && !nearMesh; dx += 1)
                        for (double dy = -4; dy <= 4 && !nearMesh; dy += 1) nearMesh = inMesh(x + dx, y + dy);
                    stray += !nearMesh;
                }
            }
        EXPECT_EQ(stray, 0);
        if (kind != &FourNodeQuad) {
            EXPECT_TRUE(holes.empty()) << holes.size() << " holes, the first at " << holes[0].first << ", " << holes[0].second;
            continue;
        }
        // The four-node element's dots are 4 x 4 ellipses without their corner
        // pixels: where the lattice, stretched, rounds to 3 pixels apart both
        // ways, the pixel between four dots stays open, on one element as on
        // a mesh. Such a hole is a single pixel, never two side by side.
        for (const auto& [hx, hy] : holes)
            for (const auto& [ox, oy] : holes)
                EXPECT_FALSE(std::abs(hx - ox) + std::abs(hy - oy) == 1) << "holes at " << hx << ", " << hy << " and " << ox << ", " << oy;
        EXPECT_LT(holes.size(), 40u);
    }
    // The same single pixels on one four-node element stretched 1.2 times,
    // as the design's own transform draws it.
    ViewModel reference(400, 400), element(400, 400);
    reference.setBitmap(std::make_unique<TBitmap>(PixelBuffer(400, 400, clRed)));
    fourNodeTransform(reference, element, {TPoint{-120, -120}, {120, -120}, {120, 120}, {-120, 120}});
    int open = 0;
    for (int py = 90; py < 310; ++py)
        for (int px = 90; px < 310; ++px) open += element.bitmap()->pixels().pixel(px, py) != clRed;
    EXPECT_GT(open, 0) << "the design's dots cover a stretched element whole";
}

}  // namespace

namespace {

// Under the pointer: the element that covers the point and its local
// (xi, eta); on a shared edge both elements, the higher number first.
TEST(Mesh, ThePointsUnderThePointer) {
    const Mesh mesh = structuredMesh(FourNodeQuad, 2, 1);  // x = -100 .. 0 and 0 .. 100, y = -100 .. 100
    const std::vector<MeshPoint> inFirst = meshPointsAt(mesh, 400, -25, 50);
    ASSERT_EQ(inFirst.size(), 1u);
    EXPECT_EQ(inFirst[0].element, 0);
    EXPECT_NEAR(inFirst[0].at.xi, 0.5, 1e-12);
    EXPECT_NEAR(inFirst[0].at.eta, 0.5, 1e-12);
    const std::vector<MeshPoint> onEdge = meshPointsAt(mesh, 400, 0, 0);
    ASSERT_EQ(onEdge.size(), 2u);
    EXPECT_EQ(onEdge[0].element, 1);
    EXPECT_NEAR(onEdge[0].at.xi, -1, 1e-9);
    EXPECT_EQ(onEdge[1].element, 0);
    EXPECT_NEAR(onEdge[1].at.xi, 1, 1e-9);
    EXPECT_TRUE(meshPointsAt(mesh, 400, 150, 0).empty());
}

}  // namespace
