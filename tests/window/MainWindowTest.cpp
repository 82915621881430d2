// The real main window, driven through its buttons and its element view.

#include "ErrorBoxText.h"
#include "ViewWidget.h"
#include "WindowFixture.h"
#include "support/SceneSteps.h"
#include "support/Scenes.h"
#include "support/TestImages.h"

#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the window by clicks, presses, resizes and scripted scenes, and compares widget geometry,
// the editor's bitmaps and node counts, and the collected error texts with what is expected. Each
// test starts a window of its own in SetUp, so none depends on what another drew. WindowScenes
// reuses that set-up once for each loaded scene, while the last test calls errorBoxText directly
// and needs no window.
class MainWindowTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
};

TEST_F(MainWindowTest, IsLaidOutAsDesigned) {
    EXPECT_EQ(window.windowTitle(), "Isoparametric element and Shape Function (finite element method)");
    // The design's client area under the menu bar, the window grown by the
    // menu bar and by the strip below, which explains the aids.
    EXPECT_EQ(window.clientArea->mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));
    EXPECT_EQ(window.clientArea->size(), QSize(863, 504));
    EXPECT_EQ(window.strip->mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height() + 504));
    EXPECT_EQ(window.strip->size(), QSize(863, 142));
    EXPECT_EQ(window.size(), QSize(863, 504 + 142 + window.menuBar()->height()));
    // A menu bar of height 0 would satisfy the sums above, so its height is checked on its own.
    EXPECT_GT(window.menuBar()->height(), 0);
    struct Row {
        QWidget* widget;
        QRect geometry;
        const char* caption;
    };
    // Geometry is relative to the parent widget, so the menu bar's height does not enter. The two
    // views have no caption, and that null also keeps them from the cast to QPushButton below.
    const Row rows[] = {
        {window.Image1Widget, {24, 24, 400, 400}, nullptr},
        {window.Image2Widget, {446, 24, 400, 400}, nullptr},
        {window.Button1, {771, 430, 75, 25}, "Transform"},
        {window.Button2, {559, 430, 75, 25}, "Load Image"},
        {window.Button3, {771, 461, 75, 25}, "Transform"},
        {window.Button4, {640, 461, 125, 25}, "Draw 8 NodePoly"},
        {window.Button5, {640, 430, 125, 25}, "Draw 4 NodePoly"},
        {window.Button6, {559, 461, 75, 25}, "Draw Grid"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.widget->geometry(), row.geometry) << row.widget->objectName().toStdString();
        if (row.caption) {
            EXPECT_EQ(static_cast<QPushButton*>(row.widget)->text(), row.caption);
        }
    }
    // pixelSize() is -1 for a font set in points, so this also requires the size to be set in
    // pixels, which the screen's resolution does not change.
    EXPECT_EQ(window.font().pixelSize(), 11);
    EXPECT_EQ(window.Button1->font().pixelSize(), 11);

    // Tab order: Button1 .. Button6 in turn.
    QPushButton* order[] = {window.Button1, window.Button2, window.Button3,
                            window.Button4, window.Button5, window.Button6};
    for (int k = 0; k + 1 < 6; ++k) EXPECT_EQ(order[k]->nextInFocusChain(), order[k + 1]) << "after Button" << k + 1;
}

TEST_F(MainWindowTest, ControlsStayPutWhenTheWindowIsResized) {
    window.resize(1200, 700);
    QTest::qWait(1);
    EXPECT_EQ(window.Image2Widget->geometry(), QRect(446, 24, 400, 400));
    EXPECT_EQ(window.Button3->geometry(), QRect(771, 461, 75, 25));
    window.resize(500, 300);
    EXPECT_EQ(window.Button1->geometry(), QRect(771, 430, 75, 25));
}

// Smaller than the design, the window would cut off its controls, which never move.
TEST_F(MainWindowTest, CannotBeMadeSmallerThanItsControls) {
    window.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.clientArea->size(), QSize(863, 504));
    EXPECT_EQ(window.minimumSize(), QSize(863, 504 + 142 + window.menuBar()->height()));
}

TEST_F(MainWindowTest, ViewsShowTheirBitmapUnscaledFromTheTopLeft) {
    EXPECT_TRUE(window.session.editor.Image1.isEmpty());
    click(window.Button6);
    // RGB32 pixels read back with full alpha, as qRgb() makes them, so the two can be compared as
    // whole values.
    QImage shown = window.Image1Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const PixelBuffer& bitmap = bitmapOf(window.session.editor.Image1).pixels();
    ASSERT_EQ(shown.size(), QSize(400, 400));
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x) {
            TColor c = bitmap.pixel(x, y);
            // An assertion, not an expectation: a shifted picture stops at its first wrong pixel
            // instead of reporting up to 160000 of them.
            ASSERT_EQ(shown.pixel(x, y), qRgb(redOf(c), greenOf(c), blueOf(c))) << x << "," << y;
        }
}

