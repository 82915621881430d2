#pragma once

// The program as the window drives it, without any toolkit: the editor and
// its edit history with the rule of what makes a step, the aids that are
// on, the inspector's settings, the study, and the word the status line
// says; and its parts: the pointer and what the inspector shows
// (PointerInspection), the lessons (LessonList), the element file the work
// is (ElementDocument) and the study solved (StudySolution). The window
// turns each of its events into one call here and paints what the session
// tells it (ViewAids).

#include "EditHistory.h"
#include "ElementDocument.h"
#include "ElementEditor.h"
#include "ElementIntegration.h"
#include "ElementQuality.h"
#include "InspectorPages.h"
#include "LessonList.h"
#include "PointInspection.h"
#include "PointerInspection.h"
#include "ReadyMadeElements.h"
#include "MeshFit.h"
#include "ReadyMadeMeshes.h"
#include "StatusLine.h"
#include "StudySolution.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The aids' switches, all off at start.
struct AidSwitches {
    bool jacobian = false, naturalLines = false, nodeNumbers = false;
    bool liveTransform = false;  // a drag shows the element's transform
    bool jacobianAtPointer = false, gaussPoints = false;
    int plottedNode = 0;  // the shape function plotted, 1 .. 9, or 0 for none
    bool continuousPicture = false;  // the element's picture without the dots' holes
    // On a mesh: each element's number at its middle, and each element
    // filled in the colour of a quality measure (meshMeasures()'s index).
    bool elementNumbers = false, meshQuality = false;
    int meshMeasure = 0;
    bool operator==(const AidSwitches&) const = default;
};

// What a copy or an export did, as the status line says it (Session::say).
enum class ViewCopy { ElementView, ReferenceView, ElementViewAsShown };
std::string copiedNotice(ViewCopy what, bool hadPicture);
std::string exportedNotice(const std::string& path);

class Session {
public:
    Session(int viewWidth, int viewHeight);

    ElementEditor editor;
    EditHistory history{editor};
    AidSwitches aids;
    InspectorSettings inspector;
    // On a mesh, its study of plane elasticity: opened and saved with the
    // element file; a new mesh's has its cells 1 wide, a ready-made one's
    // the mesh's published size.
    std::optional<Study> study;
    SolutionDrawing solutionDrawing;
    LessonList lessons;
    // A word on what the last copy, paste or file command did; shown by
    // the status line until the pointer moves or the next command.
    std::string notice;
    // The element file the work is, and whether it changed since.
    ElementDocument document{editor, history, aids, study};
    // The study solved as the element view shows it, and its table.
    StudySolution shownStudy{editor, history, study, solutionDrawing, revision_, notice};

    // Runs a command to its end or to its first error, and returns the error
    // box's text for that. What it drew stays, and is a step for undo
    // either way, unless a node is held: a drag is one step, ended when the
    // node is let go (Command::ReleaseNode). A command that runs out of memory is
    // taken back instead: the views show the last step again.
    std::optional<std::string> run(const std::function<void()>& command);
    // What a button, a menu item or a key asks for, each run as a command:
    enum class Command {
        // The design's buttons and their menu commands.
        TransformFourNodes, TransformEightNodes, DrawFourNodes, DrawEightNodes, DrawGrid,
        // The same for the kind given, which need not have a button: its
        // "Draw ... NodePoly" and its Transform.
        DrawNodePoly, TransformKind,
        // Element > Transform: the element the element view shows, by its
        // own kind's transform; a notice when there is none yet.
        TransformShown,
        // Element > Split Node and Join Nodes, on the selected node, else
        // the node under the pointer; a notice when there is neither.
        SplitNode, JoinNodes,
        // Element > Solve Study: the mesh's study solved, the picture carried
        // onto the deformed mesh (the largest displacement a tenth of the
        // mesh's size, or as solutionDrawing says), and the figures in the
        // notice; or why it cannot be, with a free motion drawn where the
        // system has one. While the solution is shown every drag, nudge and
        // typed place of a node, and every change of the study or of how it
        // is drawn, solves it again; any other command that makes a step
        // leaves it, unless it leaves the solved picture as it was, and undo
        // and redo back to a solved step show it solved again.
        SolveStudy,
        // Compare Formulations: the study's figure for every formulation of
        // the mesh's kinds, kept (formulationTable); without a mesh, or with
        // a study that cannot be posed, none, and the notice says why.
        CompareFormulations,
        // Edit > Undo and Redo; a drag in progress ends first, as a step of its own.
        Undo, Redo,
        // The node held is let go: its drag is one step.
        ReleaseNode,
    };
    std::optional<std::string> command(Command command, const ElementKind* kind = nullptr);
    // A picture for the reference view: a file read here, what the window's
    // reader read (fitted to the view; or why it could not), or one pasted
    // as decoded.
    std::optional<std::string> loadPicture(const std::string& path);
    std::optional<std::string> showOpenedPicture(PictureOpening& opening);
    std::optional<std::string> pastePicture(const DecodedImage& picture);
    // The window's switches and the inspector's settings as its controls
    // set them, and a word for the status line from the window (why a paste was refused).
    template <typename Value>
    void setAid(Value AidSwitches::*which, Value value) { aids.*which = value; }
    void setInspector(const InspectorSettings& settings) { inspector = settings; }
    void say(const std::string& word) { notice = word; }
    // Goes up with every command and resize: what was worked out from the
    // element or the views before is then stale.
    std::uint64_t revision() const { return revision_; }
    // The views' size in device pixels, and the device pixels a point, for
    // the window's screen: the aids' lines are drawn that wide.
    void resizeViews(int width, int height, double density);
    double density() const { return density_; }

