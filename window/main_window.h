#pragma once

// The main window: a menu bar over the design's client area, which holds two
// views, six buttons and four check boxes; the file dialogs; and the one
// path by which a failing command reaches the user.

#include "Session.h"
#include "ViewAids.h"
#include "ViewExport.h"

#include <QString>
#include <QStringList>
#include <QMainWindow>
#include <QWidget>

#include <functional>
#include <optional>

class ViewWidget;
class ColourScaleBar;
class PictureOpeningWatch;
class PictureOpening;
class QAction;
class QDialog;
class QKeyEvent;
class QMenu;
struct ReadyMadeElement;
class NodeCoordinatesDialog;
class InspectorWindow;
class StudyWindow;
class LessonsWindow;
class QCheckBox;
class QLabel;
class QPainter;
class QPushButton;

// The file-open dialog, behind a seam so that tests can choose the file.
struct TOpenDialog {
    // Shows the dialog; the chosen file, or nothing when cancelled.
    std::function<std::optional<QString>(QWidget* parent)> Execute;
    TOpenDialog();
};

// The questions of the menus' file dialogs, behind a seam as well: open or
// save, a title, the filters (the first chosen at start), and the suffix a
// saved name gets when it has none.
struct FileQuestion {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QString title;
    QStringList filters;
    QString defaultSuffix;
    bool exportOptions = false;  // an export's: the PNG's scale, and the scales beside the view
};
struct FileAnswer {
    QString path;
    QString filter;  // the one chosen
    int scale = 1;   // 1, 2, 4 or 8 times the view's device pixels
    bool besideView = true;  // the view's colour scales and legends beside it
};
// The question asked with Qt's file dialog: what the window asks unless tests replace it.
std::optional<FileAnswer> askWithFileDialog(QWidget* parent, const FileQuestion& question);

class TForm1 : public QMainWindow {
public:
    TForm1();
    ~TForm1() override;

    // What the window shows and runs: every decision is the session's.
    Session session;
    const ElementEditor& Editor = session.editor;  // the views' pictures and the commands
    const EditHistory& History = session.history;  // Edit > Undo and Redo

    // Below the menu bar: the design's client area, whose controls keep the
    // design's positions in it.
    QWidget* clientArea;

    ViewWidget* Image1Widget;  // shows Editor.Image1, the reference view
    ViewWidget* Image2Widget;  // shows Editor.Image2, the element view
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    TOpenDialog OpenDialog1;
    // Shows a file dialog for a menu's command; nothing when cancelled.
    std::function<std::optional<FileAnswer>(QWidget* parent, const FileQuestion& question)> askForFile;
    // Under the reference view: what the pointer is over, what the next
    // press places, or whether the element is valid.
    QLabel* statusLine;
    // Below the client area: the status line, the colour scales and the legends.
    QWidget* strip;
    // What the aids without a colour scale draw, a line each while they are on.
    QLabel* legends;
    // Beside it, the aids drawn over the views, all off at start: det J as
    // colours, the images of the natural coordinate lines, the node numbers.
    QCheckBox* jacobianBox;
    QCheckBox* naturalLinesBox;
    QCheckBox* nodeNumbersBox;
    // While a node is dragged, the element view shows the element's
    // transform instead of its nodes.
    QCheckBox* liveTransformBox;

    // Closing with changes not saved asks whether to save them first; a
    // message box unless tests replace it.
    enum class UnsavedChanges { Save, Discard, Cancel };
    std::function<UnsavedChanges()> askAboutUnsavedChanges;

    // Shows a failed command's message; a message box unless tests replace it.
    std::function<void(const QString& caption, const QString& text)> showError;

    // The design's buttons and the press on the element view.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Image2MouseDown(int x, int y);

    // Runs a command to its end or to its first error, which is shown; what
    // it drew stays, and the window shows what changed either way. What it
    // changed is a step for undo, unless it started a drag: a drag is one
    // step, ended when the node is let go.
    void runCommand(const std::function<void()>& command);
    // A mesh command of the session, answered as every command is.
    void meshCommand(const std::function<std::optional<std::string>(Session&)>& command);
    // Edit > Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z, Ctrl+Y). A drag in
    // progress ends first, as a step of its own.
    void undo();
    void redo();
    // Their menu items, enabled while there is a step to take back or do again.
    QAction* undoAction = nullptr;
    QAction* redoAction = nullptr;

