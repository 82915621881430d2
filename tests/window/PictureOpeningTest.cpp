// A picture read in the background: the window answers meanwhile, "Opening
// FILE…" shows after half a second with Cancel, Cancel ends the reader and
// changes nothing, and a picture the reader refuses is an error box.

#include "PictureOpeningWatch.h"
#include "WindowFixture.h"
#include "support/HostilePictures.h"
#include "support/ScratchFolder.h"

#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>

namespace {

class PictureOpeningTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
    // A picture that takes the reader longer than its budget.
    std::string slowPicture() {
        for (const HostilePicture& p : hostilePictures())
            if (p.name == "filter-chain.svg") return writeScratchFile(p.name, p.bytes);
        return {};
    }
    void open(const std::string& path) {
        window.askForFile = [path](QWidget*, const FileQuestion&) { return std::optional(FileAnswer{QString::fromStdString(path), {}}); };
        QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    }
    QProgressDialog* waitForDialog() {
        for (int k = 0; k < 400 && !window.pictureOpening->dialog(); ++k) QTest::qWait(5);
        return window.pictureOpening->dialog();
    }
};

TEST_F(PictureOpeningTest, TheWindowAnswersWhileAPictureIsReadAndTheRefusalComesAsAnErrorBox) {
    click(window.Button6);
    const PixelBuffer grid = bitmapOf(window.session.editor.Image1).pixels();
    open(slowPicture());
    ASSERT_TRUE(window.pictureOpening->busy());
    EXPECT_EQ(window.pictureOpening->dialog(), nullptr);
    QProgressDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelText().toStdString(), "Opening filter-chain.svg\u2026");
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);
    auto* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->accessibleName().isEmpty());
    EXPECT_FALSE(cancel->toolTip().isEmpty());
    // A press on the element view is answered while the reader works.
    click(window.Button5);
    press(100, 300);
    EXPECT_TRUE(window.pictureOpening->busy());
    EXPECT_EQ(window.session.editor.shownElement()->placed, 1);
    waitForPicture();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "SVG: drawing this picture takes more than 3 seconds.");
    EXPECT_EQ(bitmapOf(window.session.editor.Image1).pixels().pixels(), grid.pixels());
}

TEST_F(PictureOpeningTest, CancelEndsTheReaderAndChangesNothing) {
    click(window.Button6);
    const PixelBuffer grid = bitmapOf(window.session.editor.Image1).pixels();
    open(slowPicture());
    QProgressDialog* dialog = waitForDialog();
    ASSERT_NE(dialog, nullptr);
    click(dialog->findChild<QPushButton*>());
    EXPECT_FALSE(window.pictureOpening->busy());
    QTest::qWait(50);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(bitmapOf(window.session.editor.Image1).pixels().pixels(), grid.pixels());
}

// Draw Grid puts a picture of its own in the reference view: the one still
// being read is no longer wanted.
TEST_F(PictureOpeningTest, DrawGridEndsAPictureStillBeingRead) {
    open(slowPicture());
    ASSERT_TRUE(window.pictureOpening->busy());
    click(window.Button6);
    EXPECT_FALSE(window.pictureOpening->busy());
    QTest::qWait(50);
    EXPECT_TRUE(errors.empty());
}

}  // namespace
