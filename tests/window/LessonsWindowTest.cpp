// Help > Lessons through the real window: every installed lesson chosen,
// each step set up with Set Up and its task done as a student does it (a
// drag, a menu item, a key, a field of the inspector or the study), the
// lesson's line saying "Done" only then; Set Up taken back as one step;
// and File > Open Lesson refusing a bad file with its field named, as
// element files are, and taking a teacher's own.

#include "ColourScaleBar.h"
#include "InspectorWindow.h"
#include "LessonsWindow.h"
#include "StudyWindow.h"
#include "WindowFixture.h"
#include "support/ScratchFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

namespace {

class LessonsWindowTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
    LessonsWindow& lessons() {
        window.showLessons();
        if (!window.lessonsWindow) throw std::runtime_error("no lessons' window");
        return *window.lessonsWindow;
    }
    std::string progress() { return lessons().progress->text().toStdString(); }
    QPoint pixelOf(TPoint centred) const {
        const int side = window.session.editor.Image2.Width();
        return {side / 2 + centred.X, side / 2 - centred.Y};
    }
    void drag(TPoint from, TPoint to) { dragElement(window, pixelOf(from), {pixelOf(to)}); }
    // A menu item, as its shortcut gives it: the lessons' window has the keyboard.
    void menu(const QString& text) {
        for (QAction* m : window.menuBar()->actions())
            for (QAction* item : m->menu()->actions())
                if (QString(item->text()).remove('&') == text) return item->trigger();
        FAIL() << "no menu item " << text.toStdString();
    }
    void rule(int n) {
        window.showInspector();  // View > Inspector
        ASSERT_TRUE(window.inspector);
        window.inspector->ruleChooser->setCurrentIndex(n - 1);
    }
    void fourNode(int index) {
        menu(QString::fromUtf8("Study\u2026"));
        ASSERT_TRUE(window.studyWindow);
        window.studyWindow->formulations[0]->setCurrentIndex(index);
    }
};

