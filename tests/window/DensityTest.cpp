// The window at the display density it runs at (QT_SCALE_FACTOR in the test
// run): everything scales, while the views work in device pixels and show
// their bitmaps one pixel to one device pixel.

#include "support/DesignTransforms.h"

#include <QMenuBar>
#include "ViewWidget.h"
#include "WindowFixture.h"
#include "element_geometry.h"
#include "support/SquareElements.h"
#include "support/TestImages.h"

#include <QCheckBox>
#include <QLabel>

#include <cmath>

namespace {

class DensityTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
    double scale() const { return window.devicePixelRatioF(); }
    int scaled(int designPixels) const { return int(std::lround(designPixels * scale())); }
};

TEST_F(DensityTest, TheWindowAndEveryControlScale) {
    const double s = scale();
    EXPECT_EQ(std::lround(window.clientArea->width() * s), scaled(863));
    EXPECT_EQ(std::lround(window.clientArea->height() * s), scaled(504));
    EXPECT_EQ(window.height(), window.menuBar()->height() + window.clientArea->height() + window.strip->height());
    EXPECT_EQ(std::lround(window.Image2Widget->x() * s), scaled(446));
    EXPECT_EQ(std::lround(window.Image2Widget->width() * s), scaled(400));
    EXPECT_EQ(std::lround(window.Button4->y() * s), scaled(461));
    EXPECT_EQ(std::lround(window.Button4->width() * s), scaled(125));
    EXPECT_EQ(std::lround(QFontInfo(window.Button1->font()).pixelSize() * s), scaled(11));
    EXPECT_EQ(std::lround(window.statusLine->mapTo(&window, QPoint(0, 0)).y() * s),
              std::lround(window.menuBar()->height() * s) + scaled(504 + 4));
    EXPECT_EQ(std::lround(window.statusLine->width() * s), scaled(815));
    EXPECT_EQ(window.session.editor.Image1.Width(), scaled(400));
    EXPECT_EQ(window.session.editor.Image2.Height(), scaled(400));
}

