// The form as the design lays it out: two views, six buttons, the status
// line and four check boxes at fixed places in the client area, with the
// colour scales in the strip below; each control named and explained.

#include "main_window.h"

#include "ColourScaleBar.h"
#include "ViewWidget.h"

#include <QCheckBox>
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

void TForm1::layOutForm() {
    setWindowTitle(DesignTitle);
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
    // A press on it gives it the keyboard (for moving nodes), and so does
    // Tab after the check boxes.
    Image2Widget->setFocusPolicy(Qt::StrongFocus);
    describe(Image1Widget, "Reference view", "The reference square: its middle 200 device pixels are \u03BE, \u03B7 from -1 to 1");
    describe(Image2Widget, "Element view", "The element: click its nodes here, and drag them once all are placed");
    layOutControls();
}

void TForm1::layOutControls() {
    QWidget* previous = nullptr;
    for (const ButtonOnForm& b : FormButtons) {
        QPushButton* button = this->*b.button = new QPushButton(QString::fromLatin1(b.caption), clientArea);
        button->setGeometry(b.geometry);
        describe(button, b.accessibleName, b.toolTip);
        connect(button, &QPushButton::clicked, this, b.onClick);
        if (previous) setTabOrder(previous, button);
        previous = button;
    }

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
    setTabOrder(previous, Image2Widget);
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
}
