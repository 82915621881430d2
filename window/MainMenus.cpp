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

#include <algorithm>
#include <functional>
#include <string_view>

namespace {

// One item of a menu: what it says, its shortcut, what its tooltip explains,
// and what it runs. An item for a check box is checkable and kept in step
// with the box.
struct MenuItem {
    // Null marks a separator. buildMenus then reads no other field, so an item that does have a
    // text also needs a non-null shortcut and toolTip.
    const char* text;  // UTF-8, with the accelerator's '&'
    // No shortcut is an empty string, not null: buildMenus looks at the first character before it
    // splits the list. "Ctrl+Shift+Z; Ctrl+Y" gives Redo two key sequences.
    const char* shortcut;  // more than one are separated by "; "
    const char* toolTip;
    // Takes the window as its argument because the table is made without one. It may be empty only
    // where box is set: buildMenus then ties item and box to each other and does not call run.
    std::function<void(TForm1&)> run;
    // A pointer to member, so the table can name a box before there is a window. buildMenus
    // resolves it with this->*, so the box must have been created by then.
    QCheckBox* TForm1::*box = nullptr;
    // Filled during buildMenus, when the item's turn comes. Code that uses the kept action, as
    // addQualityMeasureMenu uses meshQualityAction, has to run after that.
    QAction* TForm1::*action = nullptr;  // where the window keeps the item
    // Qt flips a checkable action before it emits triggered, so run finds the new state in
    // isChecked().
    bool checkable = false;              // a switch of its own, not a check box's
    // Without this flag the menu's shortcut would compete with the window's own handling of the
    // same key.
    bool windowsKey = false;             // its shortcut is the window's own key, only shown here
};
struct Menu {
    // Kept untranslated in the table, since buildMenus also compares it to decide which menus get
    // further submenus.
    const char* title;
    std::vector<MenuItem> items;  // a null text separates groups
};

const MenuItem Separator{nullptr, nullptr, nullptr, nullptr};

// The design's captions stay as the design gives them, in every language,
// and so do the kinds' "Draw ... NodePoly" in their words.
QString translatedItem(const char* text) {
    // Compared by content, as equal literals need not share an address. A caption reworded in
    // elementMenu has to be reworded here too, or it goes to the translator like the others.
    for (const char* design : {"Draw &Grid", "&Load Image\u2026"})
        if (std::string_view(text) == design) return QString::fromUtf8(text);
    // Only drawMenu is exempt: a kind's transformMenu falls through to the translation below.
    for (const ElementKind* kind : elementKinds())
        if (std::string_view(text) == kind->texts.drawMenu) return QString::fromUtf8(text);
    // translate() gives back the source text when the language has no entry for it, so an item
    // keeps a readable caption.
    return QCoreApplication::translate("Menus", text);
}

}  // namespace

// The menus' table. Its items run the window's own commands, private to
// it, so it is the window's friend.
class WindowMenus {
public:
    // The menu functions are public because the free function menus() calls them. Their lambdas
    // are written inside members of this class, which is what lets them reach the window's private
    // commands; the same lambda in a free function would not compile.
    static Menu fileMenu();
    static Menu editMenu();
    static Menu elementMenu();
    static Menu viewMenu();
    static Menu helpMenu();

private:
    // Private, as only elementMenu needs it.
    static void insertKindItems(std::vector<MenuItem>& items);
};

