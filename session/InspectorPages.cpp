#include "InspectorPages.h"

#include <cctype>

namespace {

std::vector<double> values(const NodeValues& v, int n, double sum) {
    std::vector<double> out(v.begin(), v.begin() + n);
    out.push_back(sum);
    return out;
}

std::vector<std::string> dofNames(int nodes) {
    std::vector<std::string> dofs;
    for (int k = 1; k <= nodes; ++k) dofs.insert(dofs.end(), {"u" + std::to_string(k), "v" + std::to_string(k)});
    return dofs;
}

// A range's end as the table shows it: Verdict's "no limit" as infinity.
std::string rangeEnd(double value) { return value >= 1e300 ? "\u221E" : shortNumber(value); }

std::string lowerCase(std::string text) {
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

PointPage pointPage(const PointInspection& p) {
    PointPage page;
    page.point = {{"\u03BE", "\u03B7", "x", "y"}, {{"at", {p.xi, p.eta, p.x, p.y}}}};

    for (int k = 1; k <= p.nodes; ++k) page.shape.columns.push_back("node " + std::to_string(k));
    page.shape.columns.push_back("sum");
    page.shape.rows = {
        {"N", values(p.N, p.nodes, p.sumN)},
        {"\u2202N/\u2202\u03BE", values(p.dNdXi, p.nodes, p.sumdNdXi)},
        {"\u2202N/\u2202\u03B7", values(p.dNdEta, p.nodes, p.sumdNdEta)},
    };
    if (p.inverse) {
        double sx = 0, sy = 0;
        for (int k = 0; k < p.nodes; ++k) sx += p.inverse->dNdx[std::size_t(k)], sy += p.inverse->dNdy[std::size_t(k)];
        page.shape.rows.push_back({"\u2202N/\u2202x", values(p.inverse->dNdx, p.nodes, sx)});
        page.shape.rows.push_back({"\u2202N/\u2202y", values(p.inverse->dNdy, p.nodes, sy)});
    }

    page.jacobian.columns = {"1", "2"};
    page.jacobian.rows = {
        {"J, row \u03BE", {p.J[0], p.J[1]}},
        {"J, row \u03B7", {p.J[2], p.J[3]}},
        {"det J (px\u00B2, ratio)", {p.detJ, p.detJRatio}},
    };
    if (p.inverse) {
        page.jacobian.rows.push_back({"J\u207B\u00B9, row 1", {p.inverse->Jinv[0], p.inverse->Jinv[1]}});
        page.jacobian.rows.push_back({"J\u207B\u00B9, row 2", {p.inverse->Jinv[2], p.inverse->Jinv[3]}});
    }

    if (!p.inverse) {
        page.strain.columns = {"det J = 0: J has no inverse here"};
        return page;
    }
    page.strain.columns = dofNames(p.nodes);
    const std::vector<double>& B = p.inverse->B;
    const auto columns = std::ptrdiff_t(2 * p.nodes);
    page.strain.rows = {{"\u03B5x", {B.begin(), B.begin() + columns}},
                        {"\u03B5y", {B.begin() + columns, B.begin() + 2 * columns}},
                        {"\u03B3xy", {B.begin() + 2 * columns, B.end()}}};
    return page;
}

std::string preimageName(const PointInspection& p, std::size_t k, std::size_t count) {
    return "Preimage " + std::to_string(k + 1) + " of " + std::to_string(count) + ": (\u03BE, \u03B7) = (" + shortNumber(p.xi) + ", " +
           shortNumber(p.eta) + ")";
}

std::vector<QualityRow> qualityRows(const ElementQuality& quality) {
    std::vector<QualityRow> rows;
    for (const QualityMeasure& m : qualityLines(quality))
        rows.push_back({m.name, shortNumber(m.value), rangeEnd(m.low), rangeEnd(m.high), m.ok() ? "ok" : "out"});
    return rows;
}

IntegrationPage integrationPage(const Element& element, int rule, const std::optional<Stiffness>& stiffness) {
    IntegrationPage page;
    const std::vector<IntegrationPoint> points = integrationPoints(element, rule);
    page.gaussPoints.columns = {"\u03BE", "\u03B7", "weight", "det J (px\u00B2)", "x", "y"};
    for (std::size_t k = 0; k < points.size(); ++k) {
        const IntegrationPoint& p = points[k];
        page.gaussPoints.rows.push_back({"point " + std::to_string(k + 1), {p.xi, p.eta, p.weight, p.detJ, p.x, p.y}});
    }
    const int exactFrom = exactAreaRule(element);
    const std::string n = std::to_string(rule), from = std::to_string(exactFrom);
    page.areas = "Area by the " + n + " \u00D7 " + n + " rule: " + shortNumber(ruleArea(points)) +
                 " px\u00B2; exact, from the boundary: " + shortNumber(exactArea(element)) + " px\u00B2. For a " +
                 lowerCase(element.kind().name) + " the rule gives the exact area from " + from + " \u00D7 " + from +
                 " points on, since det J is " + (exactFrom == 1 ? "linear" : "at most cubic") + " in each of \u03BE and \u03B7.";
    if (!stiffness) {
        page.zeroModes = "det J is 0 at a Gauss point: B, and so K, does not exist there";
        return page;
    }
    page.stiffness.columns = dofNames(element.nodeCount());
    for (int r = 0; r < stiffness->size; ++r)
        page.stiffness.rows.push_back({page.stiffness.columns[std::size_t(r)],
                                       {stiffness->K.begin() + r * stiffness->size, stiffness->K.begin() + (r + 1) * stiffness->size}});
    for (int k = 1; k <= stiffness->size; ++k) page.eigenvalues.columns.push_back(std::to_string(k));
    page.eigenvalues.rows = {{"\u03BB", stiffness->eigenvalues}};
    const int zero = stiffness->zeroEnergyModes;
    page.zeroModes = "Zero-energy modes: " + std::to_string(zero) + " (3 are rigid-body motions" +
                     (zero > 3 ? ", " + std::to_string(zero - 3) + " spurious" : "") + ")";
    page.modes = stiffness->size;
    return page;
}

std::optional<std::vector<double>> modeOf(const std::optional<Stiffness>& stiffness, int k) {
    if (k == 0 || !stiffness || k > stiffness->size) return std::nullopt;
    std::vector<double> mode;
    for (int i = 0; i < stiffness->size; ++i) mode.push_back(stiffness->eigenvectors[std::size_t(i * stiffness->size + k - 1)]);
    return mode;
}
