// The form as the design lays it out: two views, six buttons and four check
// boxes at fixed places in the client area; below it a strip with the
// status line, the colour scales and the aids' legends; each control named
// and explained.

#include "main_window.h"

#include "ColourScaleBar.h"
#include "ViewWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

namespace {

// The form's buttons in tab order, where they sit, and what they run.
struct ButtonOnForm {
    QPushButton* TForm1::*button;
    const char* caption;
    QRect geometry;
    void (TForm1::*onClick)();
    const char* accessibleName;  // the two "Transform" buttons say which element each transforms; the design's captions stay
    const char* toolTip;
};
const ButtonOnForm FormButtons[] = {
    {&TForm1::Button1, "Transform", {771, 430, 75, 25}, &TForm1::Button1Click, QT_TRANSLATE_NOOP("Form", "Transform the four-node element"),
     QT_TRANSLATE_NOOP("Form", "Carries the reference square onto the four-node element")},
    {&TForm1::Button2, "Load Image", {559, 430, 75, 25}, &TForm1::Button2Click, "Load Image",
     QT_TRANSLATE_NOOP("Form", "Puts a BMP, ICO, WMF, EMF or TIFF picture into the reference view, at its own size")},
    {&TForm1::Button3, "Transform", {771, 461, 75, 25}, &TForm1::Button3Click, QT_TRANSLATE_NOOP("Form", "Transform the eight-node element"),
     QT_TRANSLATE_NOOP("Form", "Carries the reference square onto the eight-node element and outlines it in red")},
    {&TForm1::Button4, "Draw 8 NodePoly", {640, 461, 125, 25}, &TForm1::Button4Click, "Draw 8 NodePoly",
     QT_TRANSLATE_NOOP("Form", "Starts an eight-node element: click its eight nodes round the boundary, corner, midside, corner, ...")},
    {&TForm1::Button5, "Draw 4 NodePoly", {640, 430, 125, 25}, &TForm1::Button5Click, "Draw 4 NodePoly",
     QT_TRANSLATE_NOOP("Form", "Starts a four-node element: click its four corners")},
    {&TForm1::Button6, "Draw Grid", {559, 461, 75, 25}, &TForm1::Button6Click, "Draw Grid",
     QT_TRANSLATE_NOOP("Form", "Paints the red and blue checkerboard into the reference view")},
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
    {&TForm1::jacobianBox, QT_TRANSLATE_NOOP("Form", "Jacobian"), {24, 461, 95, 25}, &AidSwitches::jacobian, true,
     QT_TRANSLATE_NOOP("Form", "Shades det J over the element: pale where it is small, green where it is largest, striped where it is 0 or less")},
    {&TForm1::naturalLinesBox, QT_TRANSLATE_NOOP("Form", "\u03BE, \u03B7 lines"), {123, 461, 95, 25}, &AidSwitches::naturalLines, true,
     QT_TRANSLATE_NOOP("Form", "Draws the images of the lines \u03BE = -1, -0.8, ..., 1 and \u03B7 = -1, -0.8, ..., 1 on the element")},
    {&TForm1::nodeNumbersBox, QT_TRANSLATE_NOOP("Form", "Node numbers"), {222, 461, 110, 25}, &AidSwitches::nodeNumbers, true,
     QT_TRANSLATE_NOOP("Form", "Numbers the nodes on the element, and on the reference square where each click goes")},
    {&TForm1::liveTransformBox, QT_TRANSLATE_NOOP("Form", "Live transform"), {336, 461, 110, 25}, &AidSwitches::liveTransform, false,
     QT_TRANSLATE_NOOP("Form", "While a node is dragged, the picture follows it")},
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

void TForm1::layOutForm() {
    setWindowTitle(DesignTitle);
    setFont(designFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));  // the system's button face
    setPalette(palette);

    // The design's client area, and below it, as the menu bar is above it,
    // the strip that explains what the aids show.
    auto* centre = new QWidget(this);
    clientArea = new QWidget(centre);
    clientArea->setAutoFillBackground(true);
    clientArea->setGeometry(QRect(QPoint(0, 0), DesignClientSize));
    strip = new QWidget(centre);
    strip->setAutoFillBackground(true);
    strip->setGeometry(0, DesignClientSize.height(), DesignClientSize.width(), StripHeight);
    // Smaller, and the controls would be cut off: they never move.
    centre->setMinimumSize(DesignClientSize.width(), DesignClientSize.height() + StripHeight);
    setCentralWidget(centre);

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
    // A press on it gives it the keyboard (for moving nodes), and so does
    // Tab after the check boxes.
    Image2Widget->setFocusPolicy(Qt::StrongFocus);
    describe(Image1Widget, QCoreApplication::translate("Form", "Reference view"),
             QCoreApplication::translate("Form", "The reference square: its middle 200 device pixels are \u03BE, \u03B7 from -1 to 1"));
    describe(Image2Widget, QCoreApplication::translate("Form", "Element view"),
             QCoreApplication::translate("Form", "The element: click its nodes here, and drag them once all are placed"));
    layOutControls();
}

namespace {

// The colour scales under the status line, each under the view it
// explains, 38 pixels (28 points) high. Mesh Quality's and the stress
// field's take the Jacobian's place, which they show in place of.
struct ScaleOnForm {
    ColourScaleBar* TForm1::*bar;
    const char* accessibleName;
    const char* toolTip;
    QRect geometry;
};
const ScaleOnForm FormScales[] = {
    {&TForm1::referenceScaleBar, QT_TRANSLATE_NOOP("Form", "Shape function colour scale, reference view"),
     QT_TRANSLATE_NOOP("Form", "What the colours of the shape-function plot on the reference view stand for"), {24, 52, 400, 38}},
    {&TForm1::jacobianScaleBar, QT_TRANSLATE_NOOP("Form", "Jacobian colour scale"), QT_TRANSLATE_NOOP("Form", "What the colours of the Jacobian shading stand for, in px\u00B2"), {446, 52, 195, 38}},
    {&TForm1::qualityScaleBar, QT_TRANSLATE_NOOP("Form", "Mesh quality colour scale"),
     QT_TRANSLATE_NOOP("Form", "What the colours of Mesh Quality stand for: the chosen measure, from the worst element's to the best's"), {446, 52, 195, 38}},
    {&TForm1::stressScaleBar, QT_TRANSLATE_NOOP("Form", "Stress colour scale"), QT_TRANSLATE_NOOP("Form", "What the colours of the solution's stress field stand for, in the model's units of stress"),
     {446, 52, 195, 38}},
    {&TForm1::elementScaleBar, QT_TRANSLATE_NOOP("Form", "Shape function colour scale, element view"),
     QT_TRANSLATE_NOOP("Form", "What the colours of the shape-function plot on the element view stand for"), {651, 52, 195, 38}},
};

}  // namespace

void TForm1::layOutControls() {
    QWidget* previous = nullptr;
    for (const ButtonOnForm& b : FormButtons) {
        QPushButton* button = this->*b.button = new QPushButton(QString::fromLatin1(b.caption), clientArea);
        button->setGeometry(b.geometry);
        describe(button, QCoreApplication::translate("Form", b.accessibleName), QCoreApplication::translate("Form", b.toolTip));
        connect(button, &QPushButton::clicked, this, b.onClick);
        if (previous) setTabOrder(previous, button);
        previous = button;
    }

    // The status line across the strip, with room for three lines: two
    // preimages and a drag's notice take two.
    statusLine = new QLabel(strip);
    statusLine->setGeometry(24, 4, 815, 44);
    statusLine->setWordWrap(true);
    statusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    describe(statusLine, QCoreApplication::translate("Form", "Status line"),
             QCoreApplication::translate("Form", "What the pointer is over, what the next click places, and whether the element is valid"));
    // The pointer's position reaches the window over the views, which leave
    // their mouse events to it; the client area and what holds it pass them on.
    setMouseTracking(true);
    centralWidget()->setMouseTracking(true);
    clientArea->setMouseTracking(true);

    for (const BoxOnForm& b : FormBoxes) {
        const QString caption = QCoreApplication::translate("Form", b.caption);
        QCheckBox* box = this->*b.box = new QCheckBox(caption, clientArea);
        box->setGeometry(b.geometry);
        describe(box, caption, QCoreApplication::translate("Form", b.toolTip));
        setTabOrder(previous, box);
        previous = box;
        connect(box, &QCheckBox::toggled, this, [this, aid = b.aid, isAid = b.isAid](bool on) {
            session.setAid(aid, on);
            updateLesson();
            if (!isAid) return;
            Image1Widget->update();
            Image2Widget->update();
            updateColourScales();
        });
    }
    setTabOrder(previous, Image2Widget);
    // The scales under the status line, then the aids' legends.
    for (const ScaleOnForm& scale : FormScales) {
        this->*scale.bar = new ColourScaleBar(QCoreApplication::translate("Form", scale.accessibleName), QCoreApplication::translate("Form", scale.toolTip), strip);
        (this->*scale.bar)->setGeometry(scale.geometry);
    }
    legends = new QLabel(strip);
    legends->setGeometry(24, 94, 815, 44);
    legends->setWordWrap(true);
    legends->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    describe(legends, QCoreApplication::translate("Form", "Legends"),
             QCoreApplication::translate("Form", "What Jacobian at Pointer, Gauss Points and a mode shown draw over the views, while they are on"));
}