// QT_TRANSLATE_NOOP only marks a literal for the translation tools, under the context "Menus", and
// leaves it as it is. The lookup happens in buildMenus, which has to use the same context.
// exportView's argument picks the view: true for the element view, false for the reference view.
Menu WindowMenus::fileMenu() {
    return {QT_TRANSLATE_NOOP("Menus", "&File"),
            {
                {QT_TRANSLATE_NOOP("Menus", "&Open Picture\u2026"), "Ctrl+O",
                 QT_TRANSLATE_NOOP("Menus", "Puts a PNG, JPEG, GIF, WebP, SVG, BMP, TIFF, ICO, WMF or EMF picture into the reference view, fitted to the reference square"),
                 [](TForm1& w) { w.openPicture(); }},
                {QT_TRANSLATE_NOOP("Menus", "Open &Element\u2026"), "Ctrl+Shift+O", QT_TRANSLATE_NOOP("Menus", "Opens an element file: the element, the reference pattern and the aids as they were saved"),
                 [](TForm1& w) { w.openElement(); }},
                {QT_TRANSLATE_NOOP("Menus", "&Save Element"), "Ctrl+S", QT_TRANSLATE_NOOP("Menus", "Saves the element, the reference pattern and the aids to the element file (asks for a name the first time)"),
                 [](TForm1& w) { w.saveElement(); }},
                {QT_TRANSLATE_NOOP("Menus", "Save Element &As\u2026"), "Ctrl+Shift+S", QT_TRANSLATE_NOOP("Menus", "Saves the element to an element file of a new name"),
                 [](TForm1& w) { w.saveElementAs(); }},
                {QT_TRANSLATE_NOOP("Menus", "Open &Lesson\u2026"), "", QT_TRANSLATE_NOOP("Menus", "Opens a lesson file, a teacher's own or one installed, in the lessons' window"),
                 [](TForm1& w) { w.openLesson(); }},
                Separator,
                {QT_TRANSLATE_NOOP("Menus", "E&xport Element View\u2026"), "Ctrl+E",
                 QT_TRANSLATE_NOOP("Menus", "Writes the element view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors"),
                 [](TForm1& w) { w.exportView(true); }},
                {QT_TRANSLATE_NOOP("Menus", "Export &Reference View\u2026"), "Ctrl+Shift+E",
                 QT_TRANSLATE_NOOP("Menus", "Writes the reference view as the screen shows it, aids included: PNG pixels, or SVG or PDF with the aids as vectors"),
                 [](TForm1& w) { w.exportView(false); }},
                Separator,
                {QT_TRANSLATE_NOOP("Menus", "&Quit"), "Ctrl+Q", QT_TRANSLATE_NOOP("Menus", "Closes the program"), [](TForm1& w) { w.close(); }},
            }};
}

// Undo and Redo are the items here whose actions the window keeps, in undoAction and redoAction,
// so it can reach them after the menu is built. In copyView's calls Image2 is the element view and
// Image1 the reference view.
Menu WindowMenus::editMenu() {
    return {QT_TRANSLATE_NOOP("Menus", "&Edit"),
            {
                {QT_TRANSLATE_NOOP("Menus", "&Undo"), "Ctrl+Z",
                 QT_TRANSLATE_NOOP("Menus", "Takes back the last step: a command, a press, a whole drag, a nudge, typed coordinates, a ready-made element or a picture"),
                 [](TForm1& w) { w.undo(); }, nullptr, &TForm1::undoAction},
                {QT_TRANSLATE_NOOP("Menus", "&Redo"), "Ctrl+Shift+Z; Ctrl+Y", QT_TRANSLATE_NOOP("Menus", "Does again the step that Undo took back"), [](TForm1& w) { w.redo(); }, nullptr,
                 &TForm1::redoAction},
                Separator,
                {QT_TRANSLATE_NOOP("Menus", "&Copy Element View"), "Ctrl+C", QT_TRANSLATE_NOOP("Menus", "Copies the element view's picture to the clipboard"),
                 [](TForm1& w) { w.copyView(w.Editor.Image2); }},
                {QT_TRANSLATE_NOOP("Menus", "Copy &Reference View"), "Ctrl+Shift+C", QT_TRANSLATE_NOOP("Menus", "Copies the reference view's picture to the clipboard"),
                 [](TForm1& w) { w.copyView(w.Editor.Image1); }},
                {QT_TRANSLATE_NOOP("Menus", "Copy Element View as &Shown"), "Ctrl+Alt+C",
                 QT_TRANSLATE_NOOP("Menus", "Copies the element view as the screen shows it, aids included, as an export to PNG writes it"),
                 [](TForm1& w) { w.copyViewAsShown(); }},
                {QT_TRANSLATE_NOOP("Menus", "&Paste"), "Ctrl+V", QT_TRANSLATE_NOOP("Menus", "Puts the clipboard's picture into the reference view, fitted to the reference square"),
                 [](TForm1& w) { w.pasteIntoReferenceView(); }},
            }};
}