    // The pointer, the pin and what the inspector shows of the element they are on.
    PointerInspection inspection{editor, inspector, revision_};

    std::string statusLine() const;

    // The element view's keys, once its element is complete: the previous
    // or next node selected, or the selected one moved a device pixel (ten
    // when `far`) as a drag would move it. Whether the key was taken, and
    // the failure of the step if one was run.
    enum class NodeKey { Previous, Next, Left, Right, Up, Down };
    struct KeyAnswer {
        bool taken = false;
        std::optional<std::string> failure;
    };
    KeyAnswer nodeKey(NodeKey key, bool far);

    // Element > Ready-made: placed, and named with its validity.
    std::optional<std::string> placeReadyMade(const ReadyMadeElement& element);
    // Element > New Mesh and the ready-made meshes: shown, and named with
    // the mesh's validity and what does not fit.
    std::optional<std::string> showNewMesh(const ElementKind& kind, int columns, int rows);
    std::optional<std::string> placeReadyMadeMesh(const ReadyMadeMesh& mesh);
    std::optional<std::string> setStudy(const Study& posed);
    std::optional<std::string> setSolutionDrawing(const SolutionDrawing& drawing);
    // A press on the element view, and a drag of the node it grabbed to
    // pixel (x, y), as the editor takes them; with a solution shown, a
    // press that grabs a node leaves it shown.
    std::optional<std::string> pressElementView(int x, int y);
    std::optional<std::string> dragNodeTo(int x, int y);
    // Typed coordinates for the shown element's table.
    std::optional<std::string> setElementNodes(const std::vector<TPoint>& nodes);

    // Element > Node Coordinates: the shown element's nodes, by number, in
    // table order, or a mesh's by their numbers; a notice and none before
    // there is either.
    struct NodeRow {
        int number;
        TPoint at;
    };
    std::optional<std::vector<NodeRow>> nodeCoordinates();

    // File > Open Element and Save Element without their dialogs. An opened
    // file sets the aids it saved, becomes the document and is named in
    // the notice; a saved one becomes the document.
    std::optional<std::string> openElementFile(const std::string& path);
    // A lesson's Set Up: the element file opened as Open Element opens it,
    // as one step, but not as the document: saving asks for a name.
    std::optional<std::string> setUpFrom(const std::string& path, const std::string& lesson);
    std::optional<std::string> saveElementFile(const std::string& path);

private:
    // The commands command() runs.
    std::optional<std::string> releaseNode();
    std::optional<std::string> undo();
    std::optional<std::string> redo();
    std::optional<std::string> transformShownElement();
    std::optional<std::string> splitNode();
    std::optional<std::string> joinNodes();
    std::optional<std::string> solveStudy();
    std::uint64_t revision_ = 0;
    double density_ = 1;
    std::optional<std::string> showMesh(Mesh mesh, const std::string& name);
    // An element file opened, as the document or not, the notice `named` unless the file's own says more.
    std::optional<std::string> openRecord(const std::string& path, bool asDocument, const std::string& named);
    bool keepSolution_ = false;  // while a command solves again, run() leaves it solving
    std::optional<std::string> runKeepingSolution(const std::function<void()>& command);
    // The mesh node a command on one node works on: the selected one, else the one under the pointer.
    std::optional<int> meshNodeInHand() const;
    mutable ElementValidities meshValidities_;  // the status line's, on a mesh
};

// The file's name without its folder, as notices name it.
std::string fileNameOf(const std::string& path);
