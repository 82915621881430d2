/*
 * Judges a lesson step's check against the session and moves the lesson from step to step.
 * checkHolds reads the value it needs afresh through shownValidity, quantityOf or settingOf, and a
 * status or quantity that has no value fails. moveTo clamps the step through goTo, then calls
 * setUp when a later step brings its own state.
 */
#include "LessonRun.h"

#include "MeshFit.h"
#include "Session.h"

#include <algorithm>

namespace {

const char* shapeName(ElementShape shape) {
    switch (shape) {
        case ElementShape::Valid: return "valid";
        case ElementShape::Mirrored: return "mirrored";
        case ElementShape::Folded: return "folds";
        case ElementShape::Degenerate: break;
    }
    return "degenerate";
}

// A mesh takes precedence over a single element. Its worst element stands for it, or element 0
// when none is named worst; an empty mesh or an incomplete element gives none.
std::optional<ElementValidity> shownValidity(const Session& session) {
    if (const std::optional<Mesh>& mesh = session.editor.shownMesh()) {
        const MeshValidity v = meshValidity(*mesh, session.editor.Image2.Width());
        if (v.elements.empty()) return std::nullopt;
        return v.elements[std::size_t(v.worst.value_or(0))];
    }
    const std::optional<PlacedElement> shown = session.editor.shownElement();
    if (!shown || !shown->complete()) return std::nullopt;
    return shown->element.validity();
}

std::optional<double> quantityOf(const std::string& quantity, const Session& session) {
    if (quantity == "detJRatio") {
        const std::optional<ElementValidity> v = shownValidity(session);
        // The negated test turns away zero, negative and not-a-number alike. With detJ from 0.5 to
        // 2 the ratio is 4.
        if (!v || !(v->smallestDetJ > 0)) return std::nullopt;
        return v->largestDetJ / v->smallestDetJ;
    }
    if (quantity == "misfits") {
        if (!session.editor.shownMesh()) return std::nullopt;
        return double(misfitsOf(*session.editor.shownMesh(), session.editor.Image2.Width()).size());
    }
    const std::optional<ShownSolution>& solution = session.shownStudy.solution();
    if (!solution || !solution->figures) return std::nullopt;
    return quantity == "ratio" ? solution->figures->ratio : solution->figures->patchError;
}

// The type counts as much as the value: compared as variants in checkHolds, the integer 1 does not
// equal true.
std::variant<bool, int, std::string> settingOf(const std::string& setting, const Session& session) {
    const AidSwitches& on = session.aids;
    const std::pair<const char*, bool> switches[] = {
        {"jacobian", on.jacobian},       {"naturalLines", on.naturalLines},         {"nodeNumbers", on.nodeNumbers},
        {"liveTransform", on.liveTransform}, {"gaussPoints", on.gaussPoints},     {"jacobianAtPointer", on.jacobianAtPointer},
        {"continuousPicture", on.continuousPicture}, {"elementNumbers", on.elementNumbers}, {"meshQuality", on.meshQuality},
        {"stressField", session.solutionDrawing.stress},
    };
    for (const auto& [name, value] : switches)
        if (setting == name) return value;
    if (setting == "plottedNode") return on.plottedNode;
    if (setting == "rule") return session.inspector.rule;
    // A lesson names the four-node formulation as element files do.
    return std::string(formulationOf(FourNodeQuad, session.study.value_or(Study{}).formulation).fileName);
}

}  // namespace

bool checkHolds(const LessonCheck& check, const Session& session) {
    if (const StatusCheck* s = std::get_if<StatusCheck>(&check)) {
        const std::optional<ElementValidity> v = shownValidity(session);
        return v && s->status == shapeName(v->shape);
    }
    if (const QuantityCheck* q = std::get_if<QuantityCheck>(&check)) {
        const std::optional<double> value = quantityOf(q->quantity, session);
        // Both bounds are inclusive and a missing one leaves its side open: from 1 with no upper
        // bound, 1 and 50 both hold.
        return value && (!q->from || *value >= *q->from) && (!q->to || *value <= *q->to);
    }
    const SettingCheck& s = std::get<SettingCheck>(check);
    return settingOf(s.setting, session) == s.is;
}

// The lesson must have a step: with none, clamp would get an upper limit of -1.
void LessonRun::goTo(int step) { step_ = std::clamp(step, 0, int(lesson_.steps.size()) - 1); }

LessonRun::StepMove LessonRun::moveTo(int step, Session& session) {
    const int from = step_;
    goTo(step);
    // Compared after clamping: on the last of four steps, asking for step 4 gives 3 again, so
    // nothing is set up twice.
    if (step_ <= from || shownStep().state.empty()) return {};
    return {true, setUp(session)};
}

std::optional<std::string> LessonRun::setUp(Session& session) const {
    // The step shown stays put while the search goes back: at step 3, with states on 0 and 1, the
    // state of 1 is opened.
    for (int k = step_; k >= 0; --k)
        if (const std::string& state = lesson_.steps[std::size_t(k)].state; !state.empty())
            return session.setUpFrom(state, lesson_.title);
    return std::nullopt;  // the first step always has a state
}