// Each kind's "Draw ... NodePoly", then each kind's Transform, as its table
// words them, in place of `Separator` after Load Image. The design's kinds
// run what their buttons run.
void WindowMenus::insertKindItems(std::vector<MenuItem>& items) {
    // Collected in a list of their own first, so that one insert puts them into the menu in order
    // and no iterator into items has to survive repeated insertions.
    std::vector<MenuItem> kinds;
    // The lambda copies the pointer, not the loop variable's address, so each item keeps its own
    // kind. The kind itself must live as long as the menu.
    for (const ElementKind* kind : elementKinds())
        kinds.push_back({kind->texts.drawMenu, kind->texts.drawShortcut, kind->texts.drawToolTip,
                         [kind](TForm1& w) { w.answer(w.session.command(Session::Command::DrawNodePoly, kind)); }});
    kinds.push_back(Separator);
    // A second pass, so that the Transform items stand together below the separator instead of
    // alternating with the Draw items.
    for (const ElementKind* kind : elementKinds())
        kinds.push_back({kind->texts.transformMenu, "", kind->texts.transformToolTip,
                         [kind](TForm1& w) { w.answer(w.session.command(Session::Command::TransformKind, kind)); }});
    // Finds the first separator by its null text and steps past it, so items must contain one:
    // without it the step would go beyond the end. In the Element menu the separator is at index
    // 2, after Draw Grid and Load Image, so the kinds go in at index 3.
    const auto at = std::find_if(items.begin(), items.end(), [](const MenuItem& item) { return !item.text; }) + 1;
    // The separator found above stays. With two kinds, five entries are inserted: two Draw items,
    // a separator and two Transform items, and Node Coordinates follows directly after them.
    items.insert(at, kinds.begin(), kinds.end());
}

// Draw Grid and Load Image carry no translation mark, matching their exemption in translatedItem.
// The items that run a session command pass its result to answer; the rest call a method of the
// window.
Menu WindowMenus::elementMenu() {
    Menu menu{QT_TRANSLATE_NOOP("Menus", "E&lement"),
            {
                {"Draw &Grid", "", QT_TRANSLATE_NOOP("Menus", "Paints the red and blue checkerboard into the reference view"),
                 [](TForm1& w) { w.Button6Click(); }},
                {"&Load Image\u2026", "", QT_TRANSLATE_NOOP("Menus", "Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size"),
                 [](TForm1& w) { w.Button2Click(); }},
                Separator,
                {QT_TRANSLATE_NOOP("Menus", "Node &Coordinates\u2026"), "Ctrl+L", QT_TRANSLATE_NOOP("Menus", "A table of the element's nodes in centred coordinates, to type them exactly"),
                 [](TForm1& w) { w.showNodeCoordinates(); }},
                {QT_TRANSLATE_NOOP("Menus", "&Transform"), "Ctrl+T", QT_TRANSLATE_NOOP("Menus", "Carries the reference square onto the element the element view shows, or its mesh's layout onto the mesh"),
                 [](TForm1& w) { w.transformShownElement(); }},
                Separator,
                {QT_TRANSLATE_NOOP("Menus", "New &Mesh\u2026"), "Ctrl+M",
                 QT_TRANSLATE_NOOP("Menus", "Clears the element view and shows a mesh of columns \u00D7 rows elements of one kind over the reference square's cells"),
                 [](TForm1& w) { w.newMesh(); }},
                {QT_TRANSLATE_NOOP("Menus", "S&plit Node"), "Ctrl+K",
                 QT_TRANSLATE_NOOP("Menus", "The selected node, or the one under the pointer, becomes one node per element that held it: drag one to open a crack"),
                 [](TForm1& w) { w.answer(w.session.command(Session::Command::SplitNode)); }},
                {QT_TRANSLATE_NOOP("Menus", "&Join Nodes"), "Ctrl+J", QT_TRANSLATE_NOOP("Menus", "Nodes at the selected node's place, or the pointer's node's, become one node again"),
                 [](TForm1& w) { w.answer(w.session.command(Session::Command::JoinNodes)); }},
                {QT_TRANSLATE_NOOP("Menus", "S&olve Study"), "Ctrl+R",
                 QT_TRANSLATE_NOOP("Menus", "Solves plane elasticity on the mesh by its study and carries the picture onto the deformed mesh, exaggerated; "
                 "the status line gives the figures"),
                 [](TForm1& w) { w.answer(w.session.command(Session::Command::SolveStudy)); }},
                {QT_TRANSLATE_NOOP("Menus", "Stud&y\u2026"), "Ctrl+Shift+R",
                 QT_TRANSLATE_NOOP("Menus", "The mesh's study: the material, each kind's formulation, the load case, how the solution is drawn, "
                 "and every formulation's figure in a table to copy"),
                 [](TForm1& w) { w.showStudyWindow(); }},
            }};
    // Has to come after the table is filled, because the place for the kinds is found from the
    // separator in it.
    insertKindItems(menu.items);
    return menu;
}

