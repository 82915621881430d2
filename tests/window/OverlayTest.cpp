// The aids over the views, through the real window: where their check boxes
// sit, and that they change only what the views show, never their bitmaps.

#include "ElementOverlays.h"
#include "ViewWidget.h"
#include "WindowFixture.h"
#include "support/CurvedElement.h"
#include "support/SceneSteps.h"
#include "support/Scenes.h"
#include "support/TestImages.h"

#include <QCheckBox>
#include <QLabel>

#include <cmath>

namespace {

class OverlayTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
    std::vector<QCheckBox*> boxes() const { return {window.jacobianBox, window.naturalLinesBox, window.nodeNumbersBox}; }
    static QImage shown(QWidget* view) { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST_F(OverlayTest, CheckBoxesSitUnderTheReferenceViewOffAndAfterTheButtonsInTabOrder) {
    struct Row {
        QCheckBox* box;
        QRect geometry;
        const char* caption;
    };
    const Row rows[] = {
        {window.jacobianBox, {24, 461, 95, 25}, "Jacobian"},
        {window.naturalLinesBox, {123, 461, 95, 25}, "\u03BE, \u03B7 lines"},
        {window.nodeNumbersBox, {222, 461, 110, 25}, "Node numbers"},
        {window.liveTransformBox, {336, 461, 110, 25}, "Live transform"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.box->geometry(), row.geometry) << row.caption;
        EXPECT_EQ(row.box->text().toStdString(), row.caption);
        EXPECT_FALSE(row.box->isChecked()) << row.caption;
    }
    // The next widget that Tab moves to: the status line takes no focus.
    auto nextTabStop = [](QWidget* widget) {
        do widget = widget->nextInFocusChain();
        while (!(widget->focusPolicy() & Qt::TabFocus));
        return widget;
    };
    EXPECT_EQ(nextTabStop(window.Button6), window.jacobianBox);
    EXPECT_EQ(nextTabStop(window.jacobianBox), window.naturalLinesBox);
    EXPECT_EQ(nextTabStop(window.naturalLinesBox), window.nodeNumbersBox);
    EXPECT_EQ(nextTabStop(window.nodeNumbersBox), window.liveTransformBox);
    // Then the element view, whose nodes the keyboard moves, and round to the first button.
    EXPECT_EQ(nextTabStop(window.liveTransformBox), window.Image2Widget);
    EXPECT_EQ(nextTabStop(window.Image2Widget), window.Button1);
    // The buttons and the views stay where they were; the status line is in the strip below.
    EXPECT_EQ(window.statusLine->parentWidget(), window.strip);
    EXPECT_EQ(window.Button6->geometry(), QRect(559, 461, 75, 25));
    EXPECT_EQ(window.clientArea->size(), QSize(863, 504));
}

// Each aid changes what its views show and nothing they hold; switched off,
// the views show their bitmaps again.
TEST_F(OverlayTest, EachAidChangesOnlyWhatTheViewsShow) {
    curvedEightNodeElement();
    const PixelBuffer reference = bitmapOf(window.session.editor.Image1).pixels();
    const PixelBuffer element = bitmapOf(window.session.editor.Image2).pixels();
    ASSERT_TRUE(showsItsBitmap(window.Image1Widget, window.session.editor.Image1));
    ASSERT_TRUE(showsItsBitmap(window.Image2Widget, window.session.editor.Image2));

    struct Case {
        QCheckBox* box;
        bool overReference;  // the node numbers show on both views
    };
    for (const Case& c : {Case{window.jacobianBox, false}, Case{window.naturalLinesBox, false}, Case{window.nodeNumbersBox, true}}) {
        const std::string name = c.box->text().toStdString();
        click(c.box);
        ASSERT_TRUE(c.box->isChecked()) << name;
        EXPECT_FALSE(showsItsBitmap(window.Image2Widget, window.session.editor.Image2)) << name;
        EXPECT_EQ(!showsItsBitmap(window.Image1Widget, window.session.editor.Image1), c.overReference) << name;
        EXPECT_FALSE(compareImages(reference, bitmapOf(window.session.editor.Image1).pixels(), "overlay_ref")) << name;
        EXPECT_FALSE(compareImages(element, bitmapOf(window.session.editor.Image2).pixels(), "overlay_elem")) << name;
        click(c.box);
        EXPECT_TRUE(showsItsBitmap(window.Image1Widget, window.session.editor.Image1)) << name;
        EXPECT_TRUE(showsItsBitmap(window.Image2Widget, window.session.editor.Image2)) << name;
    }
    EXPECT_TRUE(errors.empty());
}

// The shading's warning covers a folded element where det J < 0, and the
// lines show the eight-node element's curved sides beyond its red outline.
TEST_F(OverlayTest, TheShadingWarnsOfAFoldAndTheLinesFollowTheCurvedSides) {
    click(window.Button6);
    click(window.Button5);
    for (auto [x, y] : {std::pair{100, 300}, {300, 300}, {100, 100}, {300, 160}}) press(x, y);
    click(window.Button1);
    click(window.jacobianBox);
    // Inside the lobe next to nodes 3 and 4, where det J < 0, each pixel shows
    // one of the two warning stripes over the bitmap's pixel.
    const QImage image = shown(window.Image2Widget);
    const std::uint32_t stripes[] = {jacobianColor(-1, 1, 0, 0, 8), jacobianColor(-1, 1, 8, 0, 8)};
    for (int y = 122; y <= 128; ++y)
        for (int x = 147; x <= 153; ++x) {
            const TColor under = element(x, y);
            const QColor seen = image.pixelColor(x, y);
            bool striped = false;
            for (std::uint32_t stripe : stripes) {
                const int keep = 255 - int(stripe >> 24);
                auto over = [&](int shift, int below) { return int((stripe >> shift) & 0xFF) + below * keep / 255; };
                striped |= std::abs(seen.red() - over(16, under & 0xFF)) <= 2 &&
                           std::abs(seen.green() - over(8, (under >> 8) & 0xFF)) <= 2 &&
                           std::abs(seen.blue() - over(0, (under >> 16) & 0xFF)) <= 2;
            }
            EXPECT_TRUE(striped) << x << ", " << y << ": " << seen.name().toStdString();
        }
    click(window.jacobianBox);

    curvedEightNodeElement();
    // Below the straight red outline between nodes 1 and 5, where the side
    // eta = -1 passes at xi = -0.5: pixel (125, 365).
    auto darkPixels = [this] {
        const QImage image = shown(window.Image2Widget);
        int dark = 0;
        for (int y = 360; y < 371; ++y) dark += QColor(image.pixel(125, y)).value() < 80;
        return dark;
    };
    EXPECT_EQ(darkPixels(), 0);
    click(window.naturalLinesBox);
    EXPECT_GT(darkPixels(), 0);
    EXPECT_TRUE(errors.empty());
}

class OverlayScenes : public OverlayTest, public testing::WithParamInterface<Scene> {};

// With every aid on while the scene plays, and off at its end, the views hold
// and show exactly what the scene leaves without them.
TEST_P(OverlayScenes, EndPixelIdenticalToTheScene) {
    for (QCheckBox* box : boxes()) click(box);
    const Scene& scene = GetParam();
    for (const SceneStep& step : scene.steps)
        if (!playSceneStep(user, step.command, step.x, step.y)) FAIL() << "unknown step " << step.command;
    for (QCheckBox* box : boxes()) click(box);
    EXPECT_TRUE(errors.empty());
    auto check = [&](QWidget* widget, const ViewModel& view, const std::optional<std::string>& picture, const std::string& name) {
        if (!picture) {
            EXPECT_TRUE(view.isEmpty()) << name;
            return;
        }
        auto expected = readTestImage(*picture);
        ASSERT_TRUE(expected);
        auto difference = compareImages(*expected, bitmapOf(view).pixels(), "overlay_" + name);
        EXPECT_FALSE(difference) << name << ": " << difference.value_or("");
        EXPECT_TRUE(showsItsBitmap(widget, view)) << name;
    };
    check(window.Image1Widget, window.session.editor.Image1, scene.referencePicture, scene.name + ".ref");
    check(window.Image2Widget, window.session.editor.Image2, scene.elementPicture, scene.name + ".elem");
}

INSTANTIATE_TEST_SUITE_P(Scenes, OverlayScenes, testing::ValuesIn(loadScenes()),
                         [](const testing::TestParamInfo<Scene>& info) { return info.param.name; });

}  // namespace

namespace {

// View > Continuous Picture covers the transformed element with the
// reference picture pixel by pixel: the shown view changes, not its
// bitmap, and off the screen is as before. A large element's dots leave
// holes of the view's white; the continuous picture leaves none.
TEST_F(OverlayTest, ContinuousPictureFillsTheElementOverTheViewOnly) {
    click(window.Button6);
    click(window.Button5);
    const int side = window.session.editor.Image2.Width();
    const int far = side / 2 - side / 40;  // nearly the whole view: far larger than the reference square
    for (auto [x, y] : {std::pair{-far, -far}, {far, -far}, {far, far}, {-far, far}}) press(side / 2 + x, side / 2 - y);
    click(window.Button1);
    const PixelBuffer element = bitmapOf(window.session.editor.Image2).pixels();
    ASSERT_TRUE(showsItsBitmap(window.Image2Widget, window.session.editor.Image2));
    auto whiteInside = [&](const QImage& image) {
        int white = 0;
        for (int y = side / 2 - far / 2; y < side / 2 + far / 2; ++y)
            for (int x = side / 2 - far / 2; x < side / 2 + far / 2; ++x) white += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        return white;
    };
    EXPECT_GT(whiteInside(shown(window.Image2Widget)), 0) << "the dots of a large element leave holes";
    window.continuousPictureAction->setChecked(true);
    EXPECT_FALSE(showsItsBitmap(window.Image2Widget, window.session.editor.Image2));
    EXPECT_EQ(whiteInside(shown(window.Image2Widget)), 0) << "holes in the continuous picture";
    EXPECT_FALSE(compareImages(element, bitmapOf(window.session.editor.Image2).pixels(), "continuous_elem"));
    window.continuousPictureAction->setChecked(false);
    EXPECT_TRUE(showsItsBitmap(window.Image2Widget, window.session.editor.Image2));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
