// The menu bar: every command of the window, with its shortcut and a tooltip.
// The design's six commands are here too, each doing what its button does.

#include "CommandLine.h"
#include "ElementStatus.h"
#include "HandbookWindow.h"
#include "MeshOverlays.h"
#include "NewMeshDialog.h"
#include "NodeCoordinatesDialog.h"
#include "ReadyMadeElements.h"
#include "main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>

#include <functional>

namespace {

// One item of a menu: what it says, its shortcut, what its tooltip explains,
// and what it runs. An item for a check box is checkable and kept in step
// with the box.
struct MenuItem {
    const char* text;  // UTF-8, with the accelerator's '&'
    const char* shortcut;  // more than one are separated by "; "
    const char* toolTip;
    std::function<void(TForm1&)> run;
    QCheckBox* TForm1::*box = nullptr;
    QAction* TForm1::*action = nullptr;  // where the window keeps the item
    bool checkable = false;              // a switch of its own, not a check box's
    bool windowsKey = false;             // its shortcut is the window's own key, only shown here
};
struct Menu {
    const char* title;
    std::vector<MenuItem> items;  // a null text separates groups
};

const MenuItem Separator{nullptr, nullptr, nullptr, nullptr};

std::vector<Menu> menus() {
    return {
        {"&File",
         {
             {"&Open Picture\u2026", "Ctrl+O",
              "Puts a PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF or EMF picture into the reference view, fitted to the reference square",
              [](TForm1& w) { w.openPicture(); }},
             {"Open &Element\u2026", "Ctrl+Shift+O", "Opens an element file: the element, the reference pattern and the aids as they were saved",
              [](TForm1& w) { w.openElement(); }},
             {"&Save Element", "Ctrl+S", "Saves the element, the reference pattern and the aids to the element file (asks for a name the first time)",
              [](TForm1& w) { w.saveElement(); }},
             {"Save Element &As\u2026", "Ctrl+Shift+S", "Saves the element to an element file of a new name",
              [](TForm1& w) { w.saveElementAs(); }},
             {"Open &Lesson\u2026", "", "Opens a lesson file, a teacher's own or one installed, in the lessons' window",
              [](TForm1& w) { w.openLesson(); }},
             Separator,
             {"E&xport Element View\u2026", "Ctrl+E",
              "Writes the element view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors",
              [](TForm1& w) { w.exportView(true); }},
             {"Export &Reference View\u2026", "Ctrl+Shift+E",
              "Writes the reference view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors",
              [](TForm1& w) { w.exportView(false); }},
             Separator,
             {"&Quit", "Ctrl+Q", "Closes the program", [](TForm1& w) { w.close(); }},
         }},
        {"&Edit",
         {
             {"&Undo", "Ctrl+Z",
              "Takes back the last step: a command, a press, a whole drag, a nudge, typed coordinates, a ready-made element or a picture",
              [](TForm1& w) { w.undo(); }, nullptr, &TForm1::undoAction},
             {"&Redo", "Ctrl+Shift+Z; Ctrl+Y", "Does again the step that Undo took back", [](TForm1& w) { w.redo(); }, nullptr,
              &TForm1::redoAction},
             Separator,
             {"&Copy Element View", "Ctrl+C", "Copies the element view's picture to the clipboard",
              [](TForm1& w) { w.copyView(w.Editor.Image2); }},
             {"Copy &Reference View", "Ctrl+Shift+C", "Copies the reference view's picture to the clipboard",
              [](TForm1& w) { w.copyView(w.Editor.Image1); }},
             {"Copy Element View as &Shown", "Ctrl+Alt+C",
              "Copies the element view as the screen shows it, aids included, as an export to PNG writes it",
              [](TForm1& w) { w.copyViewAsShown(); }},
             {"&Paste", "Ctrl+V", "Puts the clipboard's picture into the reference view, fitted to the reference square",
              [](TForm1& w) { w.pasteIntoReferenceView(); }},
         }},
        {"E&lement",
         {
             {"Draw &Grid", "", "Paints the red and blue checkerboard into the reference view",
              [](TForm1& w) { w.Button6Click(); }},
             {"&Load Image\u2026", "", "Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size",
              [](TForm1& w) { w.Button2Click(); }},
             Separator,
             {"Draw &4 NodePoly", "", "Starts a four-node element: click its four corners",
              [](TForm1& w) { w.Button5Click(); }},
             {"Draw &8 NodePoly", "", "Starts an eight-node element: click its eight nodes round the boundary",
              [](TForm1& w) { w.Button4Click(); }},
             {"Draw &9 NodePoly", "Ctrl+9",
              "Starts a nine-node element: click its eight nodes round the boundary, then the centre node",
              [](TForm1& w) { w.runCommand([&w] { w.Editor.drawNineNodePoly(); }); }},
             Separator,
             {"Transform Four-Node Element", "", "Carries the reference square onto the four-node element",
              [](TForm1& w) { w.Button1Click(); }},
             {"Transform Eight-Node Element", "", "Carries the reference square onto the eight-node element",
              [](TForm1& w) { w.Button3Click(); }},
             {"Transform Nine-Node Element", "", "Carries the reference square onto the nine-node element",
              [](TForm1& w) { w.runCommand([&w] { w.Editor.transformNineNodes(); }); }},
             {"Node &Coordinates\u2026", "Ctrl+L", "A table of the element's nodes in centred coordinates, to type them exactly",
              [](TForm1& w) { w.showNodeCoordinates(); }},
             {"&Transform", "Ctrl+T", "Carries the reference square onto the element the element view shows, or its mesh's layout onto the mesh",
              [](TForm1& w) { w.transformShownElement(); }},
             Separator,
             {"New &Mesh\u2026", "Ctrl+M",
              "Clears the element view and shows a mesh of columns \u00D7 rows elements of one kind over the reference square's cells",
              [](TForm1& w) { w.newMesh(); }},
             {"S&plit Node", "Ctrl+K",
              "The selected node, or the one under the pointer, becomes one node per element that held it: drag one to open a crack",
              [](TForm1& w) { w.meshCommand(&Session::splitNode); }},
             {"&Join Nodes", "Ctrl+J", "Nodes at the selected node's place, or the pointer's node's, become one node again",
              [](TForm1& w) { w.meshCommand(&Session::joinNodes); }},
             {"S&olve Study", "Ctrl+R",
              "Solves plane elasticity on the mesh by its study and carries the picture onto the deformed mesh, exaggerated; "
              "the status line gives the figures",
              [](TForm1& w) { w.meshCommand(&Session::solveStudy); }},
             {"Stud&y\u2026", "Ctrl+Shift+R",
              "The mesh's study: the material, each kind's formulation, the load case, how the solution is drawn, "
              "and every formulation's figure in a table to copy",
              [](TForm1& w) { w.showStudyWindow(); }},
         }},
        {"&View",
         {
             {"&Jacobian", "", "Shades det J over the element", nullptr, &TForm1::jacobianBox},
             {"\u03BE, \u03B7 &Lines", "", "Draws the images of the natural coordinate lines on the element", nullptr,
              &TForm1::naturalLinesBox},
             {"Node &Numbers", "", "Numbers the nodes on both views", nullptr, &TForm1::nodeNumbersBox},
             {"Live &Transform", "", "While a node is dragged, the picture follows it", nullptr, &TForm1::liveTransformBox},
             {"J&acobian at Pointer", "",
              "Draws J at the point under the pointer: its rows as arrows, and the ellipse a small circle of (\u03BE, \u03B7) maps to",
              [](TForm1& w) { w.showJacobianAtPointer(); }, nullptr, &TForm1::jacobianAtPointerAction, true},
             {"&Gauss Points", "",
              "Draws the Gauss rule's points: dots on the reference square, and on the element disks of area weight \u00D7 |det J|, red where det J < 0",
              [](TForm1& w) { w.repaintAids(); }, nullptr, &TForm1::gaussPointsAction, true},
             {"&Continuous Picture", "",
              "Covers the element with the reference picture as the map carries it, each pixel from its preimage, without the dots' holes",
              [](TForm1& w) { w.repaintAids(); }, nullptr, &TForm1::continuousPictureAction, true},
             {"&Element Numbers", "", "Numbers each element of a mesh at its middle, beside the nodes' numbers",
              [](TForm1& w) { w.switchMeshAids(); }, nullptr, &TForm1::elementNumbersAction, true},
             {"Mesh &Quality", "",
              "Fills each element of a mesh in the colour of the chosen quality measure, in place of the Jacobian shading, and outlines the worst",
              [](TForm1& w) { w.switchMeshAids(); }, nullptr, &TForm1::meshQualityAction, true},
             Separator,
             {"&Inspector", "Ctrl+I", "N, their derivatives, J, det J, J's inverse and B at the point under the pointer or pinned",
              [](TForm1& w) { w.showInspector(); }},
             // P is the window's own key (TForm1::keyPressEvent): the menu only shows it.
             {"&Pin Point Under Pointer", "P", "Pins the point under the pointer for the inspector, or unpins it (Escape unpins it too)",
              [](TForm1& w) { w.togglePin(); }, nullptr, nullptr, false, true},
         }},
        {"&Help",
         {
             {"&Handbook", "F1", "How to use the program, the formulas, the shortcuts and the file formats",
              [](TForm1& w) { w.showHandbook(); }},
             {"&Lessons", "", "Lessons of a few short steps each: set one up, do its task, and the program says when it is done and what it shows",
              [](TForm1& w) { w.showLessons(); }},
             {"&About", "", "The program's version and licence", [](TForm1& w) { w.showAbout(); }},
         }},
    };
}

}  // namespace