    // An element file, shown as it was saved; the file Save Element saves to from then on.
    void openElementFile(const QString& file);
    // A file named on the command line or dropped on the window: an element
    // file opens as one, anything else as a picture.
    void openFile(const QString& file);
    PictureOpeningWatch* pictureOpening = nullptr;
    // Writes a view as shown, `scale` times the view's device pixels, with
    // its aids' colour scales and legends beside it if asked; throws
    // std::runtime_error saying why it could not.
    void exportViewTo(const QString& file, ExportFormat format, bool element, int scale, bool besideView = false);
    // Element > Ready-made: the element placed at once, scaled to the view.
    void placeReadyMade(const ReadyMadeElement& element);

    // View > Jacobian at Pointer, off at start: J at the pointer's point drawn
    // over both views, as arrows and an ellipse.
    QAction* jacobianAtPointerAction = nullptr;
    // View > Gauss Points, off at start: the inspector's rule (2 x 2 until
    // it is opened) over both views.
    QAction* gaussPointsAction = nullptr;
    // View > Continuous Picture, off at start: over the complete element, the
    // reference picture carried pixel by pixel, bilinear, with no holes.
    QAction* continuousPictureAction = nullptr;
    QAction* elementNumbersAction = nullptr;
    QAction* meshQualityAction = nullptr;
    // View > Element Numbers and Mesh Quality, as their items are checked.
    void switchMeshAids();
    // Both views' aids painted again, for a switch of the menus or the inspector.
    void repaintAids();
    // View > Shape Function: the node whose N is plotted over both views
    // (1 .. n), or 0 for none, as at start; its menu's items, None first.
    void plotShapeFunction(int node);
    int plottedNode() const { return session.aids.plottedNode; }
    std::vector<QAction*> shapeFunctionActions;
    // Under the check boxes, beside the views: the colour scales of the
    // Jacobian shading and of the shape-function plot on each view, each
    // shown while its aid draws something.
    ColourScaleBar* referenceScaleBar = nullptr;  // the plot on the reference view
    ColourScaleBar* jacobianScaleBar = nullptr;
    ColourScaleBar* qualityScaleBar = nullptr;  // Mesh Quality's, where the Jacobian's would be
    ColourScaleBar* stressScaleBar = nullptr;   // the stress field's, in the same place
    ColourScaleBar* elementScaleBar = nullptr;    // the plot on the element view

