#include "Element.h"

#include "UserText.h"

#include <algorithm>
#include <cmath>
#include <limits>

Element::Element(const ElementKind& kind, std::span<const TPoint> nodes) : kind_(&kind) {
    for (int k = 0; k < kind.nodeCount(); ++k) {
        nodes_[std::size_t(k)] = nodes[std::size_t(k)];
        const std::size_t number = std::size_t(kind.table[std::size_t(k)].number - 1);
        x_[number] = double(nodes[std::size_t(k)].X);
        y_[number] = double(nodes[std::size_t(k)].Y);
    }
}

Element::Element(const ElementKind& kind, std::span<const MappedPoint> nodes) : kind_(&kind) {
    for (int k = 0; k < kind.nodeCount(); ++k) {
        const MappedPoint p = nodes[std::size_t(k)];
        // Clamped first: a model may be far larger than any pixel grid.
        auto nearest = [](double v) { return std::int32_t(std::round(std::clamp(v, -2e9, 2e9))); };
        nodes_[std::size_t(k)] = {nearest(p.x), nearest(p.y)};
        const std::size_t number = std::size_t(kind.table[std::size_t(k)].number - 1);
        x_[number] = p.x;
        y_[number] = p.y;
    }
}

// Added from left to right in node order, as MapToElement adds them, so
// that every mapped point is the same double the transforms paint.
MappedPoint Element::map(double xi, double eta) const {
    const NodeValues N = kind_->shapeFunctions(xi, eta);
    MappedPoint p;
    for (std::size_t k = 0; k < std::size_t(nodeCount()); ++k) {
        p.x = p.x + N[k] * x_[k];
        p.y = p.y + N[k] * y_[k];
    }
    return p;
}

Jacobian Element::jacobian(double xi, double eta) const { return jacobian(kind_->shapeDerivatives(xi, eta)); }

Jacobian Element::jacobian(const ShapeDerivatives& d) const {
    Jacobian j;
    for (std::size_t k = 0; k < std::size_t(nodeCount()); ++k) {
        j.dxdXi += d.dXi[k] * x_[k];
        j.dxdEta += d.dEta[k] * x_[k];
        j.dydXi += d.dXi[k] * y_[k];
        j.dydEta += d.dEta[k] * y_[k];
    }
    return j;
}

double Element::extent() const {
    double extent = 1;
    for (int k = 0; k < nodeCount(); ++k) extent = std::max({extent, std::fabs(x_[std::size_t(k)]), std::fabs(y_[std::size_t(k)])});
    return extent;
}

// Newton's method from sixteen starting points spread over the square, the
// solutions that meet kept once. A preimage that no start reaches would be
// missed; the tests' random valid elements and folded ones find every one.
std::vector<NaturalPoint> Element::preimagesOf(double x, double y) const {
    constexpr double Seeds[] = {-0.75, -0.25, 0.25, 0.75};
    constexpr int MaxSteps = 50;
    const double tolerance = 1e-13 * extent();
    std::vector<NaturalPoint> found;
    for (double xiSeed : Seeds) {
        for (double etaSeed : Seeds) {
            double xi = xiSeed, eta = etaSeed;
            bool converged = false;
            for (int step = 0; step < MaxSteps; ++step) {
                const MappedPoint p = map(xi, eta);
                const double rx = p.x - x, ry = p.y - y;
                if (std::fabs(rx) + std::fabs(ry) <= tolerance) {
                    converged = true;
                    break;
                }
                const Jacobian j = jacobian(xi, eta);
                const double det = j.det();
                if (!(std::fabs(det) > 0)) break;
                xi -= (j.dydEta * rx - j.dxdEta * ry) / det;
                eta -= (j.dxdXi * ry - j.dydXi * rx) / det;
                if (!(std::fabs(xi) < 4 && std::fabs(eta) < 4)) break;  // heading away from the square
            }
            constexpr double Edge = 1 + 1e-9;
            if (!converged || std::fabs(xi) > Edge || std::fabs(eta) > Edge) continue;
            const NaturalPoint q{xi, eta};
            const bool known = std::any_of(found.begin(), found.end(), [&](const NaturalPoint& f) {
                return std::fabs(f.xi - q.xi) < 1e-7 && std::fabs(f.eta - q.eta) < 1e-7;
            });
            if (!known) found.push_back(q);
        }
    }
    return found;
}