void TForm1::buildMenus() {
    for (const Menu& m : menus()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(m.title));
        menu->setToolTipsVisible(true);
        for (const MenuItem& item : m.items) {
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::fromUtf8(item.text));
            action->setToolTip(QString::fromUtf8(item.toolTip));
            if (*item.shortcut) action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.shortcut)));
            // Active only in the open menu, where nothing else takes the key.
            if (item.windowsKey) action->setShortcutContext(Qt::WidgetShortcut);
            if (item.action) this->*item.action = action;
            if (item.checkable) action->setCheckable(true);
            if (item.box) {
                QCheckBox* box = this->*item.box;
                action->setCheckable(true);
                connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
                connect(box, &QCheckBox::toggled, action, &QAction::setChecked);
                continue;
            }
            connect(action, &QAction::triggered, this, [this, run = item.run] { run(*this); });
        }
        if (QString(m.title) == "E&lement") addReadyMadeMenu(menu);
        if (QString(m.title) == "&View") {
            addShapeFunctionMenu(menu);
            addQualityMeasureMenu(menu);
        }
    }
}

// Element > Ready-made: a submenu for each kind, listing its elements.
void TForm1::addReadyMadeMenu(QMenu* elementMenu) {
    elementMenu->addSeparator();
    QMenu* readyMade = elementMenu->addMenu("&Ready-made");
    readyMade->setToolTipsVisible(true);
    readyMade->menuAction()->setToolTip("Elements a lecture shows, placed exactly rather than clicked");
    const std::pair<const ElementKind*, const char*> kinds[] = {
        {&FourNodeQuad, "&Four-node"}, {&EightNodeQuad, "&Eight-node"}, {&NineNodeQuad, "&Nine-node"}};
    for (const auto& [kind, title] : kinds) {
        QMenu* submenu = readyMade->addMenu(title);
        submenu->setToolTipsVisible(true);
        submenu->menuAction()->setToolTip(QString("Ready-made %1s").arg(QString(kind->name).toLower()));
        for (const ReadyMadeElement& element : readyMadeElements()) {
            if (element.kind != kind) continue;
            QAction* action = submenu->addAction(QString::fromUtf8(element.name));
            action->setToolTip(QString("Places the %1 %2 exactly").arg(QString(kind->name).toLower(), element.name));
            connect(action, &QAction::triggered, this, [this, &element] { placeReadyMade(element); });
        }
    }
    QMenu* meshes = readyMade->addMenu("&Meshes");
    meshes->setToolTipsVisible(true);
    meshes->menuAction()->setToolTip("Meshes lectures and benchmarks use, scaled into the element view");
    for (const ReadyMadeMesh& mesh : readyMadeMeshes()) {
        QAction* action = meshes->addAction(QString::fromUtf8(mesh.name));
        action->setToolTip(QString("Shows the mesh %1, its reference layout its own shape on the reference square").arg(QString::fromUtf8(mesh.name)));
        connect(action, &QAction::triggered, this, [this, &mesh] { meshCommand([&mesh](Session& s) { return s.placeReadyMadeMesh(mesh); }); });
    }
}