// Three sorts of item meet here. Those with a box have a null run and mirror a check box. Those
// marked checkable hold their own state, kept in a member of the window, and run a repaint or a
// switch when chosen. Inspector and Pin are plain commands. The separator also serves
// addShapeFunctionMenu, which puts its submenu before it.
Menu WindowMenus::viewMenu() {
    return {QT_TRANSLATE_NOOP("Menus", "&View"),
            {
                {QT_TRANSLATE_NOOP("Menus", "&Jacobian"), "", QT_TRANSLATE_NOOP("Menus", "Shades det J over the element"), nullptr, &TForm1::jacobianBox},
                {QT_TRANSLATE_NOOP("Menus", "\u03BE, \u03B7 &Lines"), "", QT_TRANSLATE_NOOP("Menus", "Draws the images of the natural coordinate lines on the element"), nullptr,
                 &TForm1::naturalLinesBox},
                {QT_TRANSLATE_NOOP("Menus", "Node &Numbers"), "", QT_TRANSLATE_NOOP("Menus", "Numbers the nodes on both views"), nullptr, &TForm1::nodeNumbersBox},
                {QT_TRANSLATE_NOOP("Menus", "Live &Transform"), "", QT_TRANSLATE_NOOP("Menus", "While a node is dragged, the picture follows it"), nullptr, &TForm1::liveTransformBox},
                {QT_TRANSLATE_NOOP("Menus", "J&acobian at Pointer"), "",
                 QT_TRANSLATE_NOOP("Menus", "Draws J at the point under the pointer: its rows as arrows, and the ellipse a small circle of (\u03BE, \u03B7) maps to"),
                 [](TForm1& w) { w.showJacobianAtPointer(); }, nullptr, &TForm1::jacobianAtPointerAction, true},
                {QT_TRANSLATE_NOOP("Menus", "&Gauss Points"), "",
                 QT_TRANSLATE_NOOP("Menus", "Draws the Gauss rule's points: dots on the reference square, and on the element disks of area weight \u00D7 |det J|, red where det J < 0"),
                 [](TForm1& w) { w.repaintAids(); }, nullptr, &TForm1::gaussPointsAction, true},
                {QT_TRANSLATE_NOOP("Menus", "&Continuous Picture"), "",
                 QT_TRANSLATE_NOOP("Menus", "Covers the element with the reference picture as the map carries it, each pixel from its preimage, without the dots' holes"),
                 [](TForm1& w) { w.repaintAids(); }, nullptr, &TForm1::continuousPictureAction, true},
                {QT_TRANSLATE_NOOP("Menus", "&Element Numbers"), "", QT_TRANSLATE_NOOP("Menus", "Numbers each element of a mesh at its middle, beside the nodes' numbers"),
                 [](TForm1& w) { w.switchMeshAids(); }, nullptr, &TForm1::elementNumbersAction, true},
                {QT_TRANSLATE_NOOP("Menus", "Mesh &Quality"), "",
                 QT_TRANSLATE_NOOP("Menus", "Fills each element of a mesh in the colour of the chosen quality measure, in place of the Jacobian shading, and outlines the worst"),
                 [](TForm1& w) { w.switchMeshAids(); }, nullptr, &TForm1::meshQualityAction, true},
                Separator,
                {QT_TRANSLATE_NOOP("Menus", "&Inspector"), "Ctrl+I", QT_TRANSLATE_NOOP("Menus", "N, their derivatives, J, det J, J's inverse and B at the point under the pointer or pinned"),
                 [](TForm1& w) { w.showInspector(); }},
                // P is the window's own key (TForm1::keyPressEvent): the menu only shows it.
                {QT_TRANSLATE_NOOP("Menus", "&Pin Point Under Pointer"), "P", QT_TRANSLATE_NOOP("Menus", "Pins the point under the pointer for the inspector, or unpins it (Escape unpins it too)"),
                 [](TForm1& w) { w.togglePin(); }, nullptr, nullptr, false, true},
            }};
}