TEST_F(MainWindowTest, EveryButtonAndDoubleClicksCountAsPresses) {
    click(window.Button5);
    doubleClickElement(window, 250, 250);
    EXPECT_EQ(window.session.editor.nodeTables().LastNode4, 1);  // two presses: neither one nor three
    // The right and middle buttons place nodes too: these are the third and fourth, and LastNode4,
    // which counts from zero, becomes 3.
    press(300, 100, Qt::RightButton);
    press(100, 300, Qt::MiddleButton);
    EXPECT_EQ(window.session.editor.nodeTables().LastNode4, 3);
    EXPECT_EQ(bitmapOf(window.session.editor.Image2).pixels().pixel(248, 248), clBlack);  // the marker's frame
}

TEST_F(MainWindowTest, AFailingCommandShowsTheErrorKeepsItsDrawingAndTheWindowGoesOn) {
    click(window.Button5);
    press(300, 100);
    window.session.editor.Image1.setNonBitmapPicture(DecodedImage{});
    click(window.Button3);  // clears the element view, then fails on the first read
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errorCaptions[0], QCoreApplication::applicationName().toStdString());
    // Were no application name set, both sides of the comparison above could be empty and equal.
    EXPECT_FALSE(errorCaptions[0].empty());
    EXPECT_EQ(errors[0], "Can only modify an image if it contains a bitmap.");
    const PixelBuffer& element = bitmapOf(window.session.editor.Image2).pixels();
    // The node pressed at (300, 100) is gone and the frame stands: what was drawn before the
    // failure is kept, not rolled back.
    EXPECT_EQ(element.pixel(300, 100), clWhite);
    EXPECT_EQ(element.pixel(0, 0), clBlack);
    press(200, 200);  // the next command works
    EXPECT_EQ(errors.size(), 1u);
    // This press is the second node: the failed command did not reset the count left by the first.
    EXPECT_EQ(window.session.editor.nodeTables().LastNode4, 1);
}

TEST_F(MainWindowTest, LoadImageShowsTheDialogAndCancelChangesNothing) {
    int shown = 0;
    window.OpenDialog1.Execute = [&](QWidget*) -> std::optional<QString> {
        ++shown;
        return std::nullopt;
    };
    click(window.Button2);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(window.session.editor.Image1.isEmpty());
    EXPECT_TRUE(errors.empty());
}

class WindowScenes : public MainWindowTest, public testing::WithParamInterface<Scene> {};

TEST_P(WindowScenes, BothViewsMatchTheReference) {
    const Scene& scene = GetParam();
    for (const SceneStep& step : scene.steps)
        if (!playSceneStep(user, step.command, step.x, step.y)) FAIL() << "unknown step " << step.command;
    EXPECT_TRUE(errors.empty());
    // An assertion that fails in here returns from the lambda, not from the test, so the element
    // view is still checked after a failure in the reference view.
    auto check = [&](const ViewModel& view, const std::optional<std::string>& picture, const std::string& name) {
        if (!picture) {
            EXPECT_TRUE(view.isEmpty()) << name;
            return;
        }
        ASSERT_TRUE(view.bitmap()) << name;
        auto expected = readTestImage(*picture);
        ASSERT_TRUE(expected);
        auto difference = compareImages(*expected, bitmapOf(view).pixels(), "window_" + name);
        EXPECT_FALSE(difference) << name << ": " << difference.value_or("");
    };
    check(window.session.editor.Image1, scene.referencePicture, scene.name + ".ref");
    check(window.session.editor.Image2, scene.elementPicture, scene.name + ".elem");
}

// The scenes are loaded when the tests are registered, before the first one runs. Their names
// become part of the test names, so GoogleTest needs them unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, WindowScenes, testing::ValuesIn(loadScenes()),
                         [](const testing::TestParamInfo<Scene>& info) { return info.param.name; });

// The stop is added when the last character's code is above the dot's, 46: the digit 7 is 55 and
// the letter p 112, so both gain one, while ) at 41, - at 45 and the dot itself do not. Empty text
// has no last character and stays empty.
TEST(errorBoxText, AddsAFullStopAfterCharactersBeyondTheDot) {
    EXPECT_EQ(errorBoxText("Can only modify an image if it contains a bitmap"),
              "Can only modify an image if it contains a bitmap.");
    EXPECT_EQ(errorBoxText("Unknown picture file extension (.xyz)"), "Unknown picture file extension (.xyz)");
    EXPECT_EQ(errorBoxText("Done."), "Done.");
    EXPECT_EQ(errorBoxText("ends in a dash -"), "ends in a dash -");
    EXPECT_EQ(errorBoxText("ends in a digit 7"), "ends in a digit 7.");
    EXPECT_EQ(errorBoxText(""), "");
}

}  // namespace
