// The session's solve: the mesh's study posed, solved and drawn deformed.

#include "NumberText.h"
#include "Session.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace {

std::string sentence(std::string text) {
    if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// A value that is 0 but for rounding, against the largest of its kind, is 0.
double rounded(double value, double largest) { return std::fabs(value) <= 1e-12 * largest ? 0 : value; }

std::string figuresText(const Figures& f, double largestDisplacement, double magnified) {
    std::string text = "Solved";
    if (f.patchError) text += ": the patch test's largest stress error is " + numberText(*f.patchError);
    if (f.point) {
        text += ": at the middle of the loaded edge u = " + numberText(rounded((*f.point)[0], largestDisplacement)) +
                ", v = " + numberText(rounded((*f.point)[1], largestDisplacement));
        if (f.ratio) text += " (" + numberText(*f.ratio) + " of the published value)";
    }
    const double force = std::max(std::fabs(f.reaction[0]), std::fabs(f.reaction[1]));
    text += "; strain energy " + numberText(f.energy) + ", the supports' forces (" + numberText(rounded(f.reaction[0], force)) + ", " +
            numberText(rounded(f.reaction[1], force)) + ")";
    if (magnified > 0) text += "; drawn " + numberText(magnified) + " times as large";
    return text;
}

}  // namespace

std::optional<std::string> Session::solveStudy() {
    const std::optional<Mesh>& mesh = editor.shownMesh();
    if (!mesh) {
        notice = "No mesh to solve: make one with Element > New Mesh or Element > Ready-made > Meshes";
        return std::nullopt;
    }
    const Study posed = study.value_or(Study{});
    const int width = editor.Image2.Width();
    Problem problem;
    std::variant<Solution, Unsolvable> solved;
    try {
        problem = studyProblem(*mesh, posed, width);
        solved = solve(problem);
    } catch (const std::invalid_argument& e) {
        notice = "The study cannot be posed: " + std::string(e.what());
        return std::nullopt;
    } catch (const std::domain_error& e) {
        notice = sentence(e.what());
        return std::nullopt;
    }
    if (const Unsolvable* no = std::get_if<Unsolvable>(&solved)) {
        notice = "The system cannot be solved: the supports leave " + std::to_string(no->freeModes) + " motion" +
                 (no->freeModes == 1 ? "" : "s") + " that take no energy";
        return std::nullopt;
    }
    const Solution& solution = std::get<Solution>(solved);
    // Exaggerated so that the largest displacement is a tenth of the mesh's size.
    double left = problem.nodes.front().x, right = left, bottom = problem.nodes.front().y, top = bottom;
    for (const MappedPoint& p : problem.nodes)
        left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    const double size = std::max(right - left, top - bottom);
    const double largest = solution.displacements.cwiseAbs().maxCoeff();
    const double magnified = largest > 0 ? 0.1 * size / largest : 0;
    const double unit = posed.pixel * 400 / width;
    std::vector<TPoint> moved = mesh->nodes;
    for (std::size_t n = 0; n < moved.size(); ++n) {
        moved[n].X += int(std::lround(magnified * solution.displacements(Eigen::Index(2 * n)) / unit));
        moved[n].Y += int(std::lround(magnified * solution.displacements(Eigen::Index(2 * n + 1)) / unit));
    }
    std::optional<std::string> failure = run([&] { editor.showDeformedMesh(moved); });
    notice = figuresText(figuresOf(problem, posed, solution, *mesh), largest, magnified);
    return failure;
}