namespace {

// The sign of det J over the square decides the shape. `positive` and
// `negative` say whether det J was seen to take values of either sign;
// `touchesZero` whether it may come within rounding of zero somewhere.
ElementValidity classify(bool positive, bool negative, bool touchesZero, double smallest, double largest) {
    ElementValidity v;
    v.smallestDetJ = smallest;
    v.largestDetJ = largest;
    if (positive && negative) v.shape = ElementShape::Folded;
    else if (touchesZero) v.shape = ElementShape::Degenerate;
    else v.shape = positive ? ElementShape::Valid : ElementShape::Mirrored;
    return v;
}

// A det J of degree at most three in xi and in eta separately is fixed
// exactly by its values at four points a side, and its Bernstein coefficients over a square bound it there: the
// smallest is at most its minimum, the largest at least its maximum, and
// the corner ones are its values at the corners. Halving the squares where
// the bounds straddle zero either finds values of both signs or shows one
// sign, down to squares 1/2^12 wide; a sign still open there is a zero that
// det J touches without crossing, within rounding.
using Bicubic = std::array<std::array<double, 4>, 4>;  // Bernstein coefficients [xi][eta]

// From values at u = 0, 1/3, 2/3, 1 to the Bernstein coefficients of the cubic.
std::array<double, 4> bernsteinFromValues(const std::array<double, 4>& v) {
    const double p = 27 * v[1] - 8 * v[0] - v[3], q = 27 * v[2] - v[0] - 8 * v[3];
    return {v[0], (2 * p - q) / 18, (2 * q - p) / 18, v[3]};
}

// De Casteljau's halving of a cubic's Bernstein coefficients.
std::pair<std::array<double, 4>, std::array<double, 4>> halve(const std::array<double, 4>& b) {
    const double b01 = (b[0] + b[1]) / 2, b12 = (b[1] + b[2]) / 2, b23 = (b[2] + b[3]) / 2;
    const double b012 = (b01 + b12) / 2, b123 = (b12 + b23) / 2, mid = (b012 + b123) / 2;
    return {{b[0], b01, b012, mid}, {mid, b123, b23, b[3]}};
}

struct SignSearch {
    bool positive = false, negative = false, touchesZero = false;
    double smallest = std::numeric_limits<double>::infinity(), largest = -std::numeric_limits<double>::infinity();
    double zero = 0;

    void search(const Bicubic& c, int depth) {
        double low = c[0][0], high = c[0][0];
        for (const auto& row : c)
            for (double v : row) low = std::min(low, v), high = std::max(high, v);
        for (double corner : {c[0][0], c[0][3], c[3][0], c[3][3]}) {
            smallest = std::min(smallest, corner);
            largest = std::max(largest, corner);
            positive = positive || corner > zero;
            negative = negative || corner < -zero;
            touchesZero = touchesZero || std::fabs(corner) <= zero;
        }
        if (positive && negative) return;  // both signs found: folded
        if (low > zero || high < -zero) return;  // one sign throughout this square
        if (depth == 12 || (low >= -zero && high <= zero)) {
            touchesZero = true;  // no sign change found, but no sign shown either
            return;
        }
        // Halve in xi, then each half in eta.
        Bicubic left{}, right{};
        for (int j = 0; j < 4; ++j) {
            auto [a, b] = halve({c[0][j], c[1][j], c[2][j], c[3][j]});
            for (int i = 0; i < 4; ++i) left[i][j] = a[i], right[i][j] = b[i];
        }
        for (const Bicubic* half : {&left, &right}) {
            Bicubic low{}, high{};
            for (int i = 0; i < 4; ++i) {
                auto [a, b] = halve((*half)[i]);
                low[i] = a;
                high[i] = b;
            }
            search(low, depth + 1);
            search(high, depth + 1);
        }
    }
};

}  // namespace

ElementValidity Element::validity() const {
    const double scale = extent() * extent();
    // A linear det J has its smallest and largest values at the corners.
    if (kind_->detJDegree == 1) {
        const double zero = 1e-12 * scale;
        double smallest = std::numeric_limits<double>::infinity(), largest = -smallest;
        bool touchesZero = false;
        for (auto [xi, eta] : {std::pair{-1.0, -1.0}, {1.0, -1.0}, {1.0, 1.0}, {-1.0, 1.0}}) {
            const double det = jacobian(xi, eta).det();
            smallest = std::min(smallest, det);
            largest = std::max(largest, det);
            touchesZero = touchesZero || std::fabs(det) <= zero;
        }
        return classify(largest > zero, smallest < -zero, touchesZero, smallest, largest);
    }
    constexpr double At[4] = {-1, -1.0 / 3, 1.0 / 3, 1};
    Bicubic values{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) values[i][j] = jacobian(At[i], At[j]).det();
    Bicubic c{};
    for (int i = 0; i < 4; ++i) c[i] = bernsteinFromValues(values[i]);  // in eta
    for (int j = 0; j < 4; ++j) {
        auto b = bernsteinFromValues({c[0][j], c[1][j], c[2][j], c[3][j]});  // then in xi
        for (int i = 0; i < 4; ++i) c[i][j] = b[i];
    }
    SignSearch s;
    s.zero = 1e-12 * scale;
    s.search(c, 0);
    // The extremes shown are the corners' and a 21 x 21 sampling's; the
    // shape was decided by the bounds above.
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 20; ++j) {
            const double det = jacobian(-1 + i / 10.0, -1 + j / 10.0).det();
            s.smallest = std::min(s.smallest, det);
            s.largest = std::max(s.largest, det);
        }
    return classify(s.positive, s.negative, s.touchesZero, s.smallest, s.largest);
}

double detJRatio(double detJ, int viewWidth) {
    const double halfSide = ReferenceSquareSide / 2.0 * viewWidth / 400.0;
    return detJ / (halfSide * halfSide);
}

std::optional<NaturalPoint> referenceSquarePointAt(int width, int height, int px, int py) {
    const TPoint c = PixelToCentred(width, height, px, py);
    const double half = ReferenceSquareSide / 2.0;
    if (std::abs(c.X) > half || std::abs(c.Y) > half) return std::nullopt;
    return NaturalPoint{c.X / half, c.Y / half};
}