// Plain commands all: no item here is checkable or has its action kept, so buildMenus connects
// each one's triggered signal to its run and nothing more.
Menu WindowMenus::helpMenu() {
    return {QT_TRANSLATE_NOOP("Menus", "&Help"),
            {
                {QT_TRANSLATE_NOOP("Menus", "&Handbook"), "F1", QT_TRANSLATE_NOOP("Menus", "How to use the program, the formulas, the shortcuts and the file formats"),
                 [](TForm1& w) { w.showHandbook(); }},
                {QT_TRANSLATE_NOOP("Menus", "&Lessons"), "", QT_TRANSLATE_NOOP("Menus", "Lessons of a few short steps each: set one up, do its task, and the program says when it is done and what it shows"),
                 [](TForm1& w) { w.showLessons(); }},
                {QT_TRANSLATE_NOOP("Menus", "&About"), "", QT_TRANSLATE_NOOP("Menus", "The program's version and licence"), [](TForm1& w) { w.showAbout(); }},
            }};
}

namespace {

// The order here is the order on the menu bar. Every call builds the table anew, so nothing may
// keep a pointer to an item after the caller's copy is gone.
std::vector<Menu> menus() {
    return {WindowMenus::fileMenu(), WindowMenus::editMenu(), WindowMenus::elementMenu(), WindowMenus::viewMenu(), WindowMenus::helpMenu()};
}

}  // namespace

// Turns the table into Qt menus: it goes through the items in order, fills the window's action
// members on the way, and then adds the submenus whose entries come from lists. The check boxes
// must exist before the call. Each call appends to the menu bar and to shapeFunctionActions, so it
// belongs once in a window's set-up.
void TForm1::buildMenus() {
    // The temporary vector lives until the loop ends, so m and item are valid inside it but not in
    // a slot that runs later.
    for (const Menu& m : menus()) {
        QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("Menus", m.title));
        // QMenu does not show its actions' tooltips unless told to, and the setting does not pass
        // to submenus, so each submenu below sets it again.
        menu->setToolTipsVisible(true);
        for (const MenuItem& item : m.items) {
            if (!item.text) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(translatedItem(item.text));
            action->setToolTip(QCoreApplication::translate("Menus", item.toolTip));
            // The first character tells an empty shortcut from a real one. listFromString splits
            // at "; ", and setShortcuts makes every sequence in the list trigger the item.
            if (*item.shortcut) action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(item.shortcut)));
            // Active only in the open menu, where nothing else takes the key.
            if (item.windowsKey) action->setShortcutContext(Qt::WidgetShortcut);
            // Stored before the submenus are added below, which is what lets addQualityMeasureMenu
            // find meshQualityAction.
            if (item.action) this->*item.action = action;
            if (item.checkable) action->setCheckable(true);
            if (item.box) {
                QCheckBox* box = this->*item.box;
                action->setCheckable(true);
                // The two connections form a ring that stops by itself: toggled is emitted only
                // when the state changes. A click on the item checks the box, the box's signal
                // sets the item to the state it already has, and nothing more is sent.
                connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
                connect(box, &QCheckBox::toggled, action, &QAction::setChecked);
                // Skips the triggered connection, as run is empty for these items and calling an
                // empty std::function throws.
                continue;
            }
            // run is copied into the lambda because the table is destroyed after the loop. With
            // this as the context object, the connection ends with the window.
            connect(action, &QAction::triggered, this, [this, run = item.run] { run(*this); });
        }
        // Compares the untranslated title, so it holds in every language. The literals here must
        // match the titles in elementMenu and viewMenu, or the submenus are silently left out.
        if (std::string_view(m.title) == "E&lement") addReadyMadeMenu(menu);
        if (std::string_view(m.title) == "&View") {
            addShapeFunctionMenu(menu);
            addQualityMeasureMenu(menu);
        }
    }
}

