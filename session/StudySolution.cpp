#include "StudySolution.h"

#include "MeshOverlays.h"
#include "NumberText.h"
#include "UserText.h"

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
double rounded(double value, double largest) { return shownSum(value, {&largest, 1}); }

std::string figuresText(const Figures& f, double largestDisplacement, double magnified) {
    std::string text = userText("Notices", "Solved");
    if (f.patchError) text = fillIn(userText("Notices", "%1: the patch test's largest stress error is %2"), {text, numberText(*f.patchError)});
    if (f.point) {
        text = fillIn(userText("Notices", "%1: at the middle of the loaded edge u = %2, v = %3"),
                      {text, numberText(rounded((*f.point)[0], largestDisplacement)), numberText(rounded((*f.point)[1], largestDisplacement))});
        if (f.ratio) text = fillIn(userText("Notices", "%1 (%2 of the published value)"), {text, numberText(*f.ratio)});
    }
    // Each sum is 0 when it is 0 up to the rounding of the forces summed
    // into it, or against the other sum.
    const double force = std::max(std::fabs(f.reaction[0]), std::fabs(f.reaction[1]));
    auto reaction = [&](std::size_t k) { return numberText(rounded(f.reaction[k], std::max(force, f.largestReactionTerm[k]))); };
    text = fillIn(userText("Notices", "%1; strain energy %2, the supports' forces (%3, %4)"), {text, numberText(f.energy), reaction(0), reaction(1)});
    if (magnified > 0) text = fillIn(userText("Notices", "%1; drawn %2 times as large"), {text, numberText(magnified)});
    return text;
}

std::string unsolvableText(const Unsolvable& no) {
    std::string text = no.freeModes == 1
                           ? userText("Notices", "The system cannot be solved: the supports leave 1 motion that takes no energy")
                           : fillIn(userText("Notices", "The system cannot be solved: the supports leave %1 motions that take no energy"),
                                    {std::to_string(no.freeModes)});
    return no.mode.size() ? fillIn(userText("Notices", "%1; the picture shows one of them"), {text}) : text;
}

std::string unposedText(const std::exception& e) { return fillIn(userText("Notices", "The study cannot be posed: %1"), {shownMessage(e)}); }

// The mesh's size in the model: the larger side of the box round its nodes.
double sizeOf(const std::vector<MappedPoint>& nodes) {
    double left = nodes.front().x, right = left, bottom = nodes.front().y, top = bottom;
    for (const MappedPoint& p : nodes)
        left = std::min(left, p.x), right = std::max(right, p.x), bottom = std::min(bottom, p.y), top = std::max(top, p.y);
    return std::max(right - left, top - bottom);
}

}  // namespace

// While a drag is solved the step is not made yet: it is solved when the
// node is let go.
void StudySolution::noteSolvedStep() {
    if (!solving_ || editor_.nodeEditing.grabbedNode()) return;
    solvedSteps_.insert(history_.presentStamp());
    solutionStep_ = history_.presentStamp();
}

// A step that was solved shows its solution, from the mesh it holds and
// the study as it is; so does a new step that left the solved picture as
// it was (Draw Grid draws the reference alone); any other step shows none. Undo and redo come back
// to a solved step with another solution in hand: it is solved again,
// which draws the picture the step holds, and the history is told that
// this is no new step.
void StudySolution::showSolutionOfStep() {
    const std::uint64_t step = history_.presentStamp();
    solving_ = solvedSteps_.contains(step);
    if (!solving_ && solution_ && solutionStep_ && solution_->elementRevision == editor_.Image2.revision()) {
        solvedSteps_.insert(step);
        solutionStep_ = step;
        solving_ = true;
        return;
    }
    if (!solving_) {
        solution_.reset(), solutionStep_.reset();
        return;
    }
    if (solutionStep_ == step) return;
    solutionStep_ = step;
    try {
        solveAndDraw();
        history_.amendPresent();
    } catch (const std::exception&) {  // out of memory, say: the step's picture shows unsolved
        solving_ = false, solution_.reset();
    }
}

