/*
 * Evaluates an element at one natural point (xi, eta) and gathers the results in one record, which
 * is then written out as tab-separated text or as LaTeX. Both writers walk the same list of
 * quantities, so they give the same entries in the same order. The remaining functions turn a
 * pixel into natural points and build the arrows and ellipse that picture the Jacobian at a point.
 */
#include "PointInspection.h"

#include "ElementMath.h"
#include "NumberText.h"

#include <cmath>
#include <cstdio>

PointInspection inspectPoint(const Element& element, double xi, double eta, int viewWidth) {
    PointInspection p;
    const ElementKind& kind = element.kind();
    p.nodes = kind.nodeCount();
    p.xi = xi;
    p.eta = eta;
    const MappedPoint at = element.map(xi, eta);
    p.x = at.x;
    p.y = at.y;
    p.N = kind.shapeFunctions(xi, eta);
    const ShapeDerivatives d = kind.shapeDerivatives(xi, eta);
    p.dNdXi = d.dXi;
    p.dNdEta = d.dEta;
    // Shape functions add up to 1 at any point and their derivatives to 0, so these sums differ
    // from that by rounding only.
    for (std::size_t k = 0; k < std::size_t(p.nodes); ++k) {
        p.sumN += p.N[k];
        p.sumdNdXi += p.dNdXi[k];
        p.sumdNdEta += p.dNdEta[k];
    }
    const Jacobian j = element.jacobian(d);
    // Row by row, with the xi derivatives of x and y in the first row and the eta derivatives in
    // the second.
    p.J = {j.dxdXi, j.dydXi, j.dxdEta, j.dydEta};
    p.detJ = j.det();
    p.detJRatio = detJRatio(p.detJ, viewWidth);
    // Without gradients the record goes back with inverse empty, and the listings then end at
    // detJ.
    const std::optional<Gradients> g = gradientsAt(element, d);
    if (!g) return p;

    PointInspection::Inverse inv;
    inv.Jinv = g->Jinv;
    inv.dNdx = g->dNdx;
    inv.dNdy = g->dNdy;
    // B straight into the rows the inspector lists.
    const int columns = 2 * p.nodes;
    // The map below only views this memory, so it must have its full size first: 3 x 8 = 24 values
    // for four nodes.
    inv.B.assign(std::size_t(3 * columns), 0.0);
    fillStrainDisplacement(*g, kind, DofOrder::NodeNumber, Eigen::Map<Eigen::Matrix<double, 3, Eigen::Dynamic, Eigen::RowMajor>>(inv.B.data(), 3, columns));
    p.inverse = std::move(inv);
    return p;
}

namespace {

std::string formatted(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value == 0 ? 0.0 : value);  // no "-0"
    return text;
}
// Seventeen significant digits are enough to read the same double back; 0.1 becomes
// 0.10000000000000001.
std::string exact(double value) { return formatted("%.17g", value); }

// One quantity: its name, its values, and how many a row has (for LaTeX).
struct Quantity {
    const char* name;
    const char* latexName;
    std::vector<double> values;
    std::size_t perRow;
};

std::vector<Quantity> quantitiesOf(const PointInspection& p) {
    // Copies the first p.nodes entries only, leaving out any the element does not use.
    auto nodeValues = [&](const NodeValues& v) { return std::vector<double>(v.begin(), v.begin() + p.nodes); };
    std::vector<Quantity> q{
        {"xi_eta", "(\\xi, \\eta)", {p.xi, p.eta}, 2},
        {"x_y", "(x, y)", {p.x, p.y}, 2},
        {"N", "N", nodeValues(p.N), std::size_t(p.nodes)},
        {"dN/dxi", "\\partial N / \\partial \\xi", nodeValues(p.dNdXi), std::size_t(p.nodes)},
        {"dN/deta", "\\partial N / \\partial \\eta", nodeValues(p.dNdEta), std::size_t(p.nodes)},
        {"J", "J", {p.J.begin(), p.J.end()}, 2},
        {"detJ", "\\det J", {p.detJ, p.detJRatio}, 2},
    };
    if (p.inverse) {
        q.push_back({"Jinv", "J^{-1}", {p.inverse->Jinv.begin(), p.inverse->Jinv.end()}, 2});
        q.push_back({"dN/dx", "\\partial N / \\partial x", nodeValues(p.inverse->dNdx), std::size_t(p.nodes)});
        q.push_back({"dN/dy", "\\partial N / \\partial y", nodeValues(p.inverse->dNdy), std::size_t(p.nodes)});
        q.push_back({"B", "B", p.inverse->B, std::size_t(2 * p.nodes)});
    }
    return q;
}

}  // namespace