// Element > Ready-made: a submenu for each kind, listing its elements.
void TForm1::addReadyMadeMenu(QMenu* elementMenu) {
    // Appended after the table's items, so Ready-made stands last in the Element menu.
    elementMenu->addSeparator();
    QMenu* readyMade = elementMenu->addMenu(QCoreApplication::translate("Menus", "&Ready-made"));
    readyMade->setToolTipsVisible(true);
    readyMade->menuAction()->setToolTip(QCoreApplication::translate("Menus", "Elements a lecture shows, placed exactly rather than clicked"));
    for (const ElementKind* kind : elementKinds()) {
        QMenu* submenu = readyMade->addMenu(QCoreApplication::translate("Menus", kind->texts.readyMadeMenu));
        submenu->setToolTipsVisible(true);
        submenu->menuAction()->setToolTip(QCoreApplication::translate("Menus", kind->texts.readyMadeToolTip));
        for (const ReadyMadeElement& element : readyMadeElements()) {
            // Kinds are matched by address, so an element's kind must point to the very object
            // that elementKinds() lists. An element whose kind is not in that list appears in no
            // submenu.
            if (element.kind != kind) continue;
            // Element names are looked up under the context "ReadyMade", the sentences around them
            // under "Menus". The name is put in with arg() after translation, so each language can
            // place %1 where it needs it.
            const QString name = QCoreApplication::translate("ReadyMade", element.name);
            QAction* action = submenu->addAction(name);
            action->setToolTip(QCoreApplication::translate("Menus", "Places the element exactly: %1").arg(name));
            // Holds a reference to the entry in the list, not a copy, so the objects
            // readyMadeElements() gives must outlive the menu.
            connect(action, &QAction::triggered, this, [this, &element] { placeReadyMade(element); });
        }
    }
    QMenu* meshes = readyMade->addMenu(QCoreApplication::translate("Menus", "&Meshes"));
    meshes->setToolTipsVisible(true);
    meshes->menuAction()->setToolTip(QCoreApplication::translate("Menus", "Meshes lectures and benchmarks use, scaled into the element view"));
    for (const ReadyMadeMesh& mesh : readyMadeMeshes()) {
        const QString name = QCoreApplication::translate("ReadyMade", mesh.name);
        QAction* action = meshes->addAction(name);
        action->setToolTip(QCoreApplication::translate("Menus", "Shows the mesh %1, its reference layout its own shape on the reference square").arg(name));
        // The inner lambda binds the mesh, so that meshCommand can supply the session and pass the
        // result to answer. It runs within that call, but the outer one runs at each click, so the
        // mesh must live as long as the menu.
        connect(action, &QAction::triggered, this, [this, &mesh] { meshCommand([&mesh](Session& s) { return s.placeReadyMadeMesh(mesh); }); });
    }
}