// View > Shape Function: None, or a node of the shown element's kind; the
// nodes it does not have are disabled.
void TForm1::addShapeFunctionMenu(QMenu* viewMenu) {
    QAction* firstSeparator = nullptr;
    for (QAction* action : viewMenu->actions())
        if (action->isSeparator()) {
            firstSeparator = action;
            break;
        }
    QMenu* plot = new QMenu("Shape &Function", viewMenu);
    viewMenu->insertMenu(firstSeparator, plot);
    plot->setToolTipsVisible(true);
    plot->menuAction()->setToolTip("Plots one node's shape function over both views, with contour lines at every 0.25");
    auto* group = new QActionGroup(plot);
    for (int node = 0; node <= MaxElementNodes; ++node) {
        QAction* action = plot->addAction(node == 0 ? QString("&None") : QString("Node &%1").arg(node));
        action->setCheckable(true);
        action->setChecked(node == 0);
        action->setToolTip(node == 0 ? QString("No shape-function plot")
                                     : QString("N%1 as colours, orange below 0 and purple above, with contours at every 0.25 and node %1 ringed").arg(node));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, node] { plotShapeFunction(node); });
        shapeFunctionActions.push_back(action);
    }
    // A mesh has more nodes than a menu lists.
    QAction* other = plot->addAction("&Other Node\u2026");
    other->setToolTip("The global shape function of any node of the mesh, by its number");
    connect(other, &QAction::triggered, this, [this] {
        bool ok = false;
        const int node = QInputDialog::getInt(this, "Shape Function", "Node of the mesh:", std::max(1, plottedNode()), 1,
                                              std::max(1, session.shownNodeCount()), 1, &ok);
        if (ok) plotShapeFunction(node);
    });
    connect(plot, &QMenu::aboutToShow, this, [this, other] {
        const int nodes = session.shownNodeCount();
        for (int node = 1; node < int(shapeFunctionActions.size()); ++node) shapeFunctionActions[std::size_t(node)]->setEnabled(node <= nodes);
        other->setEnabled(Editor.shownMesh().has_value());
    });
}

