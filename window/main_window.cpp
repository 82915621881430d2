#include "main_window.h"

#include "ColourScaleBar.h"
#include "InspectorWindow.h"
#include "OverlayPainter.h"
#include "PictureOpeningWatch.h"
#include "StudyWindow.h"
#include "ViewWidget.h"
#include "WindowPlacement.h"

#include <QAction>
#include <QCloseEvent>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

TForm1::TForm1() : session(DesignViewSize, DesignViewSize), askForFile(askWithFileDialog) {
    layOutForm();
    pictureOpening = new PictureOpeningWatch(this);
    Image1Widget->setOverlay([this](QPainter& painter, double ratio, int) { paintReferenceOverlay(painter, ratio); });
    Image2Widget->setOverlay([this](QPainter& painter, double ratio, int scale) { paintElementOverlay(painter, ratio, scale); });
    for (QWidget* area : {clientArea, strip})
        for (QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (control != Image1Widget && control != Image2Widget) control->installEventFilter(this);
    menuBar()->installEventFilter(this);
    Image2Widget->installEventFilter(this);

    buildMenus();
    connect(jacobianAtPointerAction, &QAction::toggled, this, [this](bool on) {
        session.setAid(&AidSwitches::jacobianAtPointer, on);
        showJacobianAtPointer();
    });
    connect(gaussPointsAction, &QAction::toggled, this, [this](bool on) {
        session.setAid(&AidSwitches::gaussPoints, on);
        repaintAids();
        updateColourScales();  // and its legend
    });
    connect(continuousPictureAction, &QAction::toggled, this, [this](bool on) {
        session.setAid(&AidSwitches::continuousPicture, on);
        repaintAids();
    });
    // Until there is a step to take back or do again.
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    // The window grows by the menu bar above and the strip below; the client
    // area keeps the design's size.
    resize(DesignClientSize.width(), DesignClientSize.height() + StripHeight + menuBar()->sizeHint().height());
    // Dropped files, for pictures at hand in a file manager.
    setAcceptDrops(true);

    // The application's own title: the executable's name, as nothing sets another.
    showError = [this](const QString& caption, const QString& text) {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, this);
        box.exec();
    };
    askAboutUnsavedChanges = [this] {
        QMessageBox box(QMessageBox::Warning, "Isoparametric", QCoreApplication::translate("Window", "The element has changes that are not saved."),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
        box.setInformativeText(QCoreApplication::translate("Window", "Save them before closing?"));
        box.setDefaultButton(QMessageBox::Save);
        const int chosen = box.exec();
        return chosen == QMessageBox::Save ? UnsavedChanges::Save : chosen == QMessageBox::Discard ? UnsavedChanges::Discard : UnsavedChanges::Cancel;
    };
    updateStatusLine();
}

TForm1::~TForm1() {
    // The inspector closes with the window, when nothing it would update is left.
    if (inspector) inspector->removeEventFilter(this);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    fitViewsToDensity();
    // Moving to a monitor of another density rescales the window; the views
    // follow, and their pictures stay as they are until redrawn.
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::screenChanged, this, &TForm1::fitViewsToDensity, Qt::UniqueConnection);
}

// Quit and the window's close button: changes not saved are saved first,
// given up, or the window stays, as the user answers.
void TForm1::closeEvent(QCloseEvent* event) {
    if (session.document.changed()) {
        const UnsavedChanges answered = askAboutUnsavedChanges();
        if (answered == UnsavedChanges::Save) saveElement();
        if (answered == UnsavedChanges::Cancel || (answered == UnsavedChanges::Save && session.document.changed())) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

// Every press that no button takes arrives here, with its position in the
// window kept to the fraction of a point. The second press of a double click
// arrives as a double-click event, which QWidget hands on to this: it counts
// too. A press on a node of a complete element also grabs it, for a drag.
void TForm1::mousePressEvent(QMouseEvent* event) {
    std::optional<QPoint> pixel = Image2Widget->pixelAt(event->scenePosition());
    if (!pixel) return;
    // The keyboard's node selection and nudges go to the element view once it was pressed.
    Image2Widget->setFocus(Qt::MouseFocusReason);
    answer(session.pressElementView(pixel->x(), pixel->y()));
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->scenePosition();
    session.say({});  // a notice lasts until the pointer moves
    if (Editor.nodeEditing.grabbedNode() && event->buttons() != Qt::NoButton) {
        const QPoint pixel = Image2Widget->devicePixelAt(event->scenePosition());
        aidPixels_.beginDragTo(session, pixel.x(), pixel.y());
        answer(session.dragNodeTo(pixel.x(), pixel.y()));
        return;
    }
    updateStatusLine();
    if (session.aids.jacobianAtPointer) repaintAids();
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (Editor.nodeEditing.grabbedNode()) answer(session.command(Session::Command::ReleaseNode));
}

void TForm1::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    pointer_.reset();
    updateStatusLine();
    if (session.aids.jacobianAtPointer) repaintAids();
}

// A dropped file loads as "Load Image" loads the file chosen in its dialog.
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.front().isLocalFile()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return;
    event->acceptProposedAction();
    openFile(urls.front().toLocalFile());
}

