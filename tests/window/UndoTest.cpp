// Edit > Undo (Ctrl+Z) and Redo (Ctrl+Shift+Z, Ctrl+Y) through the real
// window: a step taken as a user takes it, undone and redone from the
// keyboard, gives both views back pixel for pixel.

#include "NodeCoordinatesDialog.h"
#include "WindowFixture.h"
#include "support/CurvedElement.h"
#include "support/PictureWriters.h"
#include "support/ScratchFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTableWidget>
#include <QUrl>

#include <functional>

namespace {

// What a view shows: its bitmap's pixels and size, or nothing.
struct ViewPixels {
    int width = 0, height = 0;
    PixelVector pixels;
    friend bool operator==(const ViewPixels&, const ViewPixels&) = default;
};
ViewPixels pixelsOf(const ViewModel& view) {
    if (!view.bitmap()) return {};
    return {view.bitmap()->width(), view.bitmap()->height(), view.bitmap()->pixels().pixels()};
}

class UndoTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override {
        startWindow();
        side = window.session.editor.Image2.Width();
    }
    void keys(Qt::KeyboardModifiers modifiers, Qt::Key key) {
        QTest::keyClick(&window, key, modifiers);
        QCoreApplication::processEvents();
    }
    void undo() { keys(Qt::ControlModifier, Qt::Key_Z); }
    std::pair<ViewPixels, ViewPixels> views() const { return {pixelsOf(window.session.editor.Image1), pixelsOf(window.session.editor.Image2)}; }
    QPoint pixelOf(TPoint centred) const { return {side / 2 + centred.X, side / 2 - centred.Y}; }

    // A menu item by the texts leading to it, without the accelerators' '&'.
    QAction* menuItem(const QStringList& path) const {
        QList<QAction*> actions = window.menuBar()->actions();
        QAction* found = nullptr;
        for (const QString& text : path) {
            found = nullptr;
            for (QAction* a : actions)
                if (QString(a->text()).remove('&') == text) found = a;
            if (!found) throw std::runtime_error("no menu item " + text.toStdString());
            if (found->menu()) actions = found->menu()->actions();
        }
        return found;
    }
    // The curved eight-node element, placed by presses on the grid and transformed.
    void placeCurved() {
        click(window.Button6);
        click(window.Button4);
        for (TPoint node : CurvedEightNodeElement) press(pixelOf(node).x(), pixelOf(node).y());
        click(window.Button3);
    }

    int side = 0;
};

