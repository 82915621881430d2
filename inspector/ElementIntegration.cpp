#include "ElementIntegration.h"

#include <Eigen/Eigenvalues>

#include "NumberText.h"
#include "PlaneElasticity.h"
#include "PointInspection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

std::vector<IntegrationPoint> integrationPoints(const Element& element, int n) {
    std::vector<IntegrationPoint> points;
    for (const GaussPoint& g : gaussRule(n)) {
        const MappedPoint at = element.map(g.xi, g.eta);
        points.push_back({g.xi, g.eta, g.weight, element.jacobian(g.xi, g.eta).det(), at.x, at.y});
    }
    return points;
}

double ruleArea(const std::vector<IntegrationPoint>& points) {
    double area = 0;
    for (const IntegrationPoint& p : points) area += p.weight * p.detJ;
    return area;
}

namespace {

struct Point {
    double x, y;
};

// The nodes of each side in order round the element: its two corners and,
// for eight and nine nodes, the midside node between.
std::vector<std::array<Point, 3>> sides(const Element& element) {
    auto point = [&](int entry) { return Point{double(element.node(entry).X), double(element.node(entry).Y)}; };
    std::vector<std::array<Point, 3>> result;
    for (const KindSide& side : element.kind().sides) {
        const Point a = point(side.from), b = point(side.to);
        // Without a midside node the side is straight: its middle stands in.
        const Point m = side.middle >= 0 ? point(side.middle) : Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
        result.push_back({a, m, b});
    }
    return result;
}

}  // namespace

double exactArea(const Element& element) {
    double twice = 0;
    for (const auto& [a, m, b] : sides(element)) {
        // The side through a, m, b at t = -1, 0, 1: P(t) = m + t (b - a) / 2 + t^2 ((a + b) / 2 - m).
        auto at = [&](double t) {
            const double px = m.x + t * (b.x - a.x) / 2 + t * t * ((a.x + b.x) / 2 - m.x);
            const double py = m.y + t * (b.y - a.y) / 2 + t * t * ((a.y + b.y) / 2 - m.y);
            const double dx = (b.x - a.x) / 2 + 2 * t * ((a.x + b.x) / 2 - m.x);
            const double dy = (b.y - a.y) / 2 + 2 * t * ((a.y + b.y) / 2 - m.y);
            return px * dy - py * dx;
        };
        twice += (at(-1) + 4 * at(0) + at(1)) / 3;
    }
    return twice / 2;
}

int exactAreaRule(const Element& element) { return element.kind().exactAreaRule; }

void symmetricEigen(int size, std::vector<double> a, std::vector<double>& values, std::vector<double>& vectors) {
    // Eigen's solver for self-adjoint matrices: tridiagonal reduction and QR,
    // ascending eigenvalues with orthonormal eigenvectors.
    const Eigen::Map<const Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>> matrix(a.data(), size, size);
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(matrix);
    const std::size_t n = std::size_t(size);
    values.assign(n, 0);
    vectors.assign(n * n, 0);
    for (std::size_t k = 0; k < n; ++k) {
        values[k] = solver.eigenvalues()(Eigen::Index(k));
        for (std::size_t i = 0; i < n; ++i) vectors[i * n + k] = solver.eigenvectors()(Eigen::Index(i), Eigen::Index(k));
    }
}

namespace {

// Any basis of the zero-energy modes is as good as another to the solver,
// but one that mixes the rigid motions into the spurious modes hides what
// the spurious ones look like. The first three become the two translations
// and the rotation about the nodes' middle; the rest, what the solver's
// modes hold beyond them (the hourglass shapes), all orthonormal.
void separateRigidMotions(const Element& element, Stiffness& s) {
    if (s.zeroEnergyModes < 3) return;
    const std::size_t size = std::size_t(s.size);
    const int nodes = element.nodeCount();
    double cx = 0, cy = 0;
    for (int k = 0; k < nodes; ++k) cx += element.node(k).X / double(nodes), cy += element.node(k).Y / double(nodes);
    std::vector<std::vector<double>> rigid(3, std::vector<double>(size, 0.0));
    for (int k = 0; k < nodes; ++k) {
        const std::size_t m = std::size_t(element.naturalNode(k).number - 1);
        rigid[0][2 * m] = 1;
        rigid[1][2 * m + 1] = 1;
        rigid[2][2 * m] = -(element.node(k).Y - cy);
        rigid[2][2 * m + 1] = element.node(k).X - cx;
    }
    std::vector<std::vector<double>> basis;
    // Keeps v, less its parts along the basis so far, if much of it is left.
    auto keep = [&](std::vector<double> v) {
        const double before = std::sqrt(std::inner_product(v.begin(), v.end(), v.begin(), 0.0));
        for (const std::vector<double>& b : basis) {
            const double along = std::inner_product(v.begin(), v.end(), b.begin(), 0.0);
            for (std::size_t i = 0; i < size; ++i) v[i] -= along * b[i];
        }
        const double left = std::sqrt(std::inner_product(v.begin(), v.end(), v.begin(), 0.0));
        if (!(left > 1e-6 * before)) return;
        for (double& x : v) x /= left;
        basis.push_back(std::move(v));
    };
    for (const std::vector<double>& r : rigid) keep(r);
    for (std::size_t k = 0; k < std::size_t(s.zeroEnergyModes) && basis.size() < std::size_t(s.zeroEnergyModes); ++k) {
        std::vector<double> mode(size);
        for (std::size_t i = 0; i < size; ++i) mode[i] = s.eigenvectors[i * size + k];
        keep(mode);
    }
    for (std::size_t k = 0; k < basis.size() && k < std::size_t(s.zeroEnergyModes); ++k)
        for (std::size_t i = 0; i < size; ++i) s.eigenvectors[i * size + k] = basis[k][i];
}

}  // namespace

