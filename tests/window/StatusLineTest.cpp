// The status line under the reference view, through the real window.

#include "WindowFixture.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QLabel>

namespace {

class StatusLineTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
    std::string status() const { return window.statusLine->text().toStdString(); }
    // The pointer away from both views, over the window's background.
    void moveAway() { moveOver(window, window.Image1Widget, -10, -10); }
};

// At start it says what to do first: a pattern on the left, then an element on the right.
TEST_F(StatusLineTest, SitsUnderTheReferenceViewAndSaysWhatToDoFirst) {
    // In the strip below the client area, across both views' width.
    EXPECT_EQ(window.statusLine->parentWidget(), window.strip);
    EXPECT_EQ(window.statusLine->geometry(), QRect(24, 4, 815, 44));
    EXPECT_EQ(status(), "Start with a pattern on the left: Draw Grid, or File > Open Picture (Ctrl+O)");
    click(window.Button6);
    moveAway();
    EXPECT_EQ(status(), "Now place an element on the right: Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly, then click its nodes");
    click(window.Button5);
    moveAway();
    EXPECT_NE(status().find("node 1 of 4"), std::string::npos) << status();
}

TEST_F(StatusLineTest, FollowsThePointerThePlacementAndTheTransform) {
    click(window.Button5);
    moveAway();
    EXPECT_EQ(status(), "Four-node element: node 1 of 4, corner (\u03BE, \u03B7) = (\u22121, \u22121)");
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}}) press(x, y);
    moveAway();
    EXPECT_EQ(status(), "Four-node element is valid: det J from 10000 to 10000 px\u00B2 (stretched by 1 to 1, ratio 1)");

    moveOver(window, window.Image2Widget, 250, 150);
    EXPECT_EQ(status(), "Pixel (250, 150), centred (50, 50): (\u03BE, \u03B7) = (0.5, 0.5), det J = 10000 px\u00B2 (stretched by 1)");
    moveOver(window, window.Image1Widget, 150, 250);
    EXPECT_EQ(status(), "Pixel (150, 250), centred (\u221250, \u221250): (\u03BE, \u03B7) = (\u22120.5, \u22120.5)");

    // A transform of a clockwise element says so once the pointer leaves the views.
    click(window.Button5);
    for (auto [x, y] : {std::pair{100, 300}, {100, 100}, {300, 100}, {300, 300}}) press(x, y);
    click(window.Button1);
    moveAway();
    EXPECT_EQ(status(),
              "Four-node element is mirrored: det J < 0 everywhere (nodes placed clockwise; the pattern comes out mirrored)");
    EXPECT_TRUE(errors.empty());
}

// Straight from a view onto a button or a box, the pointer leaves the views
// behind: the line shows the element's state again. The window hears of it
// only as the control's enter event, which is sent here as the platform
// sends it.
TEST_F(StatusLineTest, LeavesTheViewsBehindWhenThePointerMovesOntoAControl) {
    click(window.Button5);
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {300, 100}, {100, 100}}) press(x, y);
    const std::string valid = "Four-node element is valid: det J from 10000 to 10000 px\u00B2 (stretched by 1 to 1, ratio 1)";
    int x = 250;  // a move to where the pointer already is would not reach the window
    for (QWidget* control : std::initializer_list<QWidget*>{window.Button1, window.Button6, window.jacobianBox}) {
        moveOver(window, window.Image2Widget, x++, 150);
        ASSERT_NE(status(), valid);
        const QPointF inside(5, 5);
        QEnterEvent enter(inside, control->mapTo(&window, inside), control->mapToGlobal(inside));
        QCoreApplication::sendEvent(control, &enter);
        EXPECT_EQ(status(), valid) << control->metaObject()->className() << " at " << control->x();
    }
}

}  // namespace

namespace {

// The longest texts the status line and the legends say fit their lines:
// nothing is cut, at the window's own font.
TEST_F(StatusLineTest, ItsLongestTextsAreWhole) {
    const QString longest[] = {
        QString::fromUtf8("Pixel (399, 399), centred (\u2212199, \u2212199): (\u03BE, \u03B7) = (\u22120.9999, \u22120.9999), det J = "
                          "\u221212345 px\u00B2 (stretched by \u22121.235); and (\u03BE, \u03B7) = (\u22120.9999, \u22120.9999), det J = "
                          "\u221212345 px\u00B2 (stretched by \u22121.235)"),
        QString::fromUtf8("Node 3 at centred (\u2212199, \u2212199). Eight-node element is valid: det J from 12345 to 12345 px\u00B2 "
                          "(stretched by 1.235 to 1.235, ratio 1.235). No live transform: the reference view holds a picture that is "
                          "not a bitmap"),
    };
    for (const QString& text : longest) {
        window.statusLine->setText(text);
        EXPECT_LE(window.statusLine->heightForWidth(window.statusLine->width()), window.statusLine->height()) << text.toStdString();
    }
    window.jacobianAtPointerAction->setChecked(true);
    window.gaussPointsAction->setChecked(true);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.legends->text().count('\n'), 1) << "two legends, a line each";
    window.legends->setText(window.legends->text() +
                            QString::fromUtf8("\nMode 18 of K: the element displaced by its eigenvector, exaggerated, with its lines "
                                              "\u03BE = 0 and \u03B7 = 0 dashed"));
    EXPECT_LE(window.legends->heightForWidth(window.legends->width()), window.legends->height()) << window.legends->text().toStdString();
}

}  // namespace