// Each step as a user takes it: Ctrl+Z gives back both views as they were
// before it, Ctrl+Shift+Z and Ctrl+Y as they were after.
TEST_F(UndoTest, EveryKindOfStepIsUndoneAndRedoneFromTheKeyboard) {
    const std::string png = writeScratchFile(
        "undo.png", pngBytes(pictureOf(240, 160, [](int x, int y) { return std::array{x, y, (x + y) % 256, 255}; })));
    struct Case {
        const char* name;
        bool live;
        std::function<void()> step;
    };
    const Case cases[] = {
        {"a drag", false,
         [&] {
             const QPoint node = pixelOf(CurvedEightNodeElement[1]);
             dragElement(window, node, {node + QPoint(10, 20), node + QPoint(20, 40)});
         }},
        {"a live drag", true,
         [&] {
             const QPoint node = pixelOf(CurvedEightNodeElement[3]);
             dragElement(window, node + QPoint(2, 2), {node + QPoint(-20, 5), node + QPoint(-45, 12)});
         }},
        {"a ready-made element", false, [&] { menuItem({"Element", "Ready-made", "Eight-node", "Bulging side"})->trigger(); }},
        {"typed coordinates", true,
         [&] {
             keys(Qt::ControlModifier, Qt::Key_L);
             window.nodeCoordinates->table->item(4, 1)->setText("120");
             click(window.nodeCoordinates->applyButton);
             // Closed, the table gives the keyboard back to the window and its shortcuts.
             window.nodeCoordinates->close();
             window.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
         }},
        {"Open Picture", false,
         [&] {
             window.askForFile = [&](QWidget*, const FileQuestion&) { return std::optional(FileAnswer{QString::fromStdString(png), {}}); };
             keys(Qt::ControlModifier, Qt::Key_O);
             waitForPicture();
         }},
        {"a paste", false,
         [&] {
             QGuiApplication::clipboard()->setImage(QImage(QString::fromStdString(png)));
             keys(Qt::ControlModifier, Qt::Key_V);
         }},
        {"a drop", false,
         [&] {
             QMimeData data;
             data.setUrls({QUrl::fromLocalFile(QString::fromStdString(png))});
             QDragEnterEvent enter(QPoint(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(&window, &enter);
             QDropEvent dropped(QPointF(200, 200), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(&window, &dropped);
             waitForPicture();
         }},
        {"Draw 4 NodePoly", false, [&] { click(window.Button5); }},
        {"a press", false, [&] { press(20, 30); }},
    };
    for (const Case& c : cases) {
        placeCurved();
        window.liveTransformBox->setChecked(c.live);
        const auto before = views();
        c.step();
        ASSERT_TRUE(errors.empty()) << c.name << ": " << errors.front();
        const auto after = views();
        ASSERT_FALSE(after == before) << c.name << " changed nothing";
        ASSERT_TRUE(window.undoAction->isEnabled()) << c.name;
        undo();
        EXPECT_TRUE(views() == before) << c.name << ", Ctrl+Z";
        EXPECT_TRUE(window.redoAction->isEnabled()) << c.name;
        keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
        EXPECT_TRUE(views() == after) << c.name << ", Ctrl+Shift+Z";
        undo();
        keys(Qt::ControlModifier, Qt::Key_Y);
        EXPECT_TRUE(views() == after) << c.name << ", Ctrl+Y";
        EXPECT_FALSE(window.redoAction->isEnabled()) << c.name;
    }
}

// A drag is one step from the press to the release, however many moves it
// makes; Ctrl+Z pressed while the button is still held ends the drag and
// takes it back.
TEST_F(UndoTest, ADragIsOneStepEvenWhileItIsUnderWay) {
    placeCurved();
    window.liveTransformBox->setChecked(true);
    const auto before = views();
    using namespace element_presses;
    const QPoint node = pixelOf(CurvedEightNodeElement[1]);
    send(window, windowPositionOf(window, node.x(), node.y()), Qt::LeftButton, QEvent::MouseButtonPress, nextTimestamp());
    for (int k = 1; k <= 5; ++k)
        send(window, windowPositionOf(window, node.x() + 4 * k, node.y() + 6 * k), Qt::LeftButton, QEvent::MouseMove, nextTimestamp(),
             Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window.session.editor.nodeEditing.grabbedNode());
    const auto dragged = views();
    undo();
    EXPECT_FALSE(window.session.editor.nodeEditing.grabbedNode());
    EXPECT_TRUE(views() == before);
    keys(Qt::ControlModifier, Qt::Key_Y);
    EXPECT_TRUE(views() == dragged);
    // The moves after it change nothing, and letting go is no step.
    send(window, windowPositionOf(window, node.x(), node.y()), Qt::LeftButton, QEvent::MouseMove, nextTimestamp(), Qt::LeftButton);
    send(window, windowPositionOf(window, node.x(), node.y()), Qt::LeftButton, QEvent::MouseButtonRelease, nextTimestamp());
    QCoreApplication::processEvents();
    EXPECT_TRUE(views() == dragged);
    EXPECT_FALSE(window.redoAction->isEnabled());
}

// The menu items say when there is something to take back or do again, and
// the element the status line and the aids follow is the one undo gives back.
TEST_F(UndoTest, TheItemsAreEnabledOnlyWithAStepToTakeBackOrDoAgain) {
    EXPECT_FALSE(window.undoAction->isEnabled());
    EXPECT_FALSE(window.redoAction->isEnabled());
    EXPECT_EQ(window.undoAction->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    EXPECT_EQ(window.redoAction->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    undo();  // nothing to take back: nothing happens
    EXPECT_TRUE(errors.empty());
    click(window.Button5);
    EXPECT_TRUE(window.undoAction->isEnabled());
    press(100, 300);
    undo();
    ASSERT_TRUE(window.session.editor.shownElement());
    EXPECT_EQ(window.session.editor.shownElement()->placed, 0);
    EXPECT_EQ(window.session.editor.nodeTables().LastNode4, -1);
    undo();
    EXPECT_FALSE(window.undoAction->isEnabled());
    EXPECT_TRUE(window.redoAction->isEnabled());
    EXPECT_TRUE(window.session.editor.Image2.isEmpty());  // as at start
}

}  // namespace