// View > Shape Function: None, or a node of the shown element's kind; the
// nodes it does not have are disabled.
void TForm1::addShapeFunctionMenu(QMenu* viewMenu) {
    // If the menu has no separator this stays null, and insertMenu then appends the submenu at the
    // end.
    QAction* firstSeparator = nullptr;
    for (QAction* action : viewMenu->actions())
        if (action->isSeparator()) {
            firstSeparator = action;
            break;
        }
    QMenu* plot = new QMenu(QCoreApplication::translate("Menus", "Shape &Function"), viewMenu);
    viewMenu->insertMenu(firstSeparator, plot);
    plot->setToolTipsVisible(true);
    plot->menuAction()->setToolTip(QCoreApplication::translate("Menus", "Plots one node's shape function over both views, with contour lines at every 0.25"));
    // An action group is exclusive by default: checking one node unchecks the one before. Its
    // parent is the submenu, so both go together.
    auto* group = new QActionGroup(plot);
    // Starts at 0 for None and includes MaxElementNodes, so an action's index in
    // shapeFunctionActions equals its node number. The enabling below relies on that.
    for (int node = 0; node <= MaxElementNodes; ++node) {
        QAction* action = plot->addAction(node == 0 ? QCoreApplication::translate("Menus", "&None") : QCoreApplication::translate("Menus", "Node &%1").arg(node));
        action->setCheckable(true);
        // Checking None here plots nothing: setChecked does not emit triggered, which only a
        // user's choice or an explicit trigger does.
        action->setChecked(node == 0);
        // arg() replaces every %1 at once: for node 3 the tooltip begins with N3 and ends with
        // node 3 ringed.
        action->setToolTip(node == 0 ? QCoreApplication::translate("Menus", "No shape-function plot")
                                     : QCoreApplication::translate("Menus", "N%1 as colours, orange below 0 and purple above, with contours at every 0.25 and node %1 ringed").arg(node));
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, node] { plotShapeFunction(node); });
        shapeFunctionActions.push_back(action);
    }
    // A mesh has more nodes than a menu lists.
    QAction* other = plot->addAction(QCoreApplication::translate("Menus", "&Other Node\u2026"));
    other->setToolTip(QCoreApplication::translate("Menus", "The global shape function of any node of the mesh, by its number"));
    connect(other, &QAction::triggered, this, [this] {
        bool ok = false;
        // Both max calls keep the range valid. With nothing plottable, a count of 0 gives the
        // range 1 to 1; with 25 nodes and node 12 plotted, the box starts at 12 and takes 1 to 25.
        const int node = QInputDialog::getInt(this, QCoreApplication::translate("Menus", "Shape Function"), QCoreApplication::translate("Menus", "Node of the mesh:"), std::max(1, plottedNode()), 1,
                                              std::max(1, plottableNodeCount(session)), 1, &ok);
        // getInt returns a number after Cancel too, so only ok tells whether one was chosen.
        if (ok) plotShapeFunction(node);
    });
    // Worked out each time the submenu opens, so changes of the shown element or mesh need not
    // update the menu themselves.
    connect(plot, &QMenu::aboutToShow, this, [this, other] {
        const int nodes = plottableNodeCount(session);
        // Starts at 1, so None stays enabled. With 4 plottable nodes, Node 1 to Node 4 are enabled
        // and the higher ones disabled.
        for (int node = 1; node < int(shapeFunctionActions.size()); ++node) shapeFunctionActions[std::size_t(node)]->setEnabled(node <= nodes);
        other->setEnabled(Editor.shownMesh().has_value());
    });
}

// Both views drawn again, as for any aid switched, and the scales: Mesh
// Quality's takes the Jacobian's place.
void TForm1::switchMeshAids() {
    // Both switches are copied from their menu items whichever was clicked, and before the
    // repaint, so that the drawing follows the new state.
    session.setAid(&AidSwitches::elementNumbers, elementNumbersAction->isChecked());
    session.setAid(&AidSwitches::meshQuality, meshQualityAction->isChecked());
    repaintAids();
    updateColourScales();
}

