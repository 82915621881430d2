// Whatever a user does, the views and the strip show what the document
// holds: after each command of a seeded random sequence, what the session
// shows (both views' pixels with their aids painted over them, the status
// line, the legends and the colour scales) is what a fresh session shows
// once it has opened the document saved at that point.
//
// What an element file does not hold is carried over to the fresh session
// by hand, each for the reason given where it is carried.

#include "OverlayPainter.h"
#include "ReadyMadeElements.h"
#include "ReadyMadeMeshes.h"
#include "Session.h"
#include "ViewAids.h"
#include "NodePlacement.h"
#include "support/ScratchFolder.h"
#include "support/TestPictureReader.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <sstream>

namespace {

constexpr int Side = 400;

// A view's picture with the aids painted over it, as the screen shows it at density 1.
QImage shownView(const ViewModel& view, const std::function<void(QPainter&)>& paintAids) {
    QImage image(view.Width(), view.Height(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (const TBitmap* bitmap = view.bitmap())
        for (int y = 0; y < view.Height(); ++y)
            for (int x = 0; x < view.Width(); ++x) {
                const unsigned c = unsigned(bitmap->pixels().pixel(x, y));
                image.setPixel(x, y, qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
            }
    QPainter painter(&image);
    paintAids(painter);
    return image;
}

std::string scaleText(const std::optional<ColourScale>& scale) {
    if (!scale) return "-";
    std::ostringstream text;
    text << scale->caption << ' ' << scale->unit << ' ' << scale->from << ' ' << scale->to << ' ' << scale->ticks.size();
    return text.str();
}

// Everything the views and the strip show, but the notice: that says what
// the last command did, and no file holds a command.
struct Frame {
    QImage reference, element;
    std::string texts;
};

Frame frameOf(Session& session) {
    session.notice.clear();
    AidPixels pixels;
    const ElementEditor& editor = session.editor;
    Frame frame;
    frame.reference = shownView(editor.Image1, [&](QPainter& p) {
        paintReferenceViewAids(p, 1, referenceViewAids(session, pixels), editor.Image1.Width(), editor.Image1.Height());
    });
    frame.element = shownView(editor.Image2, [&](QPainter& p) {
        paintElementViewAids(p, 1, elementViewAids(session, pixels), pixels.elementAids, editor.Image2.Width(), editor.Image2.Height());
    });
    std::string& texts = frame.texts;
    texts = session.statusLine() + '\n';
    for (const std::string& legend : aidLegends(session)) texts += legend + '\n';
    const ColourScalesShown scales = colourScalesShown(session);
    for (const std::optional<ColourScale>* s : {&scales.reference, &scales.jacobian, &scales.element, &scales.quality, &scales.stress})
        texts += scaleText(*s) + '\n';
    return frame;
}

// The commands a user has, by menu, button, key and mouse, each drawn at random.
class RandomUser {
public:
    RandomUser(Session& session, unsigned seed) : s(session), random(seed) {}

    // Runs one command and says which, for the failure's message.
    std::string act() {
        const int pick = int(random() % 29);
        switch (pick) {
            case 0: s.run([this] { s.editor.Button6Click(); }); return "Draw Grid";
            case 1: s.run([this] { s.editor.Button5Click(); }); return "Draw 4 NodePoly";
            case 2: s.run([this] { s.editor.Button4Click(); }); return "Draw 8 NodePoly";
            case 3: s.run([this] { s.editor.drawNodePoly(NineNodeQuad); }); return "Draw 9 NodePoly";
            case 4: s.run([this] { s.editor.Button1Click(); }); return "Transform (four nodes)";
            case 5: s.run([this] { s.editor.Button3Click(); }); return "Transform (eight nodes)";
            case 6: s.command(Session::Command::TransformShown); return "Element > Transform";
            case 7:
            case 8: {
                const int x = 60 + int(random() % 280), y = 60 + int(random() % 280);
                s.pressElementView(x, y);
                s.command(Session::Command::ReleaseNode);
                return "press at " + std::to_string(x) + "," + std::to_string(y);
            }
            case 9: return drag();
            case 10: {
                static const Session::NodeKey keys[] = {Session::NodeKey::Previous, Session::NodeKey::Next, Session::NodeKey::Left,
                                                        Session::NodeKey::Right,    Session::NodeKey::Up,   Session::NodeKey::Down};
                const int k = int(random() % 6);
                s.nodeKey(keys[k], random() % 2);
                return "node key " + std::to_string(k);
            }
            case 11: s.command(Session::Command::Undo); return "Undo";
            case 12: s.command(Session::Command::Redo); return "Redo";
            case 13: {
                const ReadyMadeElement& e = readyMadeElements()[random() % readyMadeElements().size()];
                s.placeReadyMade(e);
                return std::string("ready-made ") + e.name;
            }
            case 14: {
                static const ElementKind* kinds[] = {&FourNodeQuad, &EightNodeQuad, &NineNodeQuad};
                const int k = int(random() % 3), columns = 1 + int(random() % 3), rows = 1 + int(random() % 3);
                s.showNewMesh(*kinds[k], columns, rows);
                return "New Mesh " + std::to_string(k) + " " + std::to_string(columns) + "x" + std::to_string(rows);
            }
            case 15: {
                const ReadyMadeMesh& m = readyMadeMeshes()[random() % readyMadeMeshes().size()];
                s.placeReadyMadeMesh(m);
                return std::string("ready-made mesh ") + m.name;
            }
            case 16: s.command(Session::Command::SplitNode); return "Split Node";
            case 17: s.command(Session::Command::JoinNodes); return "Join Nodes";
            case 18:
            case 19: s.command(Session::Command::SolveStudy); return "Solve Study";
            case 20: {
                Study study = s.study.value_or(Study{});
                study.material.E *= random() % 2 ? 2 : 0.5;
                s.setStudy(study);
                return "study's E";
            }
            case 21: {
                SolutionDrawing drawing = s.solutionDrawing;
                const int what = int(random() % 3);
                if (what == 0) drawing.stress = !drawing.stress;
                if (what == 1) drawing.component = drawing.component == StressComponent::VonMises ? StressComponent::SigmaX : StressComponent::VonMises;
                if (what == 2) drawing.exaggeration = drawing.exaggeration > 0 ? 0 : 20;
                s.setSolutionDrawing(drawing);
                return "solution drawing " + std::to_string(what);
            }
            case 22: {
                const int node = int(random() % 10);
                s.aids.plottedNode = node;
                s.run([] {});
                return "plot N" + std::to_string(node);
            }
            case 23: {
                s.inspector.open = !s.inspector.open;
                s.inspector.mode = int(random() % 6);
                return "inspector's mode";
            }
            default: return toggleAid(pick - 24);
        }
    }

private:
    std::string drag() {
        std::vector<TPoint> nodes;
        if (const std::optional<Mesh>& mesh = s.editor.shownMesh())
            nodes = nodePixels(*mesh, Side);
        else if (const std::optional<PlacedElement> shown = s.editor.shownElement())
            for (int k = 0; k < shown->placed; ++k) nodes.push_back(shown->element.node(k));
        if (nodes.empty()) return "no drag";
        const TPoint at = nodes[random() % nodes.size()];
        const TPoint from = CentredToPixel(Side, Side, at.X, at.Y);
        const int dx = int(random() % 41) - 20, dy = int(random() % 41) - 20;
        s.pressElementView(from.X, from.Y);
        s.dragNodeTo(from.X + dx / 2, from.Y + dy / 2);
        s.dragNodeTo(from.X + dx, from.Y + dy);
        s.command(Session::Command::ReleaseNode);
        return "drag " + std::to_string(from.X) + "," + std::to_string(from.Y) + " by " + std::to_string(dx) + "," + std::to_string(dy);
    }
    // The aids' switches, as the View menu flips them.
    std::string toggleAid(int which) {
        AidSwitches& a = s.aids;
        bool* switches[] = {&a.jacobian, &a.naturalLines, &a.nodeNumbers, &a.gaussPoints, &a.continuousPicture};
        const char* names[] = {"Jacobian", "lines", "node numbers", "Gauss points", "continuous picture"};
        *switches[which] = !*switches[which];
        if (which == 4) a.elementNumbers = !a.elementNumbers, a.meshQuality = !a.meshQuality;
        s.run([] {});
        return std::string("toggle ") + names[which];
    }

    Session& s;
    std::mt19937 random;
};

// A fresh session that opened the document `watched` would save now, with
// what the file does not hold carried over.
void openAsSaved(const Session& watched, Session& fresh, const std::string& path) {
    fresh.editor.pictures.pictureReader = testPictureReader();
    saveElementFile(path, *watched.document.record());
    ASSERT_FALSE(fresh.openElementFile(path));
    // The file keeps three of the aids' switches, which the open sets; the
    // others, and the inspector, are the window's settings and kept by it.
    ASSERT_EQ(fresh.aids.jacobian, watched.aids.jacobian);
    ASSERT_EQ(fresh.aids.naturalLines, watched.aids.naturalLines);
    ASSERT_EQ(fresh.aids.nodeNumbers, watched.aids.nodeNumbers);
    fresh.aids = watched.aids;
    fresh.inspector = watched.inspector;
    // How a solution is drawn is the study window's setting.
    fresh.setSolutionDrawing(watched.solutionDrawing);
    // The keyboard's selection is where the user left it, not the document's.
    for (int k = 0; k < 40 && fresh.editor.nodeEditing.selectedNode() != watched.editor.nodeEditing.selectedNode(); ++k) fresh.editor.nodeEditing.selectNode(1);
    // A file holds the mesh and its study, not whether it was solved: the fresh session solves it.
    if (watched.shownStudy.solving()) fresh.command(Session::Command::SolveStudy);
}

// Where two pictures differ, for the failure's message.
std::string differences(const QImage& a, const QImage& b) {
    int count = 0, left = a.width(), top = a.height(), right = -1, bottom = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++count, left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    return std::to_string(count) + " pixels differ, within (" + std::to_string(left) + ", " + std::to_string(top) + ") - (" + std::to_string(right) + ", " +
           std::to_string(bottom) + ")";
}

class FramePropertyTest : public testing::TestWithParam<unsigned> {
protected:
};

TEST_P(FramePropertyTest, EveryCommandShowsWhatTheSavedDocumentShows) {
    Session session(Side, Side);
    session.editor.pictures.pictureReader = testPictureReader();
    session.history.restart();
    RandomUser user(session, GetParam());
    std::string done;
    for (int step = 1; step <= 200; ++step) {
        const std::string command = user.act();
        done += std::to_string(step) + ". " + command + "\n";
        // Nothing to save, nothing a file could show.
        if (!session.document.record()) continue;
        // The node tables are the process's, not a session's: the watched
        // session's are put back once the fresh one has shown its frame.
        const PlacementState watched = session.editor.placementState();
        const Frame shown = frameOf(session);
        Session fresh(Side, Side);
        ASSERT_NO_FATAL_FAILURE(openAsSaved(session, fresh, scratchPath("frame-" + std::to_string(GetParam()) + ".isoel"))) << done;
        const Frame saved = frameOf(fresh);
        session.editor.setPlacementState(watched);
        ASSERT_EQ(shown.texts, saved.texts) << done;
        ASSERT_TRUE(shown.reference == saved.reference) << "the reference view after\n" << done;
        // A transform is of the reference as it was then: one drawn since
        // (Draw Grid after Transform) leaves it, but a file holds the
        // reference as it is now, and that is what opening it transforms.
        const ElementViewDrawing& drawing = session.editor.elementViewDrawing();
        if (drawing.what == ElementViewDrawing::What::Transform && drawing.referenceRevision != session.editor.Image1.revision()) continue;
        ASSERT_TRUE(shown.element == saved.element) << "the element view after\n" << done << differences(shown.element, saved.element);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FramePropertyTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

}  // namespace

int main(int argc, char** argv) {
    // Painted into images only: no display is needed, nor wanted while the tests are listed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
