// Save Element and Open Element through the window's shortcuts.

#include "WindowFixture.h"
#include "support/FileBytes.h"
#include "support/ScratchFolder.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Key presses drive saving, opening and quitting, with a scripted function standing in for the
// file dialog. The fixture's answer decides what that dialog returns, and each question it
// receives is recorded, so a test can tell whether the window asked at all. Tests must set answer
// before the key press that may ask. Results are judged by the status line, the error list, the
// bytes on disk and pixel copies of both views.
class ElementFileWindowTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override {
        startWindow();
        window.askForFile = [this](QWidget*, const FileQuestion& question) -> std::optional<FileAnswer> {
            questions.push_back(question);
            if (answer.empty()) return std::nullopt;
            return FileAnswer{QString::fromStdString(answer), question.filters.value(0)};
        };
    }
    void keys(Qt::KeyboardModifiers modifiers, Qt::Key key) { QTest::keyClick(&window, key, modifiers); }
    std::string status() const { return window.statusLine->text().toStdString(); }
    static PixelVector pixelsOf(const ViewModel& view) { return view.bitmap() ? view.bitmap()->pixels().pixels() : PixelVector(); }
    void placeCurvedEight() {
        click(window.Button6);
        click(window.Button4);
        // Corners and midsides alternate, starting at the bottom left and going round by the
        // bottom right; pixel y grows downwards, so 330 is near the bottom. The order matters, as
        // each press fills the next node.
        for (auto [x, y] : {std::pair{60, 330}, {200, 372}, {340, 350}, {330, 200}, {320, 70}, {200, 92}, {90, 60}, {40, 200}})
            press(x, y);
        click(window.Button3);
    }

    std::string answer;  // the path the dialog answers with; none: cancelled
    std::vector<FileQuestion> questions;
};

TEST_F(ElementFileWindowTest, SavesThenOpensTheViewsAndAidsAsTheyWere) {
    placeCurvedEight();
    window.naturalLinesBox->setChecked(true);
    // Copies taken before saving, to compare with after the file is opened again.
    const PixelVector reference = pixelsOf(window.session.editor.Image1), element = pixelsOf(window.session.editor.Image2);

    // The first Ctrl+S asks for a name, and adds the extension.
    answer = scratchPath("lecture");
    keys(Qt::ControlModifier, Qt::Key_S);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].mode, FileQuestion::Mode::Save);
    EXPECT_EQ(status(), "Saved lecture.isoel");
    const std::vector<std::uint8_t> saved = readFileBytes(answer + ".isoel");
    ASSERT_FALSE(saved.empty());
    // The next saves to the same file without asking.
    keys(Qt::ControlModifier, Qt::Key_S);
    // Still the one question from the first save.
    EXPECT_EQ(questions.size(), 1u);

    // Start another element, redraw the grid and switch the aid off, so that the checks below pass
    // only if opening really restores the state.
    click(window.Button5);
    click(window.Button6);
    window.naturalLinesBox->setChecked(false);
    // Opening needs the full name of the file, including the extension that saving added.
    answer += ".isoel";
    keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_O);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(pixelsOf(window.session.editor.Image1) == reference);
    EXPECT_TRUE(pixelsOf(window.session.editor.Image2) == element);
    EXPECT_TRUE(window.naturalLinesBox->isChecked());
    EXPECT_FALSE(window.jacobianBox->isChecked());
    EXPECT_EQ(status(), "Opened lecture.isoel");
}