std::optional<Stiffness> stiffness(const Element& element, int n, const Elasticity& material) {
    const std::optional<Eigen::MatrixXd> K = ruleStiffness(element, material, n);
    if (!K) return std::nullopt;
    Stiffness s;
    s.size = int(K->rows());
    for (Eigen::Index r = 0; r < K->rows(); ++r)
        for (Eigen::Index c = 0; c < K->cols(); ++c) s.K.push_back((*K)(r, c));
    symmetricEigen(s.size, s.K, s.eigenvalues, s.eigenvectors);
    const double largest = std::max(std::fabs(s.eigenvalues.front()), std::fabs(s.eigenvalues.back()));
    for (double v : s.eigenvalues) s.zeroEnergyModes += std::fabs(v) < 1e-10 * largest;
    separateRigidMotions(element, s);
    return s;
}

std::string integrationText(const Element& element, int n, const Elasticity& material) {
    std::string text = "rule\t" + std::to_string(n) + "\n";
    const std::vector<IntegrationPoint> points = integrationPoints(element, n);
    for (const IntegrationPoint& p : points) {
        text += "point";
        for (double v : {p.xi, p.eta, p.weight, p.detJ, p.x, p.y}) text += "\t" + exactNumber(v);
        text += "\n";
    }
    text += "area_rule\t" + exactNumber(ruleArea(points)) + "\n";
    text += "area_exact\t" + exactNumber(exactArea(element)) + "\n";
    const std::optional<Stiffness> s = stiffness(element, n, material);
    if (!s) return text + "K\tnone: det J is 0 at a Gauss point\n";
    for (int r = 0; r < s->size; ++r) {
        text += "K";
        for (int c = 0; c < s->size; ++c) text += "\t" + exactNumber(s->at(r, c));
        text += "\n";
    }
    text += "eigenvalues";
    for (double v : s->eigenvalues) text += "\t" + exactNumber(v);
    text += "\nzero_energy_modes\t" + std::to_string(s->zeroEnergyModes) + "\n";
    return text;
}

namespace {

// A row or a whole matrix as bmatrix rows, each entry zero up to rounding
// against the largest of `all` written as 0, as the page shows it.
std::string bmatrix(const std::vector<double>& values, int columns, int digits) {
    std::string text;
    // amsmath's matrices take ten columns unless told more.
    if (columns > 10) text += "\\setcounter{MaxMatrixCols}{" + std::to_string(columns) + "}\n";
    text += "\\begin{bmatrix}";
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (k > 0) text += k % std::size_t(columns) == 0 ? " \\\\\n" : " & ";
        text += latexNumber(shownSum(values[k], values), digits);
    }
    return text + "\\end{bmatrix}";
}

}  // namespace

std::string integrationLatex(const Element& element, int n, const Elasticity& material, int digits) {
    const std::string rule = std::to_string(n) + " \\times " + std::to_string(n);
    std::string text = "% the " + std::to_string(n) + " x " + std::to_string(n) + " Gauss rule\n"
                       "\\begin{tabular}{rrrrrr}\n$\\xi$ & $\\eta$ & $w$ & $\\det J$ & $x$ & $y$ \\\\\n\\hline\n";
    const std::vector<IntegrationPoint> points = integrationPoints(element, n);
    for (const IntegrationPoint& p : points) {
        const double values[] = {p.xi, p.eta, p.weight, p.detJ, p.x, p.y};
        for (std::size_t k = 0; k < 6; ++k) text += (k ? " & $" : "$") + latexNumber(values[k], digits) + "$";
        text += " \\\\\n";
    }
    text += "\\end{tabular}\n";
    text += "A_{" + rule + "} = " + latexNumber(ruleArea(points), digits) + ", \\quad A = " + latexNumber(exactArea(element), digits) + "\n";
    const std::optional<Stiffness> s = stiffness(element, n, material);
    if (!s) return text + "% K does not exist: det J is 0 at a Gauss point\n";
    text += "K = " + bmatrix(s->K, s->size, digits) + "\n";
    text += "\\lambda = " + bmatrix(s->eigenvalues, s->size, digits) + "\n";
    return text + "% zero-energy modes: " + std::to_string(s->zeroEnergyModes) + "\n";
}
