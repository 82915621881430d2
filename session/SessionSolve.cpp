// The session's solve: the mesh's study posed, solved and drawn deformed,
// and solved again at every change while it is shown.

#include "Session.h"
#include "UserText.h"

// run() turns what the command throws into its return value, so the flag is lowered after a failed
// command too and does not reach the next one.
std::optional<std::string> Session::runKeepingSolution(const std::function<void()>& command) {
    keepSolution_ = true;
    std::optional<std::string> failure = run(command);
    keepSolution_ = false;
    return failure;
}

std::optional<std::string> Session::solveStudy() {
    if (!editor.shownMesh()) {
        notice = userText("Notices", "No mesh to solve: make one with Element > New Mesh or Element > Ready-made > Meshes");
        return std::nullopt;
    }
    // Solving starts before the run because noteSolvedStep(), called at its end, does nothing
    // unless solving is on.
    shownStudy.startSolving();
    return runKeepingSolution([this] { shownStudy.solveAndDraw(); });
}

std::optional<std::string> Session::setStudy(const Study& posed) {
    study = posed;
    if (!shownStudy.solving()) return std::nullopt;
    return solveStudy();
}

std::optional<std::string> Session::setSolutionDrawing(const SolutionDrawing& drawing) {
    // Compared before the old drawing is overwritten. Only the exaggeration moves the drawn nodes;
    // another component or recovery just needs the stress field and fill rebuilt.
    const bool redraw = drawing.exaggeration != solutionDrawing.exaggeration;
    solutionDrawing = drawing;
    ++revision_;  // the stress field's aid follows
    if (!shownStudy.solving() || !redraw) return std::nullopt;
    return solveStudy();
}

std::optional<std::string> Session::pressElementView(int x, int y) {
    // The empty command commits nothing, as the node is now held, but keeps the solution from
    // being dropped. A press that grabs no node goes to the editor as usual.
    if (shownStudy.solving() && editor.nodeEditing.grabNodeNear(x, y)) return runKeepingSolution([] {});
    return run([&] { editor.pressElementView(x, y); });
}

std::optional<std::string> Session::dragNodeTo(int x, int y) {
    if (!shownStudy.solving() || !editor.nodeEditing.grabbedNode()) return run([&] { editor.nodeEditing.dragNodeTo(x, y, aids.liveTransform); });
    // Every move solves anew, yet no step is made until the node is let go.
    return runKeepingSolution([&] {
        editor.nodeEditing.dragNodeTo(x, y, false);
        shownStudy.solveAndDraw();
    });
}