// Made smaller than its controls, the window would cut them off: it stays
// at least the design's size at this density.
TEST_F(DensityTest, TheWindowIsNeverSmallerThanTheDesign) {
    const double s = scale();
    window.resize(300, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(std::lround(window.clientArea->width() * s), scaled(863));
    EXPECT_EQ(std::lround(window.clientArea->height() * s), scaled(504));
    EXPECT_EQ(std::lround(window.minimumWidth() * s), scaled(863));
    EXPECT_EQ(std::lround((window.minimumHeight() - window.menuBar()->height()) * s), scaled(504 + 142));
}

// The check boxes scale with the rest, and the aids are drawn in the
// views' device pixels: the reference square's outline lies on the edge of
// its middle 200 x 200 pixels.
TEST_F(DensityTest, TheAidsScaleAndKeepToDevicePixels) {
    const double s = scale();
    const std::tuple<QCheckBox*, int, int> boxes[] = {
        {window.jacobianBox, 24, 95}, {window.naturalLinesBox, 123, 95}, {window.nodeNumbersBox, 222, 110}, {window.liveTransformBox, 336, 110}};
    for (auto [box, left, width] : boxes) {
        EXPECT_EQ(std::lround(box->x() * s), scaled(left));
        EXPECT_EQ(std::lround(box->y() * s), scaled(461));
        EXPECT_EQ(std::lround(box->width() * s), scaled(width));
    }
    click(window.Button5);
    click(window.nodeNumbersBox);
    const QImage shown = window.Image1Widget->grab().toImage();
    const int middle = window.session.editor.Image1.Width() / 2;
    auto darkest = [&](int fromX, int toX, int y) {
        int value = 255;
        for (int x = fromX; x <= toX; ++x) value = std::min(value, shown.pixelColor(x, y).value());
        return value;
    };
    EXPECT_LT(darkest(middle - 101, middle - 101, middle + 50), 100);  // the outline, just left of the square
    EXPECT_GT(darkest(middle - 100, middle - 90, middle + 50), 150);   // the square's own pixels
    EXPECT_TRUE(window.session.editor.Image1.isEmpty());
}

TEST_F(DensityTest, ScenesMatchTheCommandsOnViewsOfThatSize) {
    const int side = scaled(400);
    ElementEditor expected(side, side);

    click(window.Button6);
    click(window.Button5);
    expected.Button6Click();
    const int cx = side / 2, cy = side / 2;
    for (auto [dx, dy] : {std::pair{-100, 100}, {100, 110}, {120, -100}, {-90, -110}}) pressElement(window, cx + dx, cy + dy);
    ASSERT_TRUE(errors.empty());
    // A press stores its device pixel in centred coordinates.
    EXPECT_EQ(window.session.editor.nodeTables().Nodes4[0], PixelToCentred(side, side, cx - 100, cy + 100));

    // The element the window's presses placed, transformed by the command itself.
    click(window.Button1);
    fourNodeTransform(expected.Image1, expected.Image2, window.session.editor.nodeTables().Nodes4);
    ASSERT_EQ(bitmapOf(window.session.editor.Image1).width(), side);
    auto gridDifference = compareImages(bitmapOf(expected.Image1).pixels(), bitmapOf(window.session.editor.Image1).pixels(),
                                        "density_grid_" + std::to_string(side));
    EXPECT_FALSE(gridDifference) << *gridDifference;
    auto elementDifference = compareImages(bitmapOf(expected.Image2).pixels(), bitmapOf(window.session.editor.Image2).pixels(),
                                           "density_t4_" + std::to_string(side));
    EXPECT_FALSE(elementDifference) << *elementDifference;

    // The reference square is the middle 200 x 200 device pixels.
    EXPECT_EQ(reference(side / 2 - 100, side / 2 + 99), clBlue);  // bottom-left cell
    EXPECT_EQ(reference(side / 2 - 101, side / 2 + 99), clWhite);

    PlacementState square = window.session.editor.placementState();
    square.tables.Nodes8 = Square8;
    window.session.editor.setPlacementState(square);
    click(window.Button3);
    eightNodeTransform(expected.Image1, expected.Image2, Square8);
    auto eightDifference = compareImages(bitmapOf(expected.Image2).pixels(), bitmapOf(window.session.editor.Image2).pixels(),
                                         "density_t8_" + std::to_string(side));
    EXPECT_FALSE(eightDifference) << *eightDifference;
}

// The first and last device rows and columns can lie in a logical point
// outside the view's widget: the press must still land on its pixel, and a
// press one pixel beyond the view must place nothing.
TEST_F(DensityTest, PressesOnTheViewsEdgesLandOnTheirPixels) {
    const int last = scaled(400) - 1, middle = scaled(200);
    const std::pair<int, int> onTheView[] = {{0, middle}, {1, middle}, {last, middle}, {last - 1, middle},
                                             {middle, 0}, {middle, last}, {0, 0}, {last, last}};
    for (auto [x, y] : onTheView) {
        click(window.Button5);
        pressElement(window, x, y);
        EXPECT_EQ(window.session.editor.nodeTables().LastNode4, 0) << x << "," << y;
        EXPECT_EQ(window.session.editor.nodeTables().Nodes4[0], PixelToCentred(last + 1, last + 1, x, y)) << x << "," << y;
    }
    const std::pair<int, int> beside[] = {{-1, middle}, {last + 1, middle}, {middle, -1}, {middle, last + 1}};
    for (auto [x, y] : beside) {
        click(window.Button5);
        pressElement(window, x, y);
        EXPECT_EQ(window.session.editor.nodeTables().LastNode4, -1) << x << "," << y;
    }
}

TEST_F(DensityTest, ViewsShowTheirBitmapsOnePixelToOneDevicePixel) {
    click(window.Button6);
    QImage shown = window.Image1Widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const PixelBuffer& bitmap = bitmapOf(window.session.editor.Image1).pixels();
    ASSERT_EQ(shown.width(), bitmap.width());
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            TColor c = bitmap.pixel(x, y);
            ASSERT_EQ(shown.pixel(x, y), qRgb(redOf(c), greenOf(c), blueOf(c))) << x << "," << y;
        }
}

}  // namespace
