/*
 * Turns what the window asks for into commands on the editor, the history and the study, each
 * answered with an error text or nothing. Commands hand a lambda to run(), which clears the
 * notice, raises revision_, catches what is thrown, commits the step and then settles whether a
 * solution stays shown. A method with its own word for the status line therefore sets notice after
 * run() returns. While a study is shown solved, moves of a node go through runKeepingSolution()
 * and solve again within the same command. A command refused for want of an element only sets
 * notice and skips run(), so it makes no step.
 */
#include "Session.h"

#include "ElementStatus.h"
#include "ErrorBoxText.h"
#include "MeshOverlays.h"
#include "MeshStatus.h"
#include "PictureError.h"
#include "PictureLoader.h"
#include "UserText.h"

#include <algorithm>
#include <exception>
#include <new>

namespace {

// What the error box says of a failure of `work`; nothing when it succeeds.
std::optional<std::string> failureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        // The text is built while the exception is still alive, so nothing thrown by `work` passes
        // on to the caller as an exception.
        return errorBoxText(shownMessage(e));
    } catch (...) {
        return userText("Notices", "An unexpected error occurred.");
    }
    return std::nullopt;
}

}  // namespace

// Only '/' separates folders: "a/b.txt" gives "b.txt", a path without a slash comes back whole,
// and one that ends in a slash gives an empty name.
std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Session::Session(int viewWidth, int viewHeight) : editor(viewWidth, viewHeight) {}

// The order matters: command, then commit, then the solution, because the solution is looked up by
// the stamp of the step just made. Clearing notice first means a word set before the call is lost,
// while one set by the command itself, as solveAndDraw() does, stays.
std::optional<std::string> Session::run(const std::function<void()>& command) {
    notice.clear();
    ++revision_;
    bool outOfMemory = false;
    std::optional<std::string> failure = failureOf([&] {
        try {
            command();
        } catch (const std::bad_alloc&) {
            // failureOf() turns the exception into text and its type is lost, so running out of
            // memory is noted here before it is thrown on.
            outOfMemory = true;
            throw;
        }
    });
    // Out of memory part way, a command is taken back whole, since what it
    // had done by then was never meant as a step.
    if (outOfMemory) {
        failure = errorBoxText(userText("Notices", "There is not enough memory for this: nothing was changed"));
        // A revert that succeeds ends the run here, before commit(), so a command taken back makes
        // no step.
        if (!failureOf([this] { history.revert(); })) return failure;
    }
    // A failed command may have drawn part of its picture: that is a step too.
    if (!editor.nodeEditing.grabbedNode()) {
        // Recording the step can fail too. Its text is returned only when the command had none, so
        // the first failure is the one reported.
        const std::optional<std::string> unrecorded = failureOf([this] { history.commit(); });
        if (!failure) failure = unrecorded;
    }
    // A solve that ran out of memory part way left none in hand: the step shown is solved again if it was.
    if (outOfMemory) shownStudy.forgetSolutionStep();
    // A command that solved for itself has its step noted as solved. After any other, the step now
    // present decides: its solution is shown again if it was solved before, otherwise dropped,
    // unless the element view's picture did not change.
    if (keepSolution_ && !outOfMemory)
        shownStudy.noteSolvedStep();
    else
        shownStudy.showSolutionOfStep();
    return failure;
}

// The first switch takes the commands that call run() themselves or, like CompareFormulations, do
// without it; running them inside the second would nest one run() in another and commit twice.
// What falls through is run as one plain editor call.
std::optional<std::string> Session::command(Command command, const ElementKind* kind) {
    switch (command) {
        case Command::TransformShown: return transformShownElement();
        case Command::SplitNode: return splitNode();
        case Command::JoinNodes: return joinNodes();
        case Command::SolveStudy: return solveStudy();
        case Command::CompareFormulations: shownStudy.compareFormulations(); return std::nullopt;
        case Command::Undo: return undo();
        case Command::Redo: return redo();
        case Command::ReleaseNode: return releaseNode();
        default: break;
    }
    // Without a kind, TransformKind and DrawNodePoly draw nothing, but run() still clears the
    // notice and raises the revision.
    return run([&] {
        switch (command) {
            case Command::TransformFourNodes: editor.Button1Click(); break;
            case Command::TransformEightNodes: editor.Button3Click(); break;
            case Command::TransformKind:
                if (kind) editor.transform(*kind, editor.Image1);
                break;
            case Command::DrawFourNodes: editor.Button5Click(); break;
            case Command::DrawEightNodes: editor.Button4Click(); break;
            case Command::DrawNodePoly:
                if (kind) editor.drawNodePoly(*kind);
                break;
            case Command::DrawGrid: editor.Button6Click(); break;
            default: break;
        }
    });
}