std::string exactNumber(double value) { return exact(value); }

std::string inspectionText(const PointInspection& p) {
    std::string text;
    for (const Quantity& q : quantitiesOf(p)) {
        text += q.name;
        for (double v : q.values) text += "\t" + exact(v);
        text += "\n";
    }
    return text;
}

std::string inspectionLatex(const PointInspection& p, int digits) {
    std::string text;
    for (const Quantity& q : quantitiesOf(p)) {
        // det J and its ratio are two scalars, not a matrix.
        if (std::string(q.name) == "detJ") {
            text += "\\det J = " + latexNumber(p.detJ, digits) + "\n";
            text += "\\det J / \\det J_{\\mathrm{id}} = " + latexNumber(p.detJRatio, digits) + "\n";
            continue;
        }
        text += std::string(q.latexName) + " = \\begin{bmatrix}";
        for (std::size_t k = 0; k < q.values.size(); ++k) {
            // With two a row, J's four values get " & " before k = 1 and 3 and a row break before
            // k = 2.
            if (k > 0) text += k % q.perRow == 0 ? " \\\\ " : " & ";
            text += latexNumber(q.values[k], digits);
        }
        text += "\\end{bmatrix}\n";
    }
    return text;
}

std::vector<NaturalPoint> referencePointsAt(int width, int height, int px, int py) {
    const std::optional<NaturalPoint> q = referenceSquarePointAt(width, height, px, py);
    if (!q) return {};
    return {*q};
}

std::vector<NaturalPoint> elementPointsAt(const Element& element, int width, int height, int px, int py) {
    // The element's nodes are in centred coordinates, so the pixel must be converted before it is
    // inverted.
    const TPoint c = PixelToCentred(width, height, px, py);
    return element.preimagesOf(c.X, c.Y);
}

JacobianFrame jacobianFrameAt(const Element& element, double xi, double eta) {
    JacobianFrame f;
    f.origin = element.map(xi, eta);
    const Jacobian j = element.jacobian(xi, eta);
    const double s = JacobianFrame::Step;
    // The tips are the origin plus Step times a row of J: the linearised map, not the element's
    // curved one.
    f.xiArrow = {f.origin.x + s * j.dxdXi, f.origin.y + s * j.dydXi};
    f.etaArrow = {f.origin.x + s * j.dxdEta, f.origin.y + s * j.dydEta};
    for (int k = 0; k < JacobianFrame::EllipsePoints; ++k) {
        const double t = 2 * M_PI * k / JacobianFrame::EllipsePoints, c = s * std::cos(t), d = s * std::sin(t);
        // The image of a circle of radius Step under the same linearised map: t = 0 lands on the
        // tip of xiArrow. The last point stops one step short of the first, which is not repeated.
        f.ellipse[std::size_t(k)] = {f.origin.x + j.dxdXi * c + j.dxdEta * d, f.origin.y + j.dydXi * c + j.dydEta * d};
    }
    // A det J of exactly 0 does not count as flipped; the ellipse is then flattened to a segment
    // or a point.
    f.flipped = j.det() < 0;
    return f;
}