// Both views drawn again, as for any aid switched, and the scales: Mesh
// Quality's takes the Jacobian's place.
void TForm1::switchMeshAids() {
    session.aids.elementNumbers = elementNumbersAction->isChecked();
    session.aids.meshQuality = meshQualityAction->isChecked();
    repaintAids();
    updateColourScales();
}

// View > Quality Measure: the measure Mesh Quality colours by, scaled jacobian at start.
void TForm1::addQualityMeasureMenu(QMenu* viewMenu) {
    QMenu* measures = new QMenu("Quality &Measure", viewMenu);
    const QList<QAction*> actions = viewMenu->actions();
    const auto after = std::find(actions.begin(), actions.end(), meshQualityAction);
    viewMenu->insertMenu(after + 1 < actions.end() ? *(after + 1) : nullptr, measures);
    measures->setToolTipsVisible(true);
    measures->menuAction()->setToolTip("Which of Verdict's measures Mesh Quality colours the elements by");
    auto* group = new QActionGroup(measures);
    for (int k = 0; k < int(meshMeasures().size()); ++k) {
        QAction* action = measures->addAction(QString::fromLatin1(meshMeasures()[std::size_t(k)].name));
        action->setCheckable(true);
        action->setChecked(k == session.aids.meshMeasure);
        action->setToolTip(QString("Colours each element by its %1, as VTK's vtkMeshQuality computes it")
                               .arg(QString::fromLatin1(meshMeasures()[std::size_t(k)].name).replace('_', ' ')));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, k] {
            session.aids.meshMeasure = k;
            repaintAids();
            updateColourScales();
        });
    }
}

void TForm1::placeReadyMade(const ReadyMadeElement& element) { answer(session.placeReadyMade(element)); }

void TForm1::transformShownElement() { answer(session.transformShownElement()); }

void TForm1::meshCommand(const std::function<std::optional<std::string>(Session&)>& command) { answer(command(session)); }

void TForm1::newMesh() {
    NewMeshDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted) answer(session.showNewMesh(dialog.kind(), dialog.columns(), dialog.rows()));
}

void TForm1::showNodeCoordinates() {
    const std::optional<std::vector<Session::NodeRow>> nodes = session.nodeCoordinates();
    if (!nodes) {
        updateStatusLine();
        return;
    }
    std::vector<NodeCoordinatesDialog::Row> rows;
    for (const Session::NodeRow& node : *nodes) rows.push_back({node.number, node.at});
    delete nodeCoordinates;
    nodeCoordinates = new NodeCoordinatesDialog(
        this, rows, [this](TPoint p) { return Editor.insideElementView(p); },
        [this](const std::vector<TPoint>& nodes) { answer(session.setElementNodes(nodes)); });
    nodeCoordinates->show();
}

void TForm1::showHandbook() {
    if (!handbook) handbook = new HandbookWindow(this);
    handbook->show();
    handbook->raise();
    handbook->activateWindow();
}

void TForm1::showAbout() {
    QMessageBox::about(this, "About Isoparametric", QString::fromStdString(aboutText(QT_VERSION_STR, qVersion())));
}
