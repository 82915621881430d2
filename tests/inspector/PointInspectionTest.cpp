// The inspector's copied text at points of every ready-made element and of
// random ones, against the shape functions' closed forms worked out here,
// and the identities that hold at every point.

#include "PointInspection.h"
#include "ReadyMadeElements.h"
#include "support/TextbookShapeFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <sstream>

namespace {

// The copied text read back: each quantity's values by its name.
std::map<std::string, std::vector<double>> parsed(const std::string& text) {
    std::map<std::string, std::vector<double>> values;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, field;
        std::getline(fields, name, '\t');
        while (std::getline(fields, field, '\t')) values[name].push_back(std::stod(field));
    }
    return values;
}

// Which node each table entry holds.
const std::vector<int> FourEntries{1, 2, 3, 4}, EightEntries{1, 5, 2, 6, 3, 7, 4, 8}, NineEntries{1, 5, 2, 6, 3, 7, 4, 8, 9};

void expectNear(const std::vector<double>& got, const std::vector<double>& want, double scale, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t k = 0; k < want.size(); ++k)
        EXPECT_NEAR(got[k], want[k], 1e-11 * scale) << what << " [" << k << "]";
}

// Checks the copied text of `element` at (s, t) against the closed forms.
void checkAt(const Element& element, const std::vector<int>& entries, double s, double t, int viewWidth, const std::string& name) {
    const int n = int(entries.size());
    const std::string where = name + " at (" + std::to_string(s) + ", " + std::to_string(t) + ")";
    auto v = parsed(inspectionText(inspectPoint(element, s, t, viewWidth)));

    // Node coordinates in node-number order, from the table.
    std::vector<double> X(static_cast<std::size_t>(n)), Y(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        X[std::size_t(entries[std::size_t(k)] - 1)] = element.node(k).X;
        Y[std::size_t(entries[std::size_t(k)] - 1)] = element.node(k).Y;
    }
    std::vector<double> N, dS, dT;
    for (int node = 1; node <= n; ++node) {
        const auto f = textbookShapeFunction(n, node, s, t);
        N.push_back(f[0]);
        dS.push_back(f[1]);
        dT.push_back(f[2]);
    }
    double x = 0, y = 0, xs = 0, xt = 0, ys = 0, yt = 0;
    for (std::size_t k = 0; k < std::size_t(n); ++k) {
        x += N[k] * X[k], y += N[k] * Y[k];
        xs += dS[k] * X[k], xt += dT[k] * X[k], ys += dS[k] * Y[k], yt += dT[k] * Y[k];
    }
    const double det = xs * yt - xt * ys, size = viewWidth / 4.0;

    expectNear(v["xi_eta"], {s, t}, 1, where + ": xi_eta");
    expectNear(v["x_y"], {x, y}, 400, where + ": x_y");
    expectNear(v["N"], N, 1, where + ": N");
    expectNear(v["dN/dxi"], dS, 1, where + ": dN/dxi");
    expectNear(v["dN/deta"], dT, 1, where + ": dN/deta");
    expectNear(v["J"], {xs, ys, xt, yt}, 400, where + ": J");
    expectNear(v["detJ"], {det, det / (size * size)}, 400 * 400, where + ": detJ");
    double sumN = 0, sumS = 0;
    for (std::size_t k = 0; k < std::size_t(n); ++k) sumN += v["N"][k], sumS += v["dN/dxi"][k];
    EXPECT_NEAR(sumN, 1, 1e-14) << where;
    EXPECT_NEAR(sumS, 0, 1e-14) << where;

    if (std::fabs(det) < 1e-6) return;  // at a crack tip's node J has no inverse
    ASSERT_EQ(v["Jinv"].size(), 4u) << where;
    const std::vector<double>& Ji = v["Jinv"];
    // J J^-1 = I, and dN/dx, dN/dy from the chain rule, and B from those.
    const std::vector<double>& J = v["J"];
    expectNear({J[0] * Ji[0] + J[1] * Ji[2], J[0] * Ji[1] + J[1] * Ji[3], J[2] * Ji[0] + J[3] * Ji[2], J[2] * Ji[1] + J[3] * Ji[3]},
               {1, 0, 0, 1}, 1e3, where + ": J Jinv");
    std::vector<double> dx, dy, B(std::size_t(6 * n));
    for (std::size_t k = 0; k < std::size_t(n); ++k) {
        dx.push_back((yt * dS[k] - ys * dT[k]) / det);
        dy.push_back((-xt * dS[k] + xs * dT[k]) / det);
        B[2 * k] = dx[k];
        B[std::size_t(2 * n) + 2 * k + 1] = dy[k];
        B[std::size_t(4 * n) + 2 * k] = dy[k];
        B[std::size_t(4 * n) + 2 * k + 1] = dx[k];
    }
    const double derivativeScale = 1e3 * 400 * 400 / std::fabs(det);
    expectNear(v["dN/dx"], dx, derivativeScale, where + ": dN/dx");
    expectNear(v["dN/dy"], dy, derivativeScale, where + ": dN/dy");
    expectNear(v["B"], B, derivativeScale, where + ": B");
}

const std::vector<int>& entriesOf(const ElementKind& kind) {
    return &kind == &FourNodeQuad ? FourEntries : &kind == &EightNodeQuad ? EightEntries : NineEntries;
}

TEST(PointInspection, EveryReadyMadeElementAgreesWithTheClosedFormsOnAGrid) {
    for (int width : {400, 800})
        for (const ReadyMadeElement& e : readyMadeElements()) {
            const std::vector<TPoint> nodes = readyMadeNodesFor(e, width);
            const Element element(*e.kind, nodes);
            for (double s : {-1.0, -0.6, 0.0, 0.35, 1.0})
                for (double t : {-1.0, -0.25, 0.0, 0.7, 1.0}) checkAt(element, entriesOf(*e.kind), s, t, width, e.name);
        }
}

