/*
 * Turns the numbers worked out for a point, an element or a mesh into labelled rows of text.
 * Values go through numberText, and first through shownSum where rounding could leave a tiny
 * remainder in place of 0; sentences go through userText and fillIn. Nothing is kept between
 * calls, so a page follows from its arguments alone. Where a matrix does not exist its optional is
 * empty, and the page carries a sentence in place of the matrix's rows.
 */
#include "InspectorPages.h"

#include "NumberText.h"
#include "UserText.h"

#include <array>
#include <span>

namespace {

std::vector<std::string> texts(std::span<const double> values) {
    std::vector<std::string> out;
    for (double v : values) out.push_back(numberText(v));
    return out;
}

// A row of node values and their sum, which reads 0 when it is zero up to rounding.
std::vector<std::string> withSum(const NodeValues& v, int n, double sum) {
    // The first n values are those of the element's nodes; the rest of v stays out of both the row
    // and the test of the sum against its terms.
    const std::span<const double> terms(v.data(), std::size_t(n));
    std::vector<std::string> out = texts(terms);
    out.push_back(numberText(shownSum(sum, terms)));
    return out;
}

// Entries of a matrix or a spectrum that are zero up to rounding against
// its largest read 0: K's couplings that cancel, its zero-energy modes.
std::vector<std::string> againstLargest(std::span<const double> values, std::span<const double> all) {
    std::vector<std::string> out;
    for (double v : values) out.push_back(numberText(shownSum(v, all)));
    return out;
}

// det J, 0 when it is zero up to rounding against the products it is the difference of.
double shownDet(const PointInspection& p) {
    // J is stored row by row, so det J is J[0] J[3] - J[1] J[2]. With two products of 6, a
    // remainder near 1e-15 is measured against 6 and reads 0; by itself it would have nothing to
    // be small against.
    const std::array<double, 2> products{p.J[0] * p.J[3], p.J[1] * p.J[2]};
    return shownSum(p.detJ, products);
}

std::vector<std::string> dofNames(int nodes) {
    std::vector<std::string> dofs;
    // This is the order of B's columns and of K's rows and columns, a node's two displacements
    // side by side: two nodes give u1, v1, u2, v2.
    for (int k = 1; k <= nodes; ++k) dofs.insert(dofs.end(), {"u" + std::to_string(k), "v" + std::to_string(k)});
    return dofs;
}

}  // namespace

