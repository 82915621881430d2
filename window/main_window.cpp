#include "main_window.h"

#include "ErrorBoxText.h"
#include "OverlayPainter.h"
#include "PictureImages.h"
#include "ViewWidget.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <cmath>

#include <exception>

namespace {

constexpr int DesignViewSize = 400;

QPushButton* makeButton(QWidget* parent, const char* caption, int left, int top, int width, int height) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setGeometry(left, top, width, height);
    return button;
}

// "MS Sans Serif" at 11 pixels (8 points at 96 pixels per inch), or a plain
// sans-serif face of the same pixel height where it is not installed.
QFont designFont() {
    QFont font(QFontDatabase::families().contains("MS Sans Serif") ? "MS Sans Serif" : "Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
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

TForm1::TForm1() : Editor(DesignViewSize, DesignViewSize) {
    setWindowTitle("Isoparametric element and Shape Function (finite element method)");
    resize(863, 504);
    setFont(designFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));  // the system's button face
    setPalette(palette);
    setAutoFillBackground(true);

    // Fixed positions, no layout: the controls stay put when the window is resized.
    Image1Widget = new ViewWidget(Editor.Image1, this);
    Image1Widget->setGeometry(24, 24, DesignViewSize, DesignViewSize);
    Image2Widget = new ViewWidget(Editor.Image2, this);
    Image2Widget->setGeometry(446, 24, DesignViewSize, DesignViewSize);
    // Presses on the views go to the window, which finds the device pixel:
    // at some densities a view's first or last device column lies in a
    // logical point outside its widget, so the widget would miss it.
    Image1Widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    Image2Widget->setAttribute(Qt::WA_TransparentForMouseEvents);

    Button1 = makeButton(this, "Transform", 771, 430, 75, 25);
    Button2 = makeButton(this, "Load Image", 559, 430, 75, 25);
    Button3 = makeButton(this, "Transform", 771, 461, 75, 25);
    Button4 = makeButton(this, "Draw 8 NodePoly", 640, 461, 125, 25);
    Button5 = makeButton(this, "Draw 4 NodePoly", 640, 430, 125, 25);
    Button6 = makeButton(this, "Draw Grid", 559, 461, 75, 25);
    setTabOrder(Button1, Button2);
    setTabOrder(Button2, Button3);
    setTabOrder(Button3, Button4);
    setTabOrder(Button4, Button5);
    setTabOrder(Button5, Button6);

    statusLine = new QLabel(this);
    statusLine->setGeometry(24, 430, 529, 25);
    statusLine->setWordWrap(true);  // two preimages take two lines
    // The pointer's position reaches the window over the views, which leave
    // their mouse events to it.
    setMouseTracking(true);

    jacobianBox = new QCheckBox("Jacobian", this);
    jacobianBox->setGeometry(24, 461, 95, 25);
    naturalLinesBox = new QCheckBox(QString::fromUtf8("\u03BE, \u03B7 lines"), this);
    naturalLinesBox->setGeometry(123, 461, 95, 25);
    nodeNumbersBox = new QCheckBox("Node numbers", this);
    nodeNumbersBox->setGeometry(222, 461, 110, 25);
    setTabOrder(Button6, jacobianBox);
    setTabOrder(jacobianBox, naturalLinesBox);
    setTabOrder(naturalLinesBox, nodeNumbersBox);
    liveTransformBox = new QCheckBox("Live transform", this);
    liveTransformBox->setGeometry(336, 461, 110, 25);
    setTabOrder(nodeNumbersBox, liveTransformBox);
    Image1Widget->setOverlay([this](QPainter& painter, double ratio) { paintReferenceOverlay(painter, ratio); });
    Image2Widget->setOverlay([this](QPainter& painter, double ratio) { paintElementOverlay(painter, ratio); });
    for (QCheckBox* box : {jacobianBox, naturalLinesBox, nodeNumbersBox}) {
        connect(box, &QCheckBox::toggled, this, [this] {
            Image1Widget->update();
            Image2Widget->update();
        });
    }

    // The clipboard and dropped files, for pictures that are not in a file
    // or are at hand in a file manager.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this, [this] { copyView(Editor.Image2); });
    connect(new QShortcut(QKeySequence("Ctrl+Shift+C"), this), &QShortcut::activated, this, [this] { copyView(Editor.Image1); });
    connect(new QShortcut(QKeySequence::Paste, this), &QShortcut::activated, this, &TForm1::pasteIntoReferenceView);
    setAcceptDrops(true);

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);

    // The application's own title: the executable's name, as nothing sets another.
    showError = [this](const QString& caption, const QString& text) {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, this);
        box.exec();
    };
}