TEST_F(LessonsWindowTest, EveryLessonSetUpAndDoneThroughTheWindowSaysSo) {
    using Task = std::function<void()>;
    const std::map<std::string, std::vector<Task>> tasks{
        {"What the map does, and what det J measures", {[this] { drag({100, 100}, {170, 170}); }}},
        {"A fold", {[this] { drag({100, 100}, {-30, -30}); }}},
        {"The quarter-point element", {[this] { drag({-50, -100}, {0, -100}), drag({-100, -50}, {-100, 0}); }}},
        {"The eight-node element: curved sides, negative corner functions",
         {[this] { drag({100, 0}, {180, 0}); }, [this] { window.shapeFunctionActions[1]->trigger(); }}},
        {"Gauss points and the exact area", {[this] { window.gaussPointsAction->trigger(); }, [this] { rule(3); }}},
        {"Zero-energy modes of reduced integration", {[this] { rule(1); }}},
        {"A mesh and its global shape functions", {[this] { window.shapeFunctionActions[5]->trigger(); }}},
        {"Elements that do not fit",
         {[this] {
             moveOver(window, window.Image2Widget, pixelOf({0, 0}).x() + 1, pixelOf({0, 0}).y());
             moveOver(window, window.Image2Widget, pixelOf({0, 0}).x(), pixelOf({0, 0}).y());
             menu("Split Node");
         }}},
        {"The patch test", {[this] { menu("Solve Study"); }, [this] { fourNode(3); }}},
        {"Locking and distortion: MacNeal and Harder's cantilever", {[this] { menu("Solve Study"); }, [this] { fourNode(2); }, [this] { menu("Solve Study"); }}},
    };
    LessonsWindow& shown = lessons();
    ASSERT_EQ(shown.lessons->count(), int(window.session.lessons.choices().size()));
    ASSERT_GT(shown.lessons->count(), 0);
    for (int k = 0; k < shown.lessons->count(); ++k) {
        const std::string title = shown.lessons->itemText(k).toStdString();
        SCOPED_TRACE(title);
        ASSERT_TRUE(tasks.count(title)) << "a lesson this test does not take";
        shown.lessons->setCurrentIndex(k);
        ASSERT_EQ(window.session.lessons.chosen(), k);
        const std::vector<Task>& steps = tasks.at(title);
        for (std::size_t step = 0; step < steps.size(); ++step) {
            SCOPED_TRACE("step " + std::to_string(step + 1));
            EXPECT_EQ(shown.stepNumber->text(), QString("Step %1 of %2").arg(step + 1).arg(steps.size()));
            if (!window.session.lessons.taken()->shownStep().state.empty()) click(shown.setUpButton);
            EXPECT_EQ(progress().rfind("To do: ", 0), 0u) << progress();
            steps[step]();
            EXPECT_EQ(progress(), "Done: " + window.session.lessons.taken()->shownStep().done) << window.statusLine->text().toStdString();
            EXPECT_EQ(shown.progress->accessibleName(), shown.progress->text()) << "read as it changes";
            if (step + 1 < steps.size()) click(shown.nextButton);
        }
        EXPECT_FALSE(shown.nextButton->isEnabled());
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Set Up is one step: Undo takes the element view back to what it showed.
TEST_F(LessonsWindowTest, SetUpIsOneStepUndoTakesBack) {
    curvedEightNodeElement();
    const PixelVector before = bitmapOf(window.session.editor.Image2).pixels().pixels();
    LessonsWindow& shown = lessons();
    shown.lessons->setCurrentIndex(1);  // A fold
    click(shown.setUpButton);
    EXPECT_FALSE(bitmapOf(window.session.editor.Image2).pixels().pixels() == before);
    EXPECT_TRUE(window.session.document.path().empty()) << "not the installed file: Save asks for a name";
    menu("Undo");
    EXPECT_TRUE(bitmapOf(window.session.editor.Image2).pixels().pixels() == before);
}

// Set Up, and Next Step to a step with a state of its own, hand the
// keyboard back to the main window: the shortcut the lesson names (Ctrl+R,
// Solve Study) then works at once. Next Step sets that step up itself, as
// one step Undo takes back; the task is said once, in the lesson's line.
TEST_F(LessonsWindowTest, NextStepSetsUpItsOwnStateAndTheKeyboardGoesBackToTheViews) {
    LessonsWindow& shown = lessons();
    const int locking = shown.lessons->findText("Locking and distortion: MacNeal and Harder's cantilever");
    ASSERT_GE(locking, 0);
    shown.lessons->setCurrentIndex(locking);
    auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::activeWindow(), key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    auto activateLessons = [&] {
        shown.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &shown);
    };
    // A click, and the window system's answer to what it asked.
    auto clickThrough = [](QAbstractButton* button) {
        click(button);
        QCoreApplication::processEvents();
    };
    activateLessons();
    clickThrough(shown.setUpButton);
    EXPECT_EQ(QApplication::activeWindow(), &window) << "Set Up leaves the keyboard in the lessons' window";
    press(Qt::Key_R);
    EXPECT_EQ(progress(), "Done: " + window.session.lessons.taken()->shownStep().done);

    // Step 2 has no state of its own: Next Step leaves the work as it is.
    const std::uint64_t solved = window.session.revision();
    clickThrough(shown.nextButton);
    EXPECT_EQ(window.session.revision(), solved);
    ASSERT_TRUE(window.session.shownStudy.solution());

    // Step 3 has: Next Step opens it, unsolved, and Ctrl+R solves it.
    const PixelVector regular = bitmapOf(window.session.editor.Image2).pixels().pixels();
    activateLessons();
    clickThrough(shown.nextButton);
    EXPECT_EQ(shown.stepNumber->text(), "Step 3 of 3");
    EXPECT_FALSE(window.session.shownStudy.solution()) << "the step's own beam, not the one solved before";
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(progress(), "To do: " + window.session.lessons.taken()->shownStep().task);
    int saidTheTask = 0;
    for (const QLabel* label : shown.findChildren<QLabel*>())
        saidTheTask += label->text().contains(QString::fromStdString(window.session.lessons.taken()->shownStep().task));
    EXPECT_EQ(saidTheTask, 1) << "the task is said once";
    press(Qt::Key_R);
    EXPECT_EQ(progress(), "Done: " + window.session.lessons.taken()->shownStep().done);

    // Its set-up was one step: two undos (the solve, the set-up) give the regular beam back.
    menu("Undo");
    menu("Undo");
    EXPECT_TRUE(bitmapOf(window.session.editor.Image2).pixels().pixels() == regular);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LessonsWindowTest, OpenLessonRefusesABadFileAndTakesATeachersOwn) {
    const std::string folder = scratchPath("teacher");
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(installedLessonsFolder("/nowhere/x") + "/states/square.isoel", folder + "/start.isoel",
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folder + "/bad.isolesson")
        << R"({"format": "isoparametric lesson", "version": 1, "title": "Bad", "steps": [{"text": "t", "state": "start.isoel", "task": "x", "check": {"quantity": "speed", "from": 1}, "done": "d"}]})";
    std::ofstream(folder + "/own.isolesson")
        << R"({"format": "isoparametric lesson", "version": 1, "title": "Mirror it", "steps": [{"text": "Nodes clockwise mirror the picture.", "state": "start.isoel", "task": "Drag node 1 past node 2.", "check": {"status": "mirrored"}, "done": "The nodes go round clockwise: det J is negative everywhere."}]})";
    // Opened before the lessons' window ever was: listed after the installed ones.
    const std::size_t offered = lessonFilesIn(installedLessonsFolder("/nowhere/x")).size();
    window.askForFile = [&](QWidget*, const FileQuestion&) { return std::optional(FileAnswer{QString::fromStdString(folder + "/bad.isolesson"), {}}); };
    window.openLesson();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), "Lesson file: steps[1].check.quantity is not one of \"detJRatio\", \"misfits\", \"ratio\", \"patchError\"");
    EXPECT_EQ(window.session.lessons.choices().size(), offered);
    window.askForFile = [&](QWidget*, const FileQuestion&) { return std::optional(FileAnswer{QString::fromStdString(folder + "/own.isolesson"), {}}); };
    window.openLesson();
    EXPECT_EQ(window.session.lessons.choices().size(), offered + 1);
    LessonsWindow& shown = lessons();
    EXPECT_EQ(shown.lessons->currentText(), "Mirror it");
    click(shown.setUpButton);
    EXPECT_EQ(progress(), "To do: Drag node 1 past node 2.");
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(LessonsWindowTest, EveryControlHasAnAccessibleNameAndATooltip) {
    LessonsWindow& shown = lessons();
    for (QWidget* control : shown.findChildren<QWidget*>()) {
        // Widgets whose parent is a combo box are parts Qt makes for it, and the box itself
        // carries the name and tooltip.
        if (qobject_cast<QComboBox*>(control->parentWidget())) continue;  // a combo's own
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
        EXPECT_FALSE(control->toolTip().isEmpty()) << control->accessibleName().toStdString();
    }
}

}  // namespace