// P and Escape reach the window from whichever of its controls has the
// keyboard, none of which takes them; a shortcut would depend on which of
// the program's windows the platform calls active.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_P && event->modifiers() == Qt::NoModifier) {
        togglePin();
        return;
    }
    if (event->key() == Qt::Key_Escape && session.inspection.pinned()) {
        unpin();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inspector) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            InspectorSettings settings = session.inspector;
            settings.open = event->type() == QEvent::Show;
            session.setInspector(settings);
            showInspectorChanges();
        }
        return QWidget::eventFilter(watched, event);
    }
    if (watched == Image2Widget && event->type() == QEvent::KeyPress && elementViewKey(static_cast<QKeyEvent*>(event)))
        return true;
    // The element view is watched for its keys; the pointer entering it is
    // over a view, and its next move says where.
    if (event->type() == QEvent::Enter && watched != Image2Widget) {
        pointer_.reset();
        updateStatusLine();
    }
    return QWidget::eventFilter(watched, event);
}

// With the element view focused and its element complete: [ and ] select
// the previous or next node, the arrow keys move it a device pixel (ten
// with Shift) as a drag would.
bool TForm1::elementViewKey(QKeyEvent* event) {
    using Key = Session::NodeKey;
    static const std::pair<int, Key> Keys[] = {{Qt::Key_BracketLeft, Key::Previous}, {Qt::Key_BracketRight, Key::Next},
                                               {Qt::Key_Left, Key::Left},           {Qt::Key_Right, Key::Right},
                                               {Qt::Key_Up, Key::Up},               {Qt::Key_Down, Key::Down}};
    const auto found = std::find_if(std::begin(Keys), std::end(Keys), [&](const auto& k) { return k.first == event->key(); });
    if (found == std::end(Keys)) return false;
    const Session::KeyAnswer answered = session.nodeKey(found->second, event->modifiers() & Qt::ShiftModifier);
    if (answered.taken) answer(answered.failure);
    return answered.taken;
}

PointerPlace TForm1::pointerPlace() const {
    if (pointer_) {
        if (std::optional<QPoint> p = Image2Widget->pixelAt(*pointer_)) return {PointerPlace::Over::ElementView, p->x(), p->y()};
        if (std::optional<QPoint> q = Image1Widget->pixelAt(*pointer_)) return {PointerPlace::Over::ReferenceView, q->x(), q->y()};
    }
    return {};
}

void TForm1::updateStatusLine() {
    session.inspection.pointerAt(pointerPlace());
    statusLine->setText(QString::fromStdString(session.statusLine()));
    updateInspector();
}

void TForm1::updateInspector() {
    if (!inspector || !inspector->isVisible()) return;
    inspector->showQuality(session.inspection.quality(), session.revision());
    inspector->showMeshQuality(session.inspection.meshQuality(), session.revision());
    inspector->showIntegration([this] { return session.inspection.integrationPage(); }, session.revision());
    inspector->showPoints(session.inspection.inspectedPoints());
    InspectorSettings settings = session.inspector;
    settings.preimage = inspector->preimageShown();
    session.setInspector(settings);
}

void TForm1::showInspector() {
    if (!inspector) {
        inspector = new InspectorWindow(this);
        // Its rule and its chosen mode are drawn over the views.
        inspector->onAidsChanged = [this] { showInspectorChanges(); };
        inspector->modeOf = [this](int k) { return session.inspection.mode(k); };
        inspector->integrationText = [this] { return session.inspection.integrationText(); };
        inspector->integrationLatex = [this](int digits) { return session.inspection.integrationLatex(digits); };
        // Opened or closed, it shows or hides the pinned point's marks.
        inspector->installEventFilter(this);
        // P and Escape work from the inspector too, should it have the keyboard.
        connect(new QShortcut(QKeySequence(Qt::Key_P), inspector), &QShortcut::activated, this, &TForm1::togglePin);
        connect(new QShortcut(QKeySequence(Qt::Key_Escape), inspector), &QShortcut::activated, this, &TForm1::unpin);
        placeBeside(inspector);
    }
    inspector->show();  // its event filter follows the showing
    inspector->raise();
}

// Beside the main window, not over its views, and whole on its screen. The
// other window's frame is not known before it first shows: it is taken to
// be as wide as the main window's.
void TForm1::placeBeside(QWidget* other) {
    const QRect frame = frameGeometry(), inside = geometry();
    const QSize margins = frame.size() - inside.size();
    const QSize wanted = other->size().expandedTo(other->minimumSizeHint()) + margins;
    const QRect available = screen()->availableGeometry();
    const DesktopRect placed = besideMainWindow({frame.x(), frame.y(), frame.width(), frame.height()}, wanted.width(),
                                                wanted.height(), {available.x(), available.y(), available.width(), available.height()});
    other->resize(placed.width - margins.width(), placed.height - margins.height());
    other->move(placed.left, placed.top);
}