std::optional<std::string> Session::loadPicture(const std::string& path) {
    return run([&] { editor.pictures.loadPicture(path); });
}

// A reading that failed earlier is thrown only here, inside run(), so it reaches the error box the
// same way as a file that loadPicture() cannot read.
std::optional<std::string> Session::showOpenedPicture(PictureOpening& opening) {
    return run([&] {
        if (opening.state() == PictureOpening::State::Failed) throw EInvalidGraphic(opening.error());
        editor.pictures.showOpenedPicture(opening.takePicture());
    });
}

std::optional<std::string> Session::pastePicture(const DecodedImage& picture) {
    return run([&] { editor.pictures.pastePicture(picture); });
}

// The node is let go before run(), which commits nothing while one is held. The empty command then
// exists only to record the finished drag as a step.
std::optional<std::string> Session::releaseNode() {
    editor.nodeEditing.releaseNode();
    if (!shownStudy.solving()) return run([] {});
    // The drag's last move was solved already: the step keeps what it shows, and the figures.
    const std::string figures = notice;
    // run() clears notice and nothing is solved here to fill it again, so the figures are kept
    // aside and put back.
    std::optional<std::string> failure = runKeepingSolution([] {});
    notice = figures;
    return failure;
}

// Undo goes through run() like a drawing command, so the step it comes back to is looked up among
// the solved ones and solved again if it is there.
std::optional<std::string> Session::undo() {
    editor.nodeEditing.releaseNode();
    return run([this] { history.undo(); });
}

std::optional<std::string> Session::redo() {
    editor.nodeEditing.releaseNode();
    return run([this] { history.redo(); });
}

// The width is compared before setSize() overwrites it. A change of height alone keeps the
// solutions, since node pixels are worked out from the width only; the raised revision still makes
// the stress field and its fill be built anew.
void Session::resizeViews(int width, int height, double density) {
    // The solutions' nodes were the old views' pixels.
    if (width != editor.Image2.Width()) shownStudy.forgetEverySolution();
    editor.Image1.setSize(width, height);
    editor.Image2.setSize(width, height);
    density_ = density;
    ++revision_;
}

std::string Session::statusLine() const {
    return statusLineText(editor, notice, inspection.pointer(), inspection.inspectedMeshElement(), inspection.pointsUnderPointer(), meshValidities_);
}

// Choosing a node changes no drawing and skips run(), so it makes no step. An arrow key without a
// selected node is left untaken for the caller. Pixels count downwards, so Up with `far` gives dx
// = 0, dy = -10, and Left without it dx = -1, dy = 0.
Session::KeyAnswer Session::nodeKey(NodeKey key, bool far) {
    if (key == NodeKey::Previous || key == NodeKey::Next) {
        editor.nodeEditing.selectNode(key == NodeKey::Next ? 1 : -1);
        return {true, std::nullopt};
    }
    if (!editor.nodeEditing.selectedNode()) return {};
    const int step = far ? 10 : 1;
    const int dx = key == NodeKey::Left ? -step : key == NodeKey::Right ? step : 0;
    const int dy = key == NodeKey::Up ? -step : key == NodeKey::Down ? step : 0;
    if (!shownStudy.solving()) return {true, run([&] { editor.nodeEditing.nudgeSelectedNode(dx, dy, aids.liveTransform); })};
    // The live transform is off here because solveAndDraw() draws the element view itself, from
    // the nodes just moved.
    return {true, runKeepingSolution([&] {
                editor.nodeEditing.nudgeSelectedNode(dx, dy, false);
                shownStudy.solveAndDraw();
            })};
}

std::optional<std::string> Session::transformShownElement() {
    if (!editor.showsSomething()) {
        notice = userText("Notices", "No element to transform yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly");
        return std::nullopt;
    }
    return run([this] { editor.transformShown(editor.Image1); });
}

// The state text is read after the run, from the element the editor then shows. element.kind is
// dereferenced, so it must not be null.
std::optional<std::string> Session::placeReadyMade(const ReadyMadeElement& element) {
    std::optional<std::string> failure = run([&] { editor.placeElement(*element.kind, readyMadeNodesFor(element, editor.Image2.Width())); });
    // What it is and, from the status line's usual text, whether it is valid.
    notice = fillIn(userText("Notices", "%1: %2"), {userText("ReadyMade", element.name), elementStateText(editor.shownElement(), editor.Image2.Width())});
    return failure;
}

