#include "main_window.h"

#include "ColourScaleBar.h"
#include "ErrorBoxText.h"
#include "InspectorWindow.h"
#include "OpenPicture.h"
#include "OverlayPainter.h"
#include "PictureError.h"
#include "PictureImages.h"
#include "PictureOpeningWatch.h"
#include "StatusLine.h"
#include "ViewExport.h"
#include "ViewWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <cmath>

#include <exception>

namespace {

constexpr int DesignViewSize = 400;
constexpr QSize DesignClientSize(863, 504);

// The form's buttons in tab order, where they sit, and what they run.
struct ButtonOnForm {
    QPushButton* TForm1::*button;
    const char* caption;
    QRect geometry;
    void (TForm1::*onClick)();
    const char* accessibleName;  // the two "Transform" buttons say which element each transforms
    const char* toolTip;
};
const ButtonOnForm FormButtons[] = {
    {&TForm1::Button1, "Transform", {771, 430, 75, 25}, &TForm1::Button1Click, "Transform the four-node element",
     "Carries the reference square onto the four-node element"},
    {&TForm1::Button2, "Load Image", {559, 430, 75, 25}, &TForm1::Button2Click, "Load Image",
     "Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size"},
    {&TForm1::Button3, "Transform", {771, 461, 75, 25}, &TForm1::Button3Click, "Transform the eight-node element",
     "Carries the reference square onto the eight-node element and outlines it in red"},
    {&TForm1::Button4, "Draw 8 NodePoly", {640, 461, 125, 25}, &TForm1::Button4Click, "Draw 8 NodePoly",
     "Starts an eight-node element: click its eight nodes round the boundary, corner, midside, corner, ..."},
    {&TForm1::Button5, "Draw 4 NodePoly", {640, 430, 125, 25}, &TForm1::Button5Click, "Draw 4 NodePoly",
     "Starts a four-node element: click its four corners"},
    {&TForm1::Button6, "Draw Grid", {559, 461, 75, 25}, &TForm1::Button6Click, "Draw Grid",
     "Paints the red and blue checkerboard into the reference view"},
};

// The check boxes beside the status line, after the buttons in tab order;
// the first three are aids drawn over the views.
struct BoxOnForm {
    QCheckBox* TForm1::*box;
    const char* caption;  // UTF-8
    QRect geometry;
    bool AidSwitches::*aid;  // what it switches
    bool isAid;              // drawn over the views
    const char* toolTip;
};
const BoxOnForm FormBoxes[] = {
    {&TForm1::jacobianBox, "Jacobian", {24, 461, 95, 25}, &AidSwitches::jacobian, true,
     "Shades det J over the element: pale where it is small, green where it is largest, striped where it is 0 or less"},
    {&TForm1::naturalLinesBox, "\u03BE, \u03B7 lines", {123, 461, 95, 25}, &AidSwitches::naturalLines, true,
     "Draws the images of the lines \u03BE = -1, -0.8, ..., 1 and \u03B7 = -1, -0.8, ..., 1 on the element"},
    {&TForm1::nodeNumbersBox, "Node numbers", {222, 461, 110, 25}, &AidSwitches::nodeNumbers, true,
     "Numbers the nodes on the element, and on the reference square where each click goes"},
    {&TForm1::liveTransformBox, "Live transform", {336, 461, 110, 25}, &AidSwitches::liveTransform, false,
     "While a node is dragged, the picture follows it"},
};

// "MS Sans Serif" at 11 pixels (8 points at 96 pixels per inch), or a plain
// sans-serif face of the same pixel height where it is not installed.
QFont designFont() {
    QFont font(QFontDatabase::families().contains("MS Sans Serif") ? "MS Sans Serif" : "Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void describe(QWidget* control, const QString& accessibleName, const QString& toolTip) {
    control->setAccessibleName(accessibleName);
    control->setToolTip(toolTip);
}

}  // namespace

TOpenDialog::TOpenDialog() {
    // No filter, no initial folder, no title of its own.
    Execute = [](QWidget* parent) -> std::optional<QString> {
        QString file = QFileDialog::getOpenFileName(parent);
        if (file.isEmpty()) return std::nullopt;
        return file;
    };
}

namespace {

std::optional<FileAnswer> askWithFileDialog(QWidget* parent, const FileQuestion& question) {
    QFileDialog dialog(parent, question.title);
    dialog.setAcceptMode(question.mode == FileQuestion::Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(question.mode == FileQuestion::Mode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters(question.filters);
    dialog.setDefaultSuffix(question.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return FileAnswer{dialog.selectedFiles().front(), dialog.selectedNameFilter()};
}

}  // namespace

TForm1::TForm1() : session(DesignViewSize, DesignViewSize), askForFile(askWithFileDialog) {
    setWindowTitle("Isoparametric element and Shape Function (finite element method)");
    setFont(designFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));  // the system's button face
    setPalette(palette);

    clientArea = new QWidget(this);
    clientArea->setAutoFillBackground(true);
    // Smaller, and the controls would be cut off: they never move.
    clientArea->setMinimumSize(DesignClientSize);
    setCentralWidget(clientArea);

    // Fixed positions, no layout: the controls stay put when the window is resized.
    Image1Widget = new ViewWidget(Editor.Image1, clientArea);
    Image1Widget->setGeometry(24, 24, DesignViewSize, DesignViewSize);
    Image2Widget = new ViewWidget(Editor.Image2, clientArea);
    Image2Widget->setGeometry(446, 24, DesignViewSize, DesignViewSize);
    // Presses on the views go to the window, which finds the device pixel:
    // at some densities a view's first or last device column lies in a
    // logical point outside its widget, so the widget would miss it.
    Image1Widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image2Widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A press on it gives it the keyboard (for moving nodes); Tab passes it by.
    Image2Widget->setFocusPolicy(Qt::ClickFocus);
    describe(Image1Widget, "Reference view", "The reference square: its middle 200 device pixels are \u03BE, \u03B7 from -1 to 1");
    describe(Image2Widget, "Element view", "The element: click its nodes here, and drag them once all are placed");

    QWidget* previous = nullptr;
    for (const ButtonOnForm& b : FormButtons) {
        QPushButton* button = this->*b.button = new QPushButton(QString::fromLatin1(b.caption), clientArea);
        button->setGeometry(b.geometry);
        describe(button, b.accessibleName, b.toolTip);
        connect(button, &QPushButton::clicked, this, b.onClick);
        if (previous) setTabOrder(previous, button);
        previous = button;
    }

    pictureOpening = new PictureOpeningWatch(this);
    statusLine = new QLabel(clientArea);
    statusLine->setGeometry(24, 430, 529, 25);
    statusLine->setWordWrap(true);  // two preimages take two lines
    describe(statusLine, "Status line", "What the pointer is over, what the next click places, and whether the element is valid");
    // The pointer's position reaches the window over the views, which leave
    // their mouse events to it; the client area passes them on.
    setMouseTracking(true);
    clientArea->setMouseTracking(true);

    for (const BoxOnForm& b : FormBoxes) {
        QCheckBox* box = this->*b.box = new QCheckBox(QString::fromUtf8(b.caption), clientArea);
        box->setGeometry(b.geometry);
        describe(box, QString::fromUtf8(b.caption), b.toolTip);
        setTabOrder(previous, box);
        previous = box;
        connect(box, &QCheckBox::toggled, this, [this, aid = b.aid, isAid = b.isAid](bool on) {
            session.aids.*aid = on;
            if (!isAid) return;
            Image1Widget->update();
            Image2Widget->update();
            updateColourScales();
        });
    }
    // The scales take the strip under the check boxes, each under the view
    // it explains: none is over a view.
    referenceScaleBar = new ColourScaleBar("Shape function colour scale, reference view",
                                           "What the colours of the shape-function plot on the reference view stand for", clientArea);
    referenceScaleBar->setGeometry(24, 487, 400, 17);
    jacobianScaleBar = new ColourScaleBar("Jacobian colour scale", "What the colours of the Jacobian shading stand for, in px\u00B2",
                                          clientArea);
    jacobianScaleBar->setGeometry(446, 487, 195, 17);
    elementScaleBar = new ColourScaleBar("Shape function colour scale, element view",
                                         "What the colours of the shape-function plot on the element view stand for", clientArea);
    elementScaleBar->setGeometry(651, 487, 195, 17);
    Image1Widget->setOverlay([this](QPainter& painter, double ratio) { paintReferenceOverlay(painter, ratio); });
    Image2Widget->setOverlay([this](QPainter& painter, double ratio) { paintElementOverlay(painter, ratio); });
    for (QWidget* control : clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != Image1Widget && control != Image2Widget) control->installEventFilter(this);
    menuBar()->installEventFilter(this);
    Image2Widget->installEventFilter(this);

    buildMenus();
    connect(jacobianAtPointerAction, &QAction::toggled, this, [this](bool on) {
        session.aids.jacobianAtPointer = on;
        repaintAids();
    });
    connect(gaussPointsAction, &QAction::toggled, this, [this](bool on) {
        session.aids.gaussPoints = on;
        repaintAids();
    });
    // Until there is a step to take back or do again.
    undoAction->setEnabled(false);
    redoAction->setEnabled(false);
    // The window grows by the menu bar; the client area keeps the design's size.
    resize(DesignClientSize.width(), DesignClientSize.height() + menuBar()->sizeHint().height());
    // Dropped files, for pictures at hand in a file manager.
    setAcceptDrops(true);

    // The application's own title: the executable's name, as nothing sets another.
    showError = [this](const QString& caption, const QString& text) {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, this);
        box.exec();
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

// Every press that no button takes arrives here, with its position in the
// window kept to the fraction of a point. The second press of a double click
// arrives as a double-click event, which QWidget hands on to this: it counts
// too. A press on a node of a complete element also grabs it, for a drag.
void TForm1::mousePressEvent(QMouseEvent* event) {
    std::optional<QPoint> pixel = Image2Widget->pixelAt(event->scenePosition());
    if (!pixel) return;
    // The keyboard's node selection and nudges go to the element view once it was pressed.
    Image2Widget->setFocus(Qt::MouseFocusReason);
    runCommand([this, x = pixel->x(), y = pixel->y()] { Editor.pressElementView(x, y); });
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->scenePosition();
    session.notice.clear();
    if (Editor.grabbedNode() && event->buttons() != Qt::NoButton) {
        const QPoint pixel = Image2Widget->devicePixelAt(event->scenePosition());
        aidPixels_.beginDragTo(session, pixel.x(), pixel.y(), Image2Widget->devicePixelRatioF());
        runCommand([&] { Editor.dragNodeTo(pixel.x(), pixel.y(), session.aids.liveTransform); });
        return;
    }
    updateStatusLine();
    if (session.aids.jacobianAtPointer) showJacobianAtPointer();
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (Editor.grabbedNode()) answer(session.releaseNode());
}

void TForm1::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    pointer_.reset();
    updateStatusLine();
    if (session.aids.jacobianAtPointer) showJacobianAtPointer();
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
    if (event->key() == Qt::Key_Escape && session.pinned()) {
        unpin();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inspector) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) {
            session.inspector.open = event->type() == QEvent::Show;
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
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    int dx = 0, dy = 0;
    switch (event->key()) {
        case Qt::Key_BracketLeft:
        case Qt::Key_BracketRight: {
            const int direction = event->key() == Qt::Key_BracketRight ? 1 : -1;
            Editor.selectNode(direction);
            showChanges();
            return true;
        }
        case Qt::Key_Left: dx = -step; break;
        case Qt::Key_Right: dx = step; break;
        case Qt::Key_Up: dy = -step; break;
        case Qt::Key_Down: dy = step; break;
        default: return false;
    }
    if (!Editor.selectedNode()) return false;
    runCommand([&] { Editor.nudgeSelectedNode(dx, dy, session.aids.liveTransform); });
    return true;
}

PointerPlace TForm1::pointerPlace() const {
    if (pointer_) {
        if (std::optional<QPoint> p = Image2Widget->pixelAt(*pointer_)) return {PointerPlace::Over::ElementView, p->x(), p->y()};
        if (std::optional<QPoint> q = Image1Widget->pixelAt(*pointer_)) return {PointerPlace::Over::ReferenceView, q->x(), q->y()};
    }
    return {};
}

void TForm1::updateStatusLine() {
    session.pointerAt(pointerPlace());
    statusLine->setText(QString::fromStdString(session.statusLine()));
    updateInspector();
}

void TForm1::updateInspector() {
    if (!inspector || !inspector->isVisible()) return;
    inspector->showQuality(session.quality(), session.revision());
    inspector->showIntegration(
        [this]() -> std::optional<IntegrationPage> {
            const std::optional<PlacedElement> shown = Editor.shownElement();
            if (!shown || !shown->complete()) return std::nullopt;
            return integrationPage(shown->element, session.inspector.rule, session.stiffness());
        },
        session.revision());
    inspector->showPoints(session.inspectedPoints());
    session.inspector.preimage = inspector->preimageShown();
}

void TForm1::showInspector() {
    if (!inspector) {
        inspector = new InspectorWindow(this);
        // Its rule and its chosen mode are drawn over the views.
        inspector->onAidsChanged = [this] { showInspectorChanges(); };
        inspector->modeOf = [this](int k) { return modeOf(session.stiffness(), k); };
        inspector->integrationText = [this] {
            const std::optional<PlacedElement> shown = Editor.shownElement();
            return shown && shown->complete() ? integrationText(shown->element, session.inspector.rule, session.inspector.material) : std::string();
        };
        // Opened or closed, it shows or hides the pinned point's marks.
        inspector->installEventFilter(this);
        // P and Escape work from the inspector too, should it have the keyboard.
        connect(new QShortcut(QKeySequence(Qt::Key_P), inspector), &QShortcut::activated, this, &TForm1::togglePin);
        connect(new QShortcut(QKeySequence(Qt::Key_Escape), inspector), &QShortcut::activated, this, &TForm1::unpin);
        // Beside the main window, not over its views.
        const QRect frame = frameGeometry();
        inspector->move(frame.right() + 8, frame.top());
    }
    inspector->show();  // its event filter follows the showing
    inspector->raise();
}

void TForm1::takeInspectorSettings() {
    if (!inspector) return;
    session.inspector.rule = inspector->rule();
    session.inspector.material = inspector->material();
    session.inspector.mode = inspector->modeChosen();
    session.inspector.preimage = inspector->preimageShown();
}

void TForm1::showInspectorChanges() {
    takeInspectorSettings();
    repaintAids();
    updateStatusLine();
    updateColourScales();
}

void TForm1::togglePin() {
    session.pointerAt(pointerPlace());
    if (session.togglePin()) showInspectorChanges();
}

void TForm1::unpin() {
    if (session.unpin()) showInspectorChanges();
}

int TForm1::gaussRule() const { return session.inspector.rule; }

void TForm1::paintReferenceOverlay(QPainter& painter, double ratio) {
    const ReferenceViewAids aids = referenceViewAids(session, aidPixels_, ratio);
    const int width = Editor.Image1.Width(), height = Editor.Image1.Height();
    if (aids.plot) paintShapeFunctionPlot(painter, ratio, *aids.plot, aids.plottedNode);
    if (aids.nodeNumbers) paintReferenceNodes(painter, ratio, aids.shown, width, height);
    if (!aids.gaussPoints.empty()) paintGaussPoints(painter, ratio, aids.gaussPoints);
    for (const NaturalPoint& q : aids.jacobianFrames) paintReferenceFrame(painter, ratio, q.xi, q.eta, width, height);
    for (const MappedPoint& at : aids.pinned) paintPinnedPoint(painter, ratio, at.x, at.y, width, height);
}

void TForm1::plotShapeFunction(int node) {
    session.aids.plottedNode = std::clamp(node, 0, MaxElementNodes);
    for (std::size_t k = 0; k < shapeFunctionActions.size(); ++k) shapeFunctionActions[k]->setChecked(int(k) == session.aids.plottedNode);
    showChanges();
}

void TForm1::updateColourScales() {
    const ColourScalesShown scales = colourScalesShown(session);
    referenceScaleBar->setScale(scales.reference);
    elementScaleBar->setScale(scales.element);
    jacobianScaleBar->setScale(scales.jacobian);
}

void TForm1::showJacobianAtPointer() { repaintAids(); }

void TForm1::repaintAids() {
    Image1Widget->update();
    Image2Widget->update();
}

// The plot under the shading and lines, which read over it; the numbers over both.
void TForm1::paintElementOverlay(QPainter& painter, double ratio) {
    const ElementViewAids aids = elementViewAids(session, aidPixels_, ratio);
    const int width = Editor.Image2.Width(), height = Editor.Image2.Height();
    if (aids.plot) paintShapeFunctionPlot(painter, ratio, *aids.plot, aids.plottedNode);
    if (aids.selectedNode) paintSelectedNode(painter, ratio, *aids.selectedNode, width, height);
    if (aids.jacobian || aids.lines || aids.numbers) {
        if (paintsVectors(painter))
            paintElementAidsAsVectors(painter, ratio, aids.shown, width, height, aids.jacobian, aids.lines);
        else
            paintElementAidPixels(painter, ratio, aidPixels_.elementAids, aids.shown, width, height, aids.jacobian, aids.lines);
    }
    if (aids.numbers) paintElementNodeNumbers(painter, ratio, aids.shown, width, height);
    if (!aids.gaussDisks.empty()) paintGaussDisks(painter, ratio, aids.gaussDisks);
    if (!aids.displacedMode.empty()) paintDisplacedElement(painter, ratio, aids.displacedMode);
    for (const JacobianFrame& frame : aids.jacobianFrames) paintJacobianFrame(painter, ratio, frame, width, height);
    for (const MappedPoint& at : aids.pinned) paintPinnedPoint(painter, ratio, at.x, at.y, width, height);
}

void TForm1::fitViewsToDensity() {
    const int side = int(std::lround(DesignViewSize * devicePixelRatioF()));
    session.resizeViews(side, side);
    showChanges();
}

void TForm1::runCommand(const std::function<void()>& command) { answer(session.run(command)); }

void TForm1::answer(const std::optional<std::string>& failure) {
    showChanges();
    if (failure) showError(QCoreApplication::applicationName(), QString::fromStdString(*failure));
}

void TForm1::undo() { answer(session.undo()); }
void TForm1::redo() { answer(session.redo()); }

void TForm1::showChanges() {
    const AidRepaints::Views views = repaints_.since(session);
    if (views.reference) Image1Widget->update();
    if (views.element) Image2Widget->update();
    if (undoAction) undoAction->setEnabled(History.canUndo());
    if (redoAction) redoAction->setEnabled(History.canRedo());
    Image1Widget->showChanges();
    Image2Widget->showChanges();
    updateStatusLine();
    updateColourScales();
}

void TForm1::Button1Click() { runCommand([this] { Editor.Button1Click(); }); }
void TForm1::Button3Click() { runCommand([this] { Editor.Button3Click(); }); }
void TForm1::Button4Click() { runCommand([this] { Editor.Button4Click(); }); }
void TForm1::Button5Click() { runCommand([this] { Editor.Button5Click(); }); }
// Draw Grid, Load Image, Paste and Open Element put a picture of their own
// in the reference view: a picture still being read would come after them
// and take its place, so it is no longer wanted.
void TForm1::Button6Click() {
    pictureOpening->cancel();
    runCommand([this] { Editor.Button6Click(); });
}
void TForm1::Image2MouseDown(int x, int y) { runCommand([this, x, y] { Editor.Image2MouseDown(x, y); }); }

void TForm1::Button2Click() {
    std::optional<QString> file = OpenDialog1.Execute(this);
    if (file) loadFile(*file);
}

void TForm1::loadFile(const QString& file) {
    pictureOpening->cancel();
    runCommand([this, &file] { Editor.loadPicture(QFile::encodeName(file).toStdString()); });
}

void TForm1::openPicture() {
    QStringList all, filters;
    for (const OpenPictureFormat& format : openPictureFormats()) {
        QStringList patterns;
        for (const char* extension : format.extensions)
            patterns << QString("*.%1").arg(extension) << QString("*.%1").arg(QString(extension).toUpper());
        filters << QString("%1 (%2)").arg(format.name, patterns.join(' '));
        all << patterns;
    }
    filters.prepend(QString("All pictures (%1)").arg(all.join(' ')));
    filters << "All files (*)";
    const std::optional<FileAnswer> answer = askForFile(this, {FileQuestion::Mode::Open, "Open Picture", filters, {}});
    if (answer) openPictureFile(answer->path);
}

void TForm1::openPictureFile(const QString& file) { startOpeningPicture(file, false); }

void TForm1::startOpeningPicture(const QString& file, bool dropped) {
    const std::string path = QFile::encodeName(file).toStdString();
    runCommand([&] {
        pictureOpening->start(Editor.pictureReader, Editor.openingOf(path, dropped), QFileInfo(file).fileName(),
                              [this](PictureOpening& opening) { showOpenedPicture(opening); });
    });
}

void TForm1::showOpenedPicture(PictureOpening& opening) {
    runCommand([&] {
        if (opening.state() == PictureOpening::State::Failed) throw EInvalidGraphic(opening.error());
        Editor.showOpenedPicture(opening.takePicture());
    });
}

namespace {

const QString ElementFilter = QString("Element files (*.%1)").arg(ElementFileExtension);

}  // namespace

void TForm1::openFile(const QString& file) {
    if (QFileInfo(file).suffix().compare(ElementFileExtension, Qt::CaseInsensitive) == 0)
        openElementFile(file);
    else
        startOpeningPicture(file, true);
}

void TForm1::openElement() {
    const std::optional<FileAnswer> answer =
        askForFile(this, {FileQuestion::Mode::Open, "Open Element", {ElementFilter, "All files (*)"}, {}});
    if (answer) openElementFile(answer->path);
}

void TForm1::openElementFile(const QString& file) {
    pictureOpening->cancel();
    const std::optional<std::string> failure = session.openElementFile(QFile::encodeName(file).toStdString());
    jacobianBox->setChecked(session.aids.jacobian);
    naturalLinesBox->setChecked(session.aids.naturalLines);
    nodeNumbersBox->setChecked(session.aids.nodeNumbers);
    answer(failure);
}

void TForm1::saveElement() {
    if (session.documentPath().empty())
        saveElementAs();
    else
        saveElementTo(QFile::decodeName(session.documentPath().c_str()));
}

void TForm1::saveElementAs() {
    if (!Editor.record()) {
        saveElementTo({});  // says there is nothing to save
        return;
    }
    const std::optional<FileAnswer> answer =
        askForFile(this, {FileQuestion::Mode::Save, "Save Element", {ElementFilter}, ElementFileExtension});
    if (!answer) return;
    QString file = answer->path;
    if (QFileInfo(file).suffix().isEmpty()) file += QString(".") + ElementFileExtension;
    saveElementTo(file);
}

void TForm1::saveElementTo(const QString& file) { answer(session.saveElementFile(QFile::encodeName(file).toStdString())); }

void TForm1::exportView(bool element) {
    const std::optional<FileAnswer> answer = askForFile(
        this, {FileQuestion::Mode::Save, element ? "Export Element View" : "Export Reference View", exportFilters(), {}});
    if (!answer) return;
    const ExportFormat format = exportFormatOf(answer->path, answer->filter);
    const QString file = withExportExtension(answer->path, format);
    ViewWidget* view = element ? Image2Widget : Image1Widget;
    bool exported = false;
    runCommand([&] {
        ::exportView(file, format, view->shownImage(), view->devicePixelRatioF(),
                   [view](QPainter& painter, double ratio) { view->paintShown(painter, ratio); });
        exported = true;
    });
    if (!exported) return;
    session.notice = "Exported " + QFileInfo(file).fileName().toStdString();
    updateStatusLine();
}

void TForm1::copyViewAsShown() {
    QGuiApplication::clipboard()->setImage(Image2Widget->shownImage());
    session.notice = "Copied the element view as shown";
    updateStatusLine();
}

void TForm1::copyView(const ViewModel& view) {
    const bool reference = &view == &Editor.Image1;
    if (const TBitmap* bitmap = view.bitmap()) {
        QGuiApplication::clipboard()->setImage(imageOf(bitmap->pixels()));
    } else if (const DecodedImage* picture = view.otherPicture()) {
        QGuiApplication::clipboard()->setImage(imageOf(*picture));
    } else {
        session.notice = reference ? "The reference view holds no bitmap to copy" : "The element view holds no bitmap to copy";
        updateStatusLine();
        return;
    }
    session.notice = reference ? "Copied the reference view" : "Copied the element view";
    updateStatusLine();
}

void TForm1::pasteIntoReferenceView() {
    pictureOpening->cancel();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    std::vector<std::string> offered;
    if (data)
        for (const QString& type : data->formats()) offered.push_back(type.toStdString());
    const ElementEditor::Pasting pasting = ElementEditor::pastingFrom(offered);
    if (pasting.bytes) {
        const QByteArray bytes = data->data(pasting.bytes->mimeType);
        runCommand([&] {
            pictureOpening->start(Editor.pictureReader, Editor.pastingOf(*pasting.bytes, {bytes.begin(), bytes.end()}),
                                  "the pasted picture", [this](PictureOpening& opening) { showOpenedPicture(opening); });
        });
    } else if (const QImage image = pasting.decoded ? QGuiApplication::clipboard()->image() : QImage(); !image.isNull()) {
        runCommand([this, &image] { Editor.pastePicture(decodedImageOf(image)); });
    } else {
        session.notice = pasting.decoded ? "The clipboard holds no picture to paste" : pasting.refusal;
        updateStatusLine();
    }
}
