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
    bool isAid;
    const char* toolTip;
};
const BoxOnForm FormBoxes[] = {
    {&TForm1::jacobianBox, "Jacobian", {24, 461, 95, 25}, true,
     "Shades det J over the element: pale where it is small, green where it is largest, striped where it is 0 or less"},
    {&TForm1::naturalLinesBox, "\u03BE, \u03B7 lines", {123, 461, 95, 25}, true,
     "Draws the images of the lines \u03BE = -1, -0.8, ..., 1 and \u03B7 = -1, -0.8, ..., 1 on the element"},
    {&TForm1::nodeNumbersBox, "Node numbers", {222, 461, 110, 25}, true,
     "Numbers the nodes on the element, and on the reference square where each click goes"},
    {&TForm1::liveTransformBox, "Live transform", {336, 461, 110, 25}, false,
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

TForm1::TForm1() : Editor(DesignViewSize, DesignViewSize), askForFile(askWithFileDialog) {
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
        if (!b.isAid) continue;
        connect(box, &QCheckBox::toggled, this, [this] {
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
    notice_.clear();
    if (Editor.grabbedNode() && event->buttons() != Qt::NoButton) {
        const QPoint pixel = Image2Widget->devicePixelAt(event->scenePosition());
        const bool live = liveTransformBox->isChecked();
        // The plot over the moved element is made on the helper thread while
        // the command redraws the view.
        if (const std::optional<Element> moved = plottedNode_ ? Editor.elementAfterDragTo(pixel.x(), pixel.y()) : std::nullopt)
            elementPlot_.beginOnElement(*moved, plottedNode_, Editor.Image2.Width(), Editor.Image2.Height(),
                                        Image2Widget->devicePixelRatioF());
        runCommand([&] { Editor.dragNodeTo(pixel.x(), pixel.y(), live); });
        return;
    }
    updateStatusLine();
    if (jacobianAtPointerAction && jacobianAtPointerAction->isChecked()) showJacobianAtPointer();
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (!Editor.grabbedNode()) return;
    Editor.releaseNode();
    commitStep();
}

void TForm1::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    pointer_.reset();
    updateStatusLine();
    if (jacobianAtPointerAction && jacobianAtPointerAction->isChecked()) showJacobianAtPointer();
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
    if (event->key() == Qt::Key_Escape && pinned_) {
        unpin();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == inspector) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide) showInspectorChanges();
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
    const bool live = liveTransformBox->isChecked();
    runCommand([&] { Editor.nudgeSelectedNode(dx, dy, live); });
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
    const PointerPlace place = pointerPlace();
    statusLine->setText(QString::fromStdString(statusLineText(Editor, notice_, place)));
    updateInspector(place);
}

namespace {

// The natural points under the pointer, and what to call them.
std::pair<std::vector<NaturalPoint>, QString> pointsUnder(const ElementEditor& editor, const PlacedElement& shown, PointerPlace place) {
    const QString pixel = QString("pixel (%1, %2)").arg(place.px).arg(place.py);
    switch (place.over) {
        case PointerPlace::Over::ReferenceView: {
            std::vector<NaturalPoint> points = referencePointsAt(editor.Image1.Width(), editor.Image1.Height(), place.px, place.py);
            return {points, points.empty() ? "The pointer is on the reference view outside the square" : "Under the pointer: reference view, " + pixel};
        }
        case PointerPlace::Over::ElementView: {
            std::vector<NaturalPoint> points = elementPointsAt(shown.element, editor.Image2.Width(), editor.Image2.Height(), place.px, place.py);
            return {points, points.empty() ? "The pointer is on the element view outside the element" : "Under the pointer: element view, " + pixel};
        }
        case PointerPlace::Over::Elsewhere: break;
    }
    return {{}, "Point at either view, or pin a point with P"};
}

}  // namespace

void TForm1::updateInspector(PointerPlace place) {
    if (!inspector || !inspector->isVisible()) return;
    const std::optional<PlacedElement> shown = Editor.shownElement();
    const std::optional<Element> complete = shown && shown->complete() ? std::optional(shown->element) : std::nullopt;
    inspector->showQuality(complete);
    inspector->showIntegration(complete);
    if (!shown || !shown->complete()) {
        inspector->showPoints({}, "No complete element yet: the inspector follows the element the element view shows");
        return;
    }
    auto [points, where] = pinned_ ? std::pair(*pinned_, QString("Pinned (P or Escape unpins)")) : pointsUnder(Editor, *shown, place);
    std::vector<PointInspection> inspected;
    for (const NaturalPoint& q : points) inspected.push_back(inspectPoint(shown->element, q.xi, q.eta, Editor.Image2.Width()));
    inspector->showPoints(inspected, where);
}

void TForm1::showInspector() {
    if (!inspector) {
        inspector = new InspectorWindow(this);
        // Its rule and its chosen mode are drawn over the views.
        inspector->onAidsChanged = [this] { showInspectorChanges(); };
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

void TForm1::showInspectorChanges() {
    repaintAids();
    updateStatusLine();
    updateColourScales();
}

void TForm1::togglePin() {
    if (pinned_) {
        unpin();
        return;
    }
    const std::optional<PlacedElement> shown = Editor.shownElement();
    if (!shown || !shown->complete()) return;
    std::vector<NaturalPoint> points = pointsUnder(Editor, *shown, pointerPlace()).first;
    if (points.empty()) return;
    pinned_ = std::move(points);
    showInspectorChanges();
}

void TForm1::unpin() {
    if (!pinned_) return;
    pinned_.reset();
    showInspectorChanges();
}

int TForm1::gaussRule() const { return inspector ? inspector->rule() : 2; }

void TForm1::paintReferenceOverlay(QPainter& painter, double ratio) {
    if (const std::optional<ShapeFunctionChoice> choice = shapeFunctionChoice(Editor.shownElement(), plottedNode_)) {
        const int width = Editor.Image1.Width(), height = Editor.Image1.Height();
        paintShapeFunctionPlot(painter, ratio, referencePlot_.onReferenceSquare(choice, width, height, ratio), plottedNodeOnReference(*choice, width, height));
    }
    if (nodeNumbersBox->isChecked())
        paintReferenceNodes(painter, ratio, Editor.shownElement(), Editor.Image1.Width(), Editor.Image1.Height());
    if (gaussPointsAction && gaussPointsAction->isChecked() && Editor.shownElement())
        paintGaussPoints(painter, ratio, gaussPointsOnReference(gaussRule(), Editor.Image1.Width(), Editor.Image1.Height()));
    for (const NaturalPoint& q : jacobianAtPointerPoints())
        paintReferenceFrame(painter, ratio, q.xi, q.eta, Editor.Image1.Width(), Editor.Image1.Height());
    if (pinned_ && inspector && inspector->isVisible()) {
        const double half = ReferenceSquareSide / 2.0;
        for (const NaturalPoint& q : *pinned_)
            paintPinnedPoint(painter, ratio, q.xi * half, q.eta * half, Editor.Image1.Width(), Editor.Image1.Height());
    }
}

void TForm1::plotShapeFunction(int node) {
    plottedNode_ = std::clamp(node, 0, MaxElementNodes);
    for (std::size_t k = 0; k < shapeFunctionActions.size(); ++k) shapeFunctionActions[k]->setChecked(int(k) == plottedNode_);
    showChanges();
}

void TForm1::updateColourScales() {
    const std::optional<PlacedElement> shown = Editor.shownElement();
    // The pinned point's values, marked on the scales while the inspector shows them.
    const PointInspection* pinned = pinned_ && inspector && inspector->isVisible() ? inspector->shownPoint() : nullptr;
    const std::optional<ShapeFunctionChoice> choice = shapeFunctionChoice(shown, plottedNode_);
    std::optional<double> pinnedN;
    if (pinned && choice) pinnedN = pinned->N[std::size_t(plottedNode_ - 1)];
    referenceScaleBar->setScale(choice ? std::optional(shapeFunctionScale(plottedNode_, pinnedN)) : std::nullopt);
    const bool complete = shown && shown->complete();
    elementScaleBar->setScale(choice && complete ? std::optional(shapeFunctionScale(plottedNode_, pinnedN)) : std::nullopt);
    jacobianScaleBar->setScale(jacobianBox->isChecked() && complete
                                   ? std::optional(jacobianScale(shown->element, pinned ? std::optional(pinned->detJ) : std::nullopt))
                                   : std::nullopt);
}

void TForm1::showJacobianAtPointer() { repaintAids(); }

void TForm1::repaintAids() {
    Image1Widget->update();
    Image2Widget->update();
}

std::vector<NaturalPoint> TForm1::jacobianAtPointerPoints() const {
    if (!jacobianAtPointerAction || !jacobianAtPointerAction->isChecked()) return {};
    const std::optional<PlacedElement> shown = Editor.shownElement();
    if (!shown || !shown->complete()) return {};
    return pointsUnder(Editor, *shown, pointerPlace()).first;
}

void TForm1::paintPinnedPoints(QPainter& painter, double ratio) {
    const std::optional<PlacedElement> element = Editor.shownElement();
    if (!pinned_ || !inspector || !inspector->isVisible() || !element || !element->complete()) return;
    for (const NaturalPoint& q : *pinned_) {
        const MappedPoint at = element->element.map(q.xi, q.eta);
        paintPinnedPoint(painter, ratio, at.x, at.y, Editor.Image2.Width(), Editor.Image2.Height());
    }
}

// The shading under the lines, and the numbers over both.
void TForm1::paintElementOverlay(QPainter& painter, double ratio) {
    paintElementAids(painter, ratio);
    if (const std::optional<PlacedElement> shown = Editor.shownElement(); shown && shown->complete()) {
        const int width = Editor.Image2.Width(), height = Editor.Image2.Height();
        if (gaussPointsAction && gaussPointsAction->isChecked())
            paintGaussDisks(painter, ratio, gaussDisksOnElement(shown->element, gaussRule(), width, height));
        if (inspector && inspector->isVisible())
            if (const std::optional<std::vector<double>> mode = inspector->shownMode())
                paintDisplacedElement(painter, ratio, displacedElement(shown->element, *mode, width, height));
    }
    if (const std::vector<NaturalPoint> points = jacobianAtPointerPoints(); !points.empty()) {
        const Element element = Editor.shownElement()->element;
        for (const NaturalPoint& q : points)
            paintJacobianFrame(painter, ratio, jacobianFrameAt(element, q.xi, q.eta), Editor.Image2.Width(), Editor.Image2.Height());
    }
    paintPinnedPoints(painter, ratio);
}

void TForm1::paintElementAids(QPainter& painter, double ratio) {
    const bool jacobian = jacobianBox->isChecked(), lines = naturalLinesBox->isChecked(), numbers = nodeNumbersBox->isChecked();
    const std::optional<int> selected = Editor.selectedNode();
    const std::optional<PlacedElement> element = Editor.shownElement();
    const int width = Editor.Image2.Width(), height = Editor.Image2.Height();
    // The plot under the other aids: the shading and lines read over it.
    if (shapeFunctionChoice(element, plottedNode_) && element->complete())
        paintShapeFunctionPlot(painter, ratio, elementPlot_.onElement(element, plottedNode_, width, height, ratio),
                               plottedNodeOnElement(element->element, plottedNode_, width, height));
    if (!jacobian && !lines && !numbers && !selected) return;
    if (selected && element)
        paintSelectedNode(painter, ratio, element->element.node(*selected), Editor.Image2.Width(), Editor.Image2.Height());
    if (!jacobian && !lines && !numbers) return;
    if (paintsVectors(painter))
        paintElementAidsAsVectors(painter, ratio, element, width, height, jacobian, lines);
    else
        paintElementAidPixels(painter, ratio, elementAids_, element, width, height, jacobian, lines);
    if (numbers) paintElementNodeNumbers(painter, ratio, element, width, height);
}

void TForm1::fitViewsToDensity() {
    const double ratio = devicePixelRatioF();
    const int side = int(std::lround(DesignViewSize * ratio));
    Editor.Image1.setSize(side, side);
    Editor.Image2.setSize(side, side);
    showChanges();
}

namespace {

// What the error box says of a failure of `work`; nothing when it succeeds.
std::optional<QString> failureOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& e) {
        return QString::fromStdString(errorBoxText(e.what()));
    } catch (...) {
        return QString("An unexpected error occurred.");
    }
    return std::nullopt;
}

}  // namespace

void TForm1::runCommand(const std::function<void()>& command) {
    notice_.clear();
    std::optional<QString> failure = failureOf(command);
    // A failed command may have drawn part of its picture: that is a step too.
    if (!Editor.grabbedNode()) {
        const std::optional<QString> unrecorded = failureOf([this] { History.commit(); });
        if (!failure) failure = unrecorded;
    }
    showChanges();
    if (failure) showError(QCoreApplication::applicationName(), *failure);
}

void TForm1::commitStep() { runCommand([] {}); }

void TForm1::undo() { stepThroughHistory(&EditHistory::undo); }
void TForm1::redo() { stepThroughHistory(&EditHistory::redo); }

void TForm1::stepThroughHistory(bool (EditHistory::*step)()) {
    Editor.releaseNode();
    runCommand([this, step] { (History.*step)(); });
}

void TForm1::showChanges() {
    const AidInputs now{jacobianBox->isChecked(), naturalLinesBox->isChecked(), nodeNumbersBox->isChecked(),
                        Editor.shownElement(), Editor.selectedNode(), plottedNode_};
    // The reference view's aids show the element's kind and how far it is
    // placed, not where its nodes are: a drag leaves them as they are.
    auto referenceAid = [](const AidInputs& a) {
        return std::tuple(a.shown ? &a.shown->element.kind() : nullptr, a.shown ? a.shown->placed : 0, a.plottedNode);
    };
    const bool plotted = now.plottedNode || aidInputs_.plottedNode;
    // The Gauss disks and a shown mode follow the element too.
    const bool integration = (gaussPointsAction && gaussPointsAction->isChecked()) || (inspector && inspector->shownMode());
    if ((now.nodeNumbers || plotted) && referenceAid(now) != referenceAid(aidInputs_)) Image1Widget->update();
    if ((now.jacobian || now.naturalLines || now.nodeNumbers || now.selected || aidInputs_.selected || plotted || integration) &&
        !(now == aidInputs_))
        Image2Widget->update();
    aidInputs_ = now;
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
    std::string notice;
    runCommand([&] {
        const ElementRecord record = Editor.openElementFile(QFile::encodeName(file).toStdString());
        notice = Editor.restore(record);
        jacobianBox->setChecked(record.jacobian);
        naturalLinesBox->setChecked(record.naturalLines);
        nodeNumbersBox->setChecked(record.nodeNumbers);
        elementFile_ = file;
        if (notice.empty()) notice = "Opened " + QFileInfo(file).fileName().toStdString();
    });
    notice_ = notice;
    updateStatusLine();
}

void TForm1::saveElement() {
    if (elementFile_.isEmpty())
        saveElementAs();
    else
        saveElementTo(elementFile_);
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

void TForm1::saveElementTo(const QString& file) {
    std::optional<ElementRecord> record = Editor.record();
    if (!record) {
        notice_ = "No element to save yet: start one with Draw 4 NodePoly or Draw 8 NodePoly";
        updateStatusLine();
        return;
    }
    record->jacobian = jacobianBox->isChecked();
    record->naturalLines = naturalLinesBox->isChecked();
    record->nodeNumbers = nodeNumbersBox->isChecked();
    bool saved = false;
    runCommand([&] {
        saveElementFile(QFile::encodeName(file).toStdString(), *record);
        saved = true;
    });
    if (!saved) return;
    elementFile_ = file;
    notice_ = "Saved " + QFileInfo(file).fileName().toStdString();
    updateStatusLine();
}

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
    notice_ = "Exported " + QFileInfo(file).fileName().toStdString();
    updateStatusLine();
}

void TForm1::copyViewAsShown() {
    QGuiApplication::clipboard()->setImage(Image2Widget->shownImage());
    notice_ = "Copied the element view as shown";
    updateStatusLine();
}

void TForm1::copyView(const ViewModel& view) {
    const bool reference = &view == &Editor.Image1;
    if (const TBitmap* bitmap = view.bitmap()) {
        QGuiApplication::clipboard()->setImage(imageOf(bitmap->pixels()));
    } else if (const DecodedImage* picture = view.otherPicture()) {
        QGuiApplication::clipboard()->setImage(imageOf(*picture));
    } else {
        notice_ = reference ? "The reference view holds no bitmap to copy" : "The element view holds no bitmap to copy";
        updateStatusLine();
        return;
    }
    notice_ = reference ? "Copied the reference view" : "Copied the element view";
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
        notice_ = pasting.decoded ? "The clipboard holds no picture to paste" : pasting.refusal;
        updateStatusLine();
    }
}