// Solving again needs a mesh. In the other case run() drops a shown solution once the new nodes
// change the element view.
std::optional<std::string> Session::setElementNodes(const std::vector<TPoint>& nodes) {
    if (!shownStudy.solving() || !editor.shownMesh()) return run([&] { editor.setElementNodes(nodes, aids.liveTransform); });
    return runKeepingSolution([&] {
        editor.setElementNodes(nodes, false);
        shownStudy.solveAndDraw();
    });
}

std::string copiedNotice(ViewCopy what, bool hadPicture) {
    const bool reference = what == ViewCopy::ReferenceView;
    if (what == ViewCopy::ElementViewAsShown)
        // As shown, the view is always a picture: only memory can be missing for it.
        return hadPicture ? userText("Notices", "Copied the element view as shown")
                          : userText("Notices", "There is not enough memory for this: nothing was changed");
    if (!hadPicture)
        return reference ? userText("Notices", "The reference view holds no bitmap to copy") : userText("Notices", "The element view holds no bitmap to copy");
    return reference ? userText("Notices", "Copied the reference view") : userText("Notices", "Copied the element view");
}

std::string exportedNotice(const std::string& path) { return fillIn(userText("Notices", "Exported %1"), {fileNameOf(path)}); }

// A mesh comes before a single element. Its nodes are numbered from their index, so index 0 is
// listed as 1, while an element's rows follow its table and take the numbers from there.
std::optional<std::vector<Session::NodeRow>> Session::nodeCoordinates() {
    if (const std::optional<Mesh>& mesh = editor.shownMesh()) {
        std::vector<NodeRow> rows;
        const std::vector<TPoint> pixels = nodePixels(*mesh, editor.Image2.Width());
        for (std::size_t n = 0; n < pixels.size(); ++n) rows.push_back({int(n) + 1, pixels[n]});
        return rows;
    }
    const std::optional<PlacedElement> shown = editor.shownElement();
    if (!shown) {
        notice = userText("Notices", "No element yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly");
        return std::nullopt;
    }
    std::vector<NodeRow> rows;
    for (int k = 0; k < shown->element.nodeCount(); ++k) rows.push_back({shown->element.naturalNode(k).number, shown->element.node(k)});
    return rows;
}

// The file is read before anything is touched, so one that cannot be read leaves the pin, the aids
// and the study as they were. The document is changed only after a run without failure. `opened`
// holds what restore() had to say, or `named` if that was nothing, and stays empty when reading
// failed.
std::optional<std::string> Session::openRecord(const std::string& path, bool asDocument, const std::string& named) {
    std::string opened;
    std::optional<std::string> failure = run([&] {
        const ElementRecord record = editor.pictures.openElementFile(path);
        inspection.unpin();
        inspection.inspectFirstMeshElement();
        opened = editor.restore(record);
        aids.jacobian = record.jacobian;
        aids.naturalLines = record.naturalLines;
        aids.nodeNumbers = record.nodeNumbers;
        study = record.study;
        if (opened.empty()) opened = named;
    });
    if (!failure && asDocument) document.savedAs(path);
    if (!failure && !asDocument) document.forget();
    notice = opened;
    return failure;
}

std::optional<std::string> Session::openElementFile(const std::string& path) { return openRecord(path, true, fillIn(userText("Notices", "Opened %1"), {fileNameOf(path)})); }

std::optional<std::string> Session::setUpFrom(const std::string& path, const std::string& lesson) {
    return openRecord(path, false, fillIn(userText("Notices", "%1: set up"), {lesson}));
}

std::optional<std::string> Session::saveElementFile(const std::string& path) {
    const std::optional<ElementRecord> record = document.record();
    if (!record) {
        notice = userText("Notices", "No element to save yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly");
        return std::nullopt;
    }
    // `saved` is kept apart from the failure because recording the step can fail after the file is
    // written. The work then still counts as saved, and the failure is returned as well.
    bool saved = false;
    std::optional<std::string> failure = run([&] {
        ::saveElementFile(path, *record);
        saved = true;
    });
    if (!saved) return failure;
    document.savedAs(path);
    notice = fillIn(userText("Notices", "Saved %1"), {fileNameOf(path)});
    return failure;
}