PointPage pointPage(const PointInspection& p) {
    PointPage page;
    // Each value that is zero up to rounding reads 0: a natural coordinate
    // against the square's unit, x and y against J's entries, which are of
    // the element's size, det J against its two products, and every other
    // matrix against its largest entry.
    const double unit = 1;
    const std::span<const double> J(p.J);
    page.point = {{"\u03BE", "\u03B7", "x", "y"},
                  {{userText("Inspector", "at"),
                    {numberText(shownSum(p.xi, {&unit, 1})), numberText(shownSum(p.eta, {&unit, 1})), numberText(shownSum(p.x, J)),
                     numberText(shownSum(p.y, J))}}}};

    for (int k = 1; k <= p.nodes; ++k) page.shape.columns.push_back(fillIn(userText("Inspector", "node %1"), {std::to_string(k)}));
    page.shape.columns.push_back(userText("Inspector", "sum"));
    page.shape.rows = {
        {"N", withSum(p.N, p.nodes, p.sumN)},
        {"\u2202N/\u2202\u03BE", withSum(p.dNdXi, p.nodes, p.sumdNdXi)},
        {"\u2202N/\u2202\u03B7", withSum(p.dNdEta, p.nodes, p.sumdNdEta)},
    };
    if (p.inverse) {
        // The sums of the x and y derivatives are added up here, over the same nodes that withSum
        // lists.
        double sx = 0, sy = 0;
        for (int k = 0; k < p.nodes; ++k) sx += p.inverse->dNdx[std::size_t(k)], sy += p.inverse->dNdy[std::size_t(k)];
        page.shape.rows.push_back({"\u2202N/\u2202x", withSum(p.inverse->dNdx, p.nodes, sx)});
        page.shape.rows.push_back({"\u2202N/\u2202y", withSum(p.inverse->dNdy, p.nodes, sy)});
    }

    page.jacobian.columns = {"1", "2"};
    // The ratio follows the determinant as shown: where shownDet gives 0 the ratio reads 0 too, so
    // the row cannot pair a zero det J with a ratio left over from rounding.
    page.jacobian.rows = {
        {userText("Inspector", "J, row \u03BE"), againstLargest(J.subspan(0, 2), J)},
        {userText("Inspector", "J, row \u03B7"), againstLargest(J.subspan(2, 2), J)},
        {userText("Inspector", "det J (px\u00B2, ratio)"), {numberText(shownDet(p)), numberText(shownDet(p) == 0 ? 0 : p.detJRatio)}},
    };
    if (p.inverse) {
        const std::span<const double> Jinv(p.inverse->Jinv);
        page.jacobian.rows.push_back({userText("Inspector", "J\u207B\u00B9, row 1"), againstLargest(Jinv.subspan(0, 2), Jinv)});
        page.jacobian.rows.push_back({userText("Inspector", "J\u207B\u00B9, row 2"), againstLargest(Jinv.subspan(2, 2), Jinv)});
    }

    // The strain table then has the reason as its one column header and no rows. The other three
    // tables are filled by now, so they still show the point.
    if (!p.inverse) {
        page.strain.columns = {userText("Inspector", "det J = 0: J has no inverse here")};
        return page;
    }
    page.strain.columns = dofNames(p.nodes);
    const std::span<const double> B(p.inverse->B);
    // B holds its three rows one after another, 2 entries a node: with 4 nodes they start at 0, 8
    // and 16. The third row takes what is left, so B must end with it. Entries are compared with
    // the largest of the whole of B, not of their own row.
    const auto columns = std::size_t(2 * p.nodes);
    page.strain.rows = {{"\u03B5x", againstLargest(B.subspan(0, columns), B)},
                        {"\u03B5y", againstLargest(B.subspan(columns, columns), B)},
                        {"\u03B3xy", againstLargest(B.subspan(2 * columns), B)}};
    return page;
}

std::string preimageName(const PointInspection& p, std::size_t k, std::size_t count) {
    const double unit = 1;
    return fillIn(userText("Inspector", "Preimage %1 of %2: (\u03BE, \u03B7) = (%3, %4)"),
                  {std::to_string(k + 1), std::to_string(count), numberText(shownSum(p.xi, {&unit, 1})), numberText(shownSum(p.eta, {&unit, 1}))});
}

std::vector<QualityRow> qualityRows(const ElementQuality& quality) {
    std::vector<QualityRow> rows;
    // A measure without a value shows "undefined" in place of its number, but its row keeps the
    // limits and the verdict that ok() gives.
    for (const QualityMeasure& m : qualityLines(quality))
        rows.push_back({m.name, m.defined ? numberText(m.value) : userText("Inspector", "undefined"), boundText(m.low), boundText(m.high),
                        m.ok() ? userText("Inspector", "ok") : userText("Inspector", "out")});
    return rows;
}

PageTable meshQualityTable(std::span<const Element> elements) {
    PageTable table;
    std::vector<double> smallest, largest;
    for (std::size_t e = 0; e < elements.size(); ++e) {
        const std::vector<QualityMeasure> measures = verdictMeasures(elements[e]);
        std::vector<std::string> values;
        for (std::size_t m = 0; m < measures.size(); ++m) {
            // The first element names the columns and starts both extremes with its own values, so
            // no artificial starting number is needed. Later elements reuse the index m, which
            // relies on verdictMeasures giving the same measures in the same order for each
            // element.
            if (e == 0) {
                table.columns.push_back(measures[m].name);
                smallest.push_back(measures[m].value);
                largest.push_back(measures[m].value);
            }
            smallest[m] = std::min(smallest[m], measures[m].value);
            largest[m] = std::max(largest[m], measures[m].value);
            values.push_back(measures[m].defined ? numberText(measures[m].value) : userText("Inspector", "undefined"));
        }
        table.rows.push_back({fillIn(userText("Inspector", "element %1"), {std::to_string(e + 1)}), std::move(values)});
    }
    // An empty mesh has no extremes, and its table stays without columns or rows.
    if (!elements.empty()) {
        table.rows.push_back({userText("Inspector", "smallest"), texts(smallest)});
        table.rows.push_back({userText("Inspector", "largest"), texts(largest)});
    }
    return table;
}