// Solves the study on the mesh as it stands and draws it deformed, the
// notice_ saying what was found; with no solution the mesh stays as drawn.
void StudySolution::solveAndDraw() {
    solution_.reset();
    const std::optional<Mesh>& mesh = editor_.shownMesh();
    if (!mesh) return;
    const Study posed = study_.value_or(Study{});
    const int width = editor_.Image2.Width();
    ShownSolution shown;
    try {
        shown.problem = studyProblem(*mesh, posed);
        shown.solved = solve(shown.problem);
    } catch (const std::invalid_argument& e) {
        notice_ = unposedText(e);
        return;
    } catch (const std::domain_error& e) {
        notice_ = sentence(shownMessage(e));
        return;
    }
    const Unsolvable* no = std::get_if<Unsolvable>(&shown.solved);
    const Eigen::VectorXd& drawn = no ? no->mode : std::get<Solution>(shown.solved).displacements;
    const double largest = drawn.size() ? drawn.cwiseAbs().maxCoeff() : 0;
    // A free motion has no size of its own: it is drawn a tenth of the mesh's.
    const bool chosen = drawing_.exaggeration > 0 && !no;
    shown.magnified = chosen ? drawing_.exaggeration : largest > 0 ? 0.1 * sizeOf(shown.problem.nodes) / largest : 0;
    shown.deformed = nodePixels(*mesh, width);
    for (std::size_t n = 0; drawn.size() && n < shown.deformed.size(); ++n) {
        const MappedPoint& at = mesh->nodes[n];
        const MappedPoint displaced{at.x + shown.magnified * drawn(Eigen::Index(2 * n)), at.y + shown.magnified * drawn(Eigen::Index(2 * n + 1))};
        const TPoint moved = pixelOf(mesh->frame, displaced, width);
        // Kept within the centred coordinates' range, however large the factor.
        shown.deformed[n] = {std::clamp(moved.X, -1000000, 1000000), std::clamp(moved.Y, -1000000, 1000000)};
    }
    if (no) {
        notice_ = unsolvableText(*no);
    } else {
        shown.figures = figuresOf(shown.problem, posed, std::get<Solution>(shown.solved), *mesh);
        notice_ = figuresText(*shown.figures, largest, shown.magnified);
        for (const std::string& warning : studyWarnings(*mesh, width, std::get<Solution>(shown.solved), userText))
            notice_ = fillIn(userText("Notices", "%1. Note: %2"), {notice_, warning});
    }
    if (editor_.Image1.hasSurface()) editor_.showDeformedMesh(shown.deformed);
    shown.elementRevision = editor_.Image2.revision();
    solution_ = std::move(shown);
}

const StressField* StudySolution::stressField() const {
    const Solution* solved = solution_ ? std::get_if<Solution>(&solution_->solved) : nullptr;
    if (!solved) return nullptr;
    if (!stress_.field || stress_.revision != revision_) {
        stress_.field.reset();
        stress_.field.emplace(solution_->problem, *solved, drawing_.recovery);
        stress_.revision = revision_;
    }
    return &*stress_.field;
}

void StudySolution::compareFormulations() {
    compared_.reset();
    const std::optional<Mesh>& mesh = editor_.shownMesh();
    if (!mesh) {
        notice_ = userText("Notices", "No mesh to solve: make one with Element > New Mesh or Element > Ready-made > Meshes");
        return;
    }
    const Study posed = study_.value_or(Study{});
    try {
        compared_ = Compared{*mesh, posed, studyTable(*mesh, posed)};
    } catch (const std::invalid_argument& e) {
        notice_ = unposedText(e);
    }
}

const StudyTable* StudySolution::formulationTable() const {
    const std::optional<Mesh>& mesh = editor_.shownMesh();
    if (!compared_ || !mesh || *mesh != compared_->mesh || study_.value_or(Study{}) != compared_->study) return nullptr;
    return &compared_->table;
}

const StressFill* StudySolution::stressFillShown() const {
    const StressField* field = stressField();
    const std::optional<Mesh>& mesh = editor_.shownMesh();
    if (!field || !mesh) return nullptr;
    const int width = editor_.Image2.Width(), height = editor_.Image2.Height();
    if (!fill_.fill || fill_.revision != revision_ || !(fill_.drawing == drawing_) || fill_.width != width || fill_.height != height) {
        fill_.fill.reset();
        fill_.fill = stressFill(meshElementsOn(*mesh, solution_->deformed), *field, drawing_.component, solution_->problem.material, width, height);
        fill_.revision = revision_, fill_.drawing = drawing_, fill_.width = width, fill_.height = height;
    }
    return &*fill_.fill;
}