    // The windows beside the main window, each made once: View > Inspector
    // (Ctrl+I), Help > Lessons (File > Open Lesson adds a lesson file to it
    // and shows it), Element > Study (Ctrl+Shift+R); Element > Node
    // Coordinates (Ctrl+L) and Help > Handbook (F1).
    void showInspector();
    InspectorWindow* inspector = nullptr;
    void showLessons();
    void openLesson();
    LessonsWindow* lessonsWindow = nullptr;
    void showStudyWindow();
    StudyWindow* studyWindow = nullptr;
    NodeCoordinatesDialog* nodeCoordinates = nullptr;
    QDialog* handbook = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The pointer entering a button or box leaves the views behind.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class WindowMenus;  // the menu bar's table, whose items run these
    // The menus' commands, each run from its item or its key.
    //
    // Element > Transform: the transform of the element the element view
    // shows, as its own button would run it.
    void transformShownElement();
    // Ctrl+C and Ctrl+Shift+C: a view's picture to the clipboard, as it is
    // shown (a bitmap at its size, another picture with its transparency).
    void copyView(const ViewModel& view);
    // Edit > Copy Element View as Shown: the pixels an export to PNG writes.
    void copyViewAsShown();
    // File > Export Element View / Export Reference View: PNG, SVG or PDF.
    void exportView(bool element);
    // Ctrl+V: the clipboard's image into the reference view.
    void pasteIntoReferenceView();
    // "Load Image" with the file chosen in the dialog.
    void loadFile(const QString& file);
    // File > Open Picture: the dialog, then openPictureFile.
    void openPicture();
    // A picture file of any format Open Picture reads, fitted to the reference
    // square. The picture reader reads it while the window goes on answering;
    // the picture shows once it is read.
    void openPictureFile(const QString& file);
    // File > Open Element: the dialog, then openElementFile.
    void openElement();
    // The check boxes of the aids an element file keeps, as the session now has them.
    void takeFileAids();
    // File > Save Element: to the file last opened or saved, or, the first
    // time, to the one the dialog names.
    void saveElement();
    // File > Save Element As: always asks.
    void saveElementAs();
    void saveElementTo(const QString& file);
    // Shows what changed, then the failure of the step, if any.
    void answer(const std::optional<std::string>& failure);
    // View > Jacobian at Pointer, as its item is checked.
    void showJacobianAtPointer();
    // Element > New Mesh (Ctrl+M) asks for the mesh's kind and size.
    void newMesh();
    void addQualityMeasureMenu(QMenu* viewMenu);
    // Help > About.
    void showAbout();
    // Element > Node Coordinates: the shown element's nodes to type.
    void showNodeCoordinates();
    // File > Open Lesson's chosen file, added to the lessons' window, which shows.
    void openLessonFile(const QString& file);
    // The installed lessons listed in the desktop's language (once: the session keeps them).
    void findInstalledLessons();
    // The lesson's step and what its check says now, while the window shows.
    void updateLesson();
    // A lesson's step set up: the aids its file keeps, what changed, and the
    // keyboard back to this window, where the shortcuts the lesson names work.
    void showSetUp(const std::optional<std::string>& failure);
    // P: pins the point under the pointer for the inspector, or unpins it;
    // Escape unpins it.
    void togglePin();
    void unpin();
    // Help > Handbook: the handbook's window, made once, brought to the front.
    void showHandbook();

    static constexpr const char* DesignTitle = "Isoparametric element and Shape Function (finite element method)";
    static constexpr int DesignViewSize = 400;
    static constexpr QSize DesignClientSize{863, 504};
    static constexpr int StripHeight = 142;
    // The design's controls where it places them, named and explained.
    void layOutForm();
    void layOutControls();
    void buildMenus();
    // Opens a picture in the background; a dropped file or one named on the
    // command line is refused first when it names no regular file.
    void startOpeningPicture(const QString& file, bool dropped);
    void showOpenedPicture(PictureOpening& opening);
    void placeBeside(QWidget* other);
    // The inspector's settings, as its widgets now hold them.
    void takeInspectorSettings();

    bool elementViewKey(QKeyEvent* event);
    void addReadyMadeMenu(QMenu* elementMenu);
    void addShapeFunctionMenu(QMenu* viewMenu);
    // The colour scales for what the aids now show, and the pinned point.
    void updateColourScales();
    // What follows the inspector: the pinned point's marks on the views and
    // the scales, its pages, the Gauss points' rule and the mode it shows.
    void showInspectorChanges();
    // The views' sizes in device pixels, for the screen the window is on.
    void fitViewsToDensity();

    // Repaints what changed: the views whose pictures moved on, and those
    // whose aids now draw something else; and the status line.
    void showChanges();
    // The status line for where the pointer is now, and the inspector.
    void updateStatusLine();
    // Where the pointer is over the views.
    PointerPlace pointerPlace() const;
    // The inspector's point: the pinned one, or the pointer's.
    void updateInspector();
    // What the check boxes switch on, over each view.
    void paintReferenceOverlay(QPainter& painter, double ratio);
    void paintElementOverlay(QPainter& painter, double ratio, int scale);

    std::optional<QPointF> pointer_;  // in the window, while it is over the window and not over a control
    AidPixels aidPixels_;    // the aids' pixels, kept between paints
    AidPixels exportPixels_;  // the same at an export's scale
    AidRepaints repaints_;   // which views' aids to paint again
    ColourScalesKept scalesKept_;  // what the scales show, kept until it changes
};