IntegrationPage integrationPage(const Element& element, int rule, const std::optional<Stiffness>& stiffness) {
    IntegrationPage page;
    const std::vector<IntegrationPoint> points = integrationPoints(element, rule);
    page.gaussPoints.columns = {"\u03BE", "\u03B7", userText("Inspector", "weight"), userText("Inspector", "det J (px\u00B2)"), "x", "y"};
    for (std::size_t k = 0; k < points.size(); ++k) {
        const IntegrationPoint& p = points[k];
        page.gaussPoints.rows.push_back(
            {fillIn(userText("Inspector", "point %1"), {std::to_string(k + 1)}), texts(std::vector<double>{p.xi, p.eta, p.weight, p.detJ, p.x, p.y})});
    }
    const int exactFrom = exactAreaRule(element);
    const std::string n = std::to_string(rule), from = std::to_string(exactFrom);
    // The sentence depends on the element's kind, and its places are filled in this order: the
    // rule, the area by that rule, the exact area, and the rule exactAreaRule gives. A translation
    // or a new kind's text must keep to these numbers.
    page.areas = fillIn(userText("Inspector", element.kind().texts.area), {n, numberText(ruleArea(points)), numberText(exactArea(element)), from});
    // The Gauss points and areas do not need K, so they are filled before this test. The two
    // matrix tables stay empty and modes stays 0, which leaves the mode chooser nothing to offer.
    if (!stiffness) {
        page.zeroModes = userText("Inspector", "det J is 0 at a Gauss point: B, and so K, does not exist there");
        return page;
    }
    page.stiffness.columns = dofNames(element.nodeCount());
    // K is square and stored row by row, row r starting at r times size: for 4 nodes the size is 8
    // and row 2 starts at entry 16. The rows borrow their labels from the columns, so the columns
    // must be set first.
    const std::span<const double> K(stiffness->K);
    const auto size = std::size_t(stiffness->size);
    for (std::size_t r = 0; r < size; ++r)
        page.stiffness.rows.push_back({page.stiffness.columns[r], againstLargest(K.subspan(r * size, size), K)});
    for (int k = 1; k <= stiffness->size; ++k) page.eigenvalues.columns.push_back(std::to_string(k));
    page.eigenvalues.rows = {{"\u03BB", againstLargest(stiffness->eigenvalues, stiffness->eigenvalues)}};
    // A plane element can move without strain in three ways, two translations and a rotation.
    // Modes beyond those deform it at no energy: a count of 5 reads as 3 rigid-body motions and 2
    // spurious, while 3 or fewer gets the shorter sentence.
    const int zero = stiffness->zeroEnergyModes;
    page.zeroModes = zero > 3 ? fillIn(userText("Inspector", "Zero-energy modes: %1 (3 are rigid-body motions, %2 spurious)"),
                                       {std::to_string(zero), std::to_string(zero - 3)})
                              : fillIn(userText("Inspector", "Zero-energy modes: %1 (3 are rigid-body motions)"), {std::to_string(zero)});
    page.modes = stiffness->size;
    return page;
}

std::optional<std::vector<double>> modeOf(const std::optional<Stiffness>& stiffness, int k) {
    if (k == 0 || !stiffness || k > stiffness->size) return std::nullopt;
    std::vector<double> mode;
    // The eigenvectors are the columns of a matrix stored row by row, so mode k takes one entry
    // from each row, starting at k - 1. Mode 2 of 8 is entries 1, 9, 17 and so on to 57.
    for (int i = 0; i < stiffness->size; ++i) mode.push_back(stiffness->eigenvectors[std::size_t(i * stiffness->size + k - 1)]);
    return mode;
}