TEST_F(ElementFileWindowTest, ABrokenFileGivesAnErrorBoxAndChangesNothing) {
    placeCurvedEight();
    const PixelVector reference = pixelsOf(window.session.editor.Image1), element = pixelsOf(window.session.editor.Image2);
    // Three good nodes and then a string: indices count from 0, so the message must name nodes[3].
    const std::string text = "{\"format\": \"isoparametric element\", \"version\": 1, \"kind\": \"four-node\", \"view\": {\"width\": 400, \"height\": 400}, \"nodes\": [[0, 0], [1, 2], [3, 4], \"x\"]}";
    answer = writeScratchFile("broken.isoel", std::vector<std::uint8_t>(text.begin(), text.end()));
    keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_O);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Element file: nodes[3] is not a pair of integers.");
    EXPECT_TRUE(pixelsOf(window.session.editor.Image1) == reference);
    EXPECT_TRUE(pixelsOf(window.session.editor.Image2) == element);

    // A save that cannot be made says why and leaves no file.
    answer = scratchPath("broken.isoel") + "/below.isoel";
    keys(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_S);
    ASSERT_EQ(errors.size(), 2u);
    // Only the start is compared, because the reason after the colon may differ between systems.
    EXPECT_EQ(errors[1].rfind("Cannot save \"" + answer + "\": ", 0), 0u) << errors[1];
}

TEST_F(ElementFileWindowTest, NothingToSaveBeforeAnElement) {
    // A usable path, so that a save made by mistake would leave a file for the last check to find.
    answer = scratchPath("nothing.isoel");
    keys(Qt::ControlModifier, Qt::Key_S);
    EXPECT_EQ(status(), "No element to save yet: start one with Draw 4 NodePoly, Draw 8 NodePoly or Draw 9 NodePoly");
    EXPECT_TRUE(readFileBytes(answer).empty());
}

}  // namespace

namespace {

// Quit (Ctrl+Q) with changes not saved asks Save, Discard or Cancel; the
// title marks them. An untouched window, or one just saved, closes at once.
TEST_F(ElementFileWindowTest, ClosingWithChangesNotSavedAsks) {
    const QString title = "Isoparametric element and Shape Function (finite element method)";
    std::vector<TForm1::UnsavedChanges> answers;
    int asked = 0;
    window.askAboutUnsavedChanges = [&] {
        ++asked;
        // Each question takes the next answer; at() throws if the window asks more often than the
        // test planned.
        return answers.at(std::size_t(asked - 1));
    };
    placeCurvedEight();
    EXPECT_EQ(window.windowTitle(), title + " *");

    answers = {TForm1::UnsavedChanges::Cancel, TForm1::UnsavedChanges::Save, TForm1::UnsavedChanges::Save};
    keys(Qt::ControlModifier, Qt::Key_Q);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(window.isVisible()) << "Cancel keeps the window";
    // The second answer is Save, but the path is still empty, so the file dialog counts as
    // cancelled and the window must stay open.
    EXPECT_FALSE(window.close()) << "Save, and the save dialog cancelled, keeps it too";
    EXPECT_EQ(asked, 2);
    answer = scratchPath("closing.isoel");
    EXPECT_TRUE(window.close()) << "Save, and saved";
    EXPECT_EQ(asked, 3);
    EXPECT_FALSE(readFileBytes(answer).empty());
    EXPECT_EQ(window.windowTitle(), title);

    // Closing hid the window, so it is shown again for the next attempt.
    window.show();
    EXPECT_TRUE(window.close()) << "nothing changed since the save";
    EXPECT_EQ(asked, 3);
    window.show();
    // Starting a new element counts as a change, so closing must ask a fourth time.
    click(window.Button5);
    answers.push_back(TForm1::UnsavedChanges::Discard);
    EXPECT_TRUE(window.close()) << "Discard";
    EXPECT_EQ(asked, 4);
}

TEST_F(ElementFileWindowTest, AnUntouchedWindowClosesAtOnce) {
    window.askAboutUnsavedChanges = [] {
        // Should the window ask, the test fails here, and the Cancel returned lets it go on
        // without blocking.
        ADD_FAILURE() << "asked";
        return TForm1::UnsavedChanges::Cancel;
    };
    EXPECT_EQ(window.windowTitle(), "Isoparametric element and Shape Function (finite element method)");
    EXPECT_TRUE(window.close());
}

}  // namespace