TEST(PointInspection, RandomElementsAgreeWithTheClosedForms) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> coordinate(-190, 190);
    std::uniform_real_distribution<double> natural(-1, 1);
    for (const ElementKind* kind : {&FourNodeQuad, &EightNodeQuad, &NineNodeQuad})
        for (int k = 0; k < 40; ++k) {
            std::vector<TPoint> nodes;
            for (int n = 0; n < kind->nodeCount(); ++n) nodes.push_back({coordinate(random), coordinate(random)});
            const Element element(*kind, nodes);
            for (int p = 0; p < 6; ++p) checkAt(element, entriesOf(*kind), natural(random), natural(random), 400, kind->texts.name);
        }
}

// The identity map on a 400-pixel view, and the same square drawn twice as
// large on an 800-pixel one, are stretched by 1; LaTeX holds the same values.
TEST(PointInspection, TheRatioIsOneAtTheIdentityAtEveryDensityAndLatexHoldsTheValues) {
    for (int width : {400, 800}) {
        const int h = width / 4;
        const std::vector<TPoint> square{{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        const PointInspection p = inspectPoint(Element(FourNodeQuad, square), 0.3, -0.2, width);
        EXPECT_DOUBLE_EQ(p.detJ, double(h) * h);
        EXPECT_DOUBLE_EQ(p.detJRatio, 1.0);
        const std::string latex = inspectionLatex(p, 6);
        EXPECT_NE(latex.find("J = \\begin{bmatrix}" + std::to_string(h) + " & 0 \\\\ 0 & " + std::to_string(h) + "\\end{bmatrix}"),
                  std::string::npos)
            << latex;
        // det J and its ratio: two scalars.
        EXPECT_NE(latex.find("\\det J = " + std::to_string(h * h) + "\n\\det J / \\det J_{\\mathrm{id}} = 1\n"), std::string::npos) << latex;
    }
}

}  // namespace

namespace {

// The frame's arrows are J's columns times the step, from the mapped point;
// its ellipse, the image of a regular polygon on the circle of that radius,
// has the area (n / 2) sin(2 pi / n) r^2 |det J| and turns as det J's sign
// says; no point of it lies nearer than the step times J's smaller singular
// value or farther than the step times its larger one, which its farthest
// point reaches to within the polygon's sampling.
TEST(PointInspection, TheJacobianFrameIsJsColumnsAndTheImageOfACircle) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> coordinate(-190, 190);
    std::uniform_real_distribution<double> natural(-1, 1);
    for (int k = 0; k < 200; ++k) {
        std::vector<TPoint> nodes;
        for (int n = 0; n < 4; ++n) nodes.push_back({coordinate(random), coordinate(random)});
        const Element element(FourNodeQuad, nodes);
        const double s = natural(random), t = natural(random);
        const JacobianFrame f = jacobianFrameAt(element, s, t);
        // J by the closed form of the bilinear map.
        double x = 0, y = 0, xs = 0, xt = 0, ys = 0, yt = 0;
        for (int n = 0; n < 4; ++n) {
            const auto c = textbookShapeFunction(4, n + 1, s, t);
            x += c[0] * nodes[std::size_t(n)].X, y += c[0] * nodes[std::size_t(n)].Y;
            xs += c[1] * nodes[std::size_t(n)].X, ys += c[1] * nodes[std::size_t(n)].Y;
            xt += c[2] * nodes[std::size_t(n)].X, yt += c[2] * nodes[std::size_t(n)].Y;
        }
        const double r = JacobianFrame::Step, det = xs * yt - xt * ys;
        EXPECT_NEAR(f.origin.x, x, 1e-9);
        EXPECT_NEAR(f.origin.y, y, 1e-9);
        EXPECT_NEAR(f.xiArrow.x - x, r * xs, 1e-9);
        EXPECT_NEAR(f.xiArrow.y - y, r * ys, 1e-9);
        EXPECT_NEAR(f.etaArrow.x - x, r * xt, 1e-9);
        EXPECT_NEAR(f.etaArrow.y - y, r * yt, 1e-9);
        EXPECT_EQ(f.flipped, det < 0);

        const int n = JacobianFrame::EllipsePoints;
        double area = 0, farthest = 0, nearest = 1e300;
        for (int i = 0; i < n; ++i) {
            const MappedPoint a = f.ellipse[std::size_t(i)], b = f.ellipse[std::size_t((i + 1) % n)];
            area += (a.x - x) * (b.y - y) - (b.x - x) * (a.y - y);
            farthest = std::max(farthest, std::hypot(a.x - x, a.y - y));
            nearest = std::min(nearest, std::hypot(a.x - x, a.y - y));
        }
        area /= 2;
        EXPECT_NEAR(area, n / 2.0 * std::sin(2 * M_PI / n) * r * r * det, 1e-9 * std::max(1.0, std::fabs(det)));
        // J's singular values from its 2 x 2 closed form.
        const double sum = xs * xs + xt * xt + ys * ys + yt * yt, root = std::sqrt(std::max(0.0, sum * sum - 4 * det * det));
        const double largest = std::sqrt((sum + root) / 2), smallest = std::sqrt(std::max(0.0, (sum - root) / 2));
        EXPECT_LE(farthest, r * largest * (1 + 1e-12) + 1e-12);
        EXPECT_GE(farthest, r * largest * std::cos(M_PI / n) - 1e-12);
        EXPECT_GE(nearest, r * smallest * (1 - 1e-12) - 1e-12);
    }
}

}  // namespace