// View > Quality Measure: the measure Mesh Quality colours by, scaled jacobian at start.
void TForm1::addQualityMeasureMenu(QMenu* viewMenu) {
    QMenu* measures = new QMenu(QCoreApplication::translate("Menus", "Quality &Measure"), viewMenu);
    const QList<QAction*> actions = viewMenu->actions();
    // Needs meshQualityAction, which buildMenus sets while it goes through the View items.
    const auto after = std::find(actions.begin(), actions.end(), meshQualityAction);
    // Inserts before the action that follows Mesh Quality. As addShapeFunctionMenu has run by
    // then, that is Shape Function, giving Mesh Quality, Quality Measure, Shape Function,
    // separator. If Mesh Quality were last, the null would append the submenu.
    viewMenu->insertMenu(after + 1 < actions.end() ? *(after + 1) : nullptr, measures);
    measures->setToolTipsVisible(true);
    measures->menuAction()->setToolTip(QCoreApplication::translate("Menus", "Which of Verdict's measures Mesh Quality colours the elements by"));
    auto* group = new QActionGroup(measures);
    for (int k = 0; k < int(meshMeasures().size()); ++k) {
        QAction* action = measures->addAction(QString::fromLatin1(meshMeasures()[std::size_t(k)].name));
        action->setCheckable(true);
        // The index into meshMeasures() is also the value stored in session.aids.meshMeasure, so
        // reordering the measures changes what a stored number means.
        action->setChecked(k == session.aids.meshMeasure);
        action->setToolTip(QCoreApplication::translate("Menus", "Colours each element by its %1, as VTK's vtkMeshQuality computes it")
                               .arg(QString::fromLatin1(meshMeasures()[std::size_t(k)].name).replace('_', ' ')));
        group->addAction(action);
        // The choice is stored whether or not Mesh Quality is switched on, so a measure can be
        // picked beforehand.
        connect(action, &QAction::triggered, this, [this, k] {
            session.setAid(&AidSwitches::meshMeasure, k);
            repaintAids();
            updateColourScales();
        });
    }
}

void TForm1::placeReadyMade(const ReadyMadeElement& element) { answer(session.placeReadyMade(element)); }

void TForm1::transformShownElement() { answer(session.command(Session::Command::TransformShown)); }

// Lets a caller pass any session operation that returns an optional string, and sends that result
// down the same path as the other commands.
void TForm1::meshCommand(const std::function<std::optional<std::string>(Session&)>& command) { answer(command(session)); }

void TForm1::newMesh() {
    NewMeshDialog dialog(this);
    // exec() blocks until the dialog closes, so its boxes can still be read here. After Cancel the
    // session is not touched.
    if (dialog.exec() == QDialog::Accepted) answer(session.showNewMesh(dialog.kind(), dialog.columns(), dialog.rows()));
}

void TForm1::showNodeCoordinates() {
    // An empty optional means there are no nodes to list. The early return comes before the delete
    // below, so a table already open is left as it is.
    const std::optional<std::vector<Session::NodeRow>> nodes = session.nodeCoordinates();
    if (!nodes) {
        updateStatusLine();
        return;
    }
    std::vector<NodeCoordinatesDialog::Row> rows;
    for (const Session::NodeRow& node : *nodes) rows.push_back({node.number, node.at});
    // A new table replaces the old one, so its rows match the nodes just read. On the first call
    // the pointer is expected to be null, and deleting null does nothing.
    delete nodeCoordinates;
    nodeCoordinates = new NodeCoordinatesDialog(
        this, rows, [this](TPoint p) { return insideView(Editor.Image2, p); },
        [this](const std::vector<TPoint>& nodes) { answer(session.setElementNodes(nodes)); });
    nodeCoordinates->show();
}

void TForm1::showHandbook() {
    // Made at the first request and then reused, so the window keeps its state between openings.
    // raise and activateWindow below bring it forward when it is already open behind another.
    if (!handbook) handbook = new HandbookWindow(this);
    handbook->show();
    handbook->raise();
    handbook->activateWindow();
}

void TForm1::showAbout() {
    // QT_VERSION_STR is the Qt the program was compiled with, qVersion() the Qt it is running on;
    // with a shared library the two can differ.
    QMessageBox::about(this, QCoreApplication::translate("Menus", "About Isoparametric"), QString::fromStdString(aboutText(QT_VERSION_STR, qVersion())));
}