TForm1::~TForm1() = default;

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
    Editor.grabNodeNear(pixel->x(), pixel->y());
    liveTransformWaits_ = false;
    Image2MouseDown(pixel->x(), pixel->y());
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    pointer_ = event->scenePosition();
    notice_.clear();
    if (Editor.grabbedNode() && event->buttons() != Qt::NoButton) {
        const QPoint pixel = Image2Widget->devicePixelAt(event->scenePosition());
        const bool live = liveTransformBox->isChecked();
        // The reference view is left alone, unless the transform gives an
        // empty one its white bitmap.
        const bool referenceWasEmpty = Editor.Image1.isEmpty();
        runCommand([&] { liveTransformWaits_ = !Editor.dragNodeTo(pixel.x(), pixel.y(), live); }, referenceWasEmpty);
        return;
    }
    updateStatusLine();
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (!Editor.grabbedNode()) return;
    Editor.releaseNode();
    updateStatusLine();
}

void TForm1::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    pointer_.reset();
    updateStatusLine();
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
    loadFile(urls.front().toLocalFile());
}

void TForm1::updateStatusLine() {
    const ElementOnView element = elementOnView(Editor);
    std::string text = notice_;
    if (std::optional<GrabbedNode> node = Editor.grabbedNode())
        text = dragText(element, node->index, liveTransformWaits_);
    else if (text.empty() && pointer_) {
        if (std::optional<QPoint> p = Image2Widget->pixelAt(*pointer_))
            text = elementViewText(element, Editor.Image2.Width(), Editor.Image2.Height(), p->x(), p->y());
        else if (std::optional<QPoint> q = Image1Widget->pixelAt(*pointer_))
            text = referenceViewText(Editor.Image1.Width(), Editor.Image1.Height(), q->x(), q->y());
    }
    if (text.empty()) text = elementStateText(element);
    statusLine->setText(QString::fromStdString(text));
}

void TForm1::paintReferenceOverlay(QPainter& painter, double ratio) {
    if (!nodeNumbersBox->isChecked()) return;
    paintReferenceNodes(painter, ratio, elementOnView(Editor), Editor.Image1.Width(), Editor.Image1.Height());
}

// The shading under the lines, and the numbers over both.
void TForm1::paintElementOverlay(QPainter& painter, double ratio) {
    const bool jacobian = jacobianBox->isChecked(), lines = naturalLinesBox->isChecked(), numbers = nodeNumbersBox->isChecked();
    if (!jacobian && !lines && !numbers) return;
    const ElementOnView element = elementOnView(Editor);
    const int width = Editor.Image2.Width(), height = Editor.Image2.Height();
    if (jacobian) paintJacobian(painter, ratio, element, width, height);
    if (lines) paintNaturalLines(painter, ratio, element, width, height);
    if (numbers) paintElementNodeNumbers(painter, ratio, element, width, height);
}

void TForm1::fitViewsToDensity() {
    const double ratio = devicePixelRatioF();
    const int side = int(std::lround(DesignViewSize * ratio));
    Editor.Image1.setSize(side, side);
    Editor.Image2.setSize(side, side);
    Image1Widget->update();
    Image2Widget->update();
}

void TForm1::runCommand(const std::function<void()>& command, bool referenceViewChanges) {
    notice_.clear();
    QString message;
    bool failed = false;
    try {
        command();
    } catch (const std::exception& e) {
        failed = true;
        message = QString::fromStdString(errorBoxText(e.what()));
    } catch (...) {
        failed = true;
        message = "An unexpected error occurred.";
    }
    if (referenceViewChanges) Image1Widget->update();
    Image2Widget->update();
    updateStatusLine();
    if (failed) showError(QCoreApplication::applicationName(), message);
}

void TForm1::Button1Click() { runCommand([this] { Editor.Button1Click(); }); }
void TForm1::Button3Click() { runCommand([this] { Editor.Button3Click(); }); }
void TForm1::Button4Click() { runCommand([this] { Editor.Button4Click(); }); }
void TForm1::Button5Click() { runCommand([this] { Editor.Button5Click(); }); }
void TForm1::Button6Click() { runCommand([this] { Editor.Button6Click(); }); }
void TForm1::Image2MouseDown(int x, int y) { runCommand([this, x, y] { Editor.Image2MouseDown(x, y); }); }

void TForm1::Button2Click() {
    std::optional<QString> file = OpenDialog1.Execute(this);
    if (file) loadFile(*file);
}

void TForm1::loadFile(const QString& file) {
    runCommand([this, &file] { Editor.loadPicture(QFile::encodeName(file).toStdString()); });
}

void TForm1::copyView(const ViewModel& view) {
    const bool reference = &view == &Editor.Image1;
    if (const TBitmap* bitmap = view.bitmap()) {
        QGuiApplication::clipboard()->setImage(imageOf(bitmap->pixels()));
        notice_ = reference ? "Copied the reference view" : "Copied the element view";
    } else {
        notice_ = reference ? "The reference view holds no bitmap to copy" : "The element view holds no bitmap to copy";
    }
    updateStatusLine();
}

void TForm1::pasteIntoReferenceView() {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull()) {
        notice_ = "The clipboard holds no picture to paste";
        updateStatusLine();
        return;
    }
    runCommand([this, &image] { Editor.pastePicture(decodedImageOf(image)); });
}