void TForm1::takeInspectorSettings() {
    if (!inspector) return;
    InspectorSettings settings = session.inspector;
    settings.rule = inspector->rule();
    settings.material = inspector->material();
    settings.mode = inspector->modeChosen();
    settings.preimage = inspector->preimageShown();
    session.setInspector(settings);
}

void TForm1::showInspectorChanges() {
    takeInspectorSettings();
    repaintAids();
    updateStatusLine();
    updateColourScales();
}

void TForm1::togglePin() {
    session.inspection.pointerAt(pointerPlace());
    if (session.inspection.togglePin()) showInspectorChanges();
}

void TForm1::unpin() {
    if (session.inspection.unpin()) showInspectorChanges();
}

void TForm1::paintReferenceOverlay(QPainter& painter, double ratio) {
    paintReferenceViewAids(painter, ratio, referenceViewAids(session, aidPixels_), Editor.Image1.Width(), Editor.Image1.Height());
}

void TForm1::plotShapeFunction(int node) {
    session.setAid(&AidSwitches::plottedNode, std::clamp(node, 0, std::max(MaxElementNodes, plottableNodeCount(session))));
    for (std::size_t k = 0; k < shapeFunctionActions.size(); ++k) shapeFunctionActions[k]->setChecked(int(k) == session.aids.plottedNode);
    showChanges();
}

void TForm1::updateColourScales() {
    QStringList lines;
    for (const std::string& legend : aidLegends(session)) lines << QString::fromStdString(legend);
    legends->setText(lines.join('\n'));
    const std::optional<ColourScalesShown> scales = scalesKept_.changed(session);
    if (!scales) return;
    referenceScaleBar->setScale(scales->reference);
    elementScaleBar->setScale(scales->element);
    jacobianScaleBar->setScale(scales->jacobian);
    qualityScaleBar->setScale(scales->quality);
    stressScaleBar->setScale(scales->stress);
}

void TForm1::showJacobianAtPointer() {
    repaintAids();
    updateColourScales();  // and its legend
}

void TForm1::repaintAids() {
    Image1Widget->update();
    Image2Widget->update();
    updateLesson();  // a lesson may ask for an aid
}

// At a scale above 1, for an export, the fields are made that much finer, in
// pixels of their own: the screen's are kept as they are.
void TForm1::paintElementOverlay(QPainter& painter, double ratio, int scale) {
    AidPixels& pixels = scale == 1 ? aidPixels_ : exportPixels_;
    paintElementViewAids(painter, ratio * scale, elementViewAids(session, pixels, scale), pixels.elementAids, Editor.Image2.Width() * scale,
                         Editor.Image2.Height() * scale);
}

void TForm1::fitViewsToDensity() {
    const double density = devicePixelRatioF();
    const int side = int(std::lround(DesignViewSize * density));
    session.resizeViews(side, side, density);
    showChanges();
}

void TForm1::runCommand(const std::function<void()>& command) { answer(session.run(command)); }

void TForm1::answer(const std::optional<std::string>& failure) {
    showChanges();
    if (failure) showError(QCoreApplication::applicationName(), QString::fromStdString(*failure));
}

void TForm1::undo() { answer(session.command(Session::Command::Undo)); }
void TForm1::redo() { answer(session.command(Session::Command::Redo)); }

void TForm1::showChanges() {
    const AidRepaints::Views views = repaints_.since(session);
    if (views.reference) Image1Widget->update();
    if (views.element) Image2Widget->update();
    if (undoAction) undoAction->setEnabled(History.canUndo());
    if (redoAction) redoAction->setEnabled(History.canRedo());
    // The design's caption, marked while there are changes not saved.
    const QString title = QString::fromLatin1(DesignTitle) + (session.document.changed() ? " *" : "");
    if (windowTitle() != title) setWindowTitle(title);
    Image1Widget->showChanges();
    Image2Widget->showChanges();
    updateStatusLine();
    updateColourScales();
    // A lesson's check looks at the element, the aids and the study, never at the pointer.
    updateLesson();
    if (studyWindow) {
        studyWindow->showStudy(session.study, session.solutionDrawing);
        studyWindow->showTable(session.shownStudy.formulationTable());
    }
}

void TForm1::Button1Click() { answer(session.command(Session::Command::TransformFourNodes)); }
void TForm1::Button3Click() { answer(session.command(Session::Command::TransformEightNodes)); }
void TForm1::Button4Click() { answer(session.command(Session::Command::DrawEightNodes)); }
void TForm1::Button5Click() { answer(session.command(Session::Command::DrawFourNodes)); }
// Draw Grid, Load Image, Paste and Open Element put a picture of their own
// in the reference view: a picture still being read would come after them
// and take its place, so it is no longer wanted.
void TForm1::Button6Click() {
    pictureOpening->cancel();
    answer(session.command(Session::Command::DrawGrid));
}
// A click: pressed and let go at once, so that no node stays held.
void TForm1::Image2MouseDown(int x, int y) {
    answer(session.pressElementView(x, y));
    answer(session.command(Session::Command::ReleaseNode));
}
