// Element > Study through the real window: the fields show the ready-made
// beam's published study and set it, the solve follows each change and
// each drag of a node, the stress field brings its scale, a study that
// cannot be posed says why, and the formulations' table copies as text and
// as LaTeX. Every control is named for a screen reader and explained.

#include "ColourScaleBar.h"
#include "StudyWindow.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTableWidget>

#include <map>

namespace {

class StudyWindowTest : public testing::Test, protected WindowFixture {
protected:
    void SetUp() override { startWindow(); }
    // The ready-made mesh of that name, placed from Element > Ready-made > Meshes.
    void placeReadyMadeMesh(const QString& name) {
        for (QAction* menu : window.menuBar()->actions())
            for (QAction* item : menu->menu()->actions())
                if (item->menu() && item->text() == "&Ready-made")
                    for (QAction* kind : item->menu()->actions())
                        for (QAction* mesh : kind->menu()->actions())
                            if (mesh->text() == name) return mesh->trigger();
        FAIL() << "no ready-made mesh " << name.toStdString();
    }
    StudyWindow& openStudy() {
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
        if (!window.studyWindow) throw std::runtime_error("Ctrl+Shift+R opened no study window");
        return *window.studyWindow;
    }
    std::string status() const { return window.statusLine->text().toStdString(); }
    static void type(QLineEdit* field, const QString& text) {
        field->setText(text);
        emit field->editingFinished();
    }
};

TEST_F(StudyWindowTest, EveryControlHasAnAccessibleNameAndATooltip) {
    StudyWindow& study = openStudy();
    EXPECT_TRUE(study.isVisible());
    for (QWidget* control : study.findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control) ||
            qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QTableWidget*>(control)) {
            if (qobject_cast<QLineEdit*>(control) && qobject_cast<QAbstractSpinBox*>(control->parentWidget())) continue;  // the spin box's own
            if (qobject_cast<QComboBox*>(control->parentWidget())) continue;              // a combo's own
            if (qobject_cast<QAbstractItemView*>(control->parentWidget())) continue;      // the table's corner
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
            EXPECT_FALSE(control->toolTip().isEmpty()) << control->accessibleName().toStdString();
        }
    // Each field's and button's Alt key is its own.
    std::map<QChar, QString> keys;
    QStringList texts;
    for (QLabel* label : study.findChildren<QLabel*>()) texts << label->text();
    for (QAbstractButton* button : study.findChildren<QAbstractButton*>()) texts << button->text();
    for (const QString& text : texts)
        if (const qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size()) {
            const auto [it, fresh] = keys.emplace(text[at + 1].toLower(), text);
            EXPECT_TRUE(fresh) << text.toStdString() << " and " << it->second.toStdString();
        }
    EXPECT_GE(keys.size(), 15u);
    // Without a mesh there is nothing to set.
    EXPECT_FALSE(study.youngsModulus->isEnabled());
    EXPECT_FALSE(study.why->text().isEmpty());
}

// MacNeal and Harder's regular beam: the fields show its study; Solve gives
// the four-node element's locked tip (0.093 of the published 0.1081), QM6
// chosen in the field solves again (0.993), and a drag of the tip's top
// node solves at every move.
TEST_F(StudyWindowTest, TheFieldsSetTheStudyAndTheSolveFollowsThemAndTheDrag) {
    placeReadyMadeMesh("MacNeal\u2013Harder beam, regular");
    StudyWindow& study = openStudy();
    ASSERT_TRUE(study.youngsModulus->isEnabled());
    EXPECT_EQ(study.youngsModulus->text().toDouble(), 1e7);
    EXPECT_EQ(study.poissonsRatio->text().toDouble(), 0.3);
    EXPECT_EQ(study.thickness->text().toDouble(), 0.1);
    EXPECT_EQ(study.loadCase->currentText(), "End shear");
    click(study.solveButton);
    EXPECT_NE(status().find("(0.093"), std::string::npos) << status();
    ASSERT_TRUE(window.session.shownStudy.solution());
    study.formulations[0]->setCurrentIndex(2);  // QM6
    EXPECT_EQ(window.session.study->formulation.choiceOf(FourNodeQuad), int(FourNodeFormulation::QM6));
    EXPECT_NE(status().find("(0.99"), std::string::npos) << status();
    EXPECT_TRUE(window.session.document.changed());

    const TPoint tip = nodePixels(*window.session.editor.shownMesh(), window.session.editor.Image2.Width())[13];
    const int side = window.session.editor.Image2.Width();
    const QPoint from(side / 2 + tip.X, side / 2 - tip.Y);
    const std::string before = status();
    dragElement(window, from, {from + QPoint(0, -4), from + QPoint(0, -8)});
    ASSERT_TRUE(window.session.shownStudy.solution()) << "the drag solved it again";
    EXPECT_EQ(status().rfind("Solved: at the middle of the loaded edge", 0), 0u) << status();
    EXPECT_NE(status(), before);
    EXPECT_TRUE(errors.empty());
}

// The stress field's box brings its scale where the Jacobian's would be,
// and takes it away; the exaggeration's field draws the displacements that
// many times as large.
TEST_F(StudyWindowTest, TheDrawingsFieldsShowTheStressScaleAndTheFactor) {
    placeReadyMadeMesh("Cook's membrane, 4 \u00D7 4 four-node");
    StudyWindow& study = openStudy();
    click(study.solveButton);
    EXPECT_TRUE(window.stressScaleBar->isHidden());
    study.stressField->setChecked(true);
    EXPECT_FALSE(window.stressScaleBar->isHidden());
    EXPECT_TRUE(window.session.solutionDrawing.stress);
    study.component->setCurrentIndex(2);
    EXPECT_EQ(window.session.solutionDrawing.component, StressComponent::TauXY);
    EXPECT_TRUE(window.stressScaleBar->accessibleDescription().startsWith(QString::fromUtf8("\u03C4xy"))) << window.stressScaleBar->accessibleDescription().toStdString();
    study.stressField->setChecked(false);
    EXPECT_TRUE(window.stressScaleBar->isHidden());
    study.exaggeration->setValue(5);
    EXPECT_EQ(window.session.shownStudy.solution()->magnified, 5);
    EXPECT_NE(status().find("drawn 5 times as large"), std::string::npos) << status();
}

// A study that cannot be posed says why and shows nothing solved; the table
// compares every four-node formulation and copies.
TEST_F(StudyWindowTest, ABadStudySaysWhyAndTheTableCopies) {
    placeReadyMadeMesh("MacNeal\u2013Harder beam, regular");
    StudyWindow& study = openStudy();
    click(study.solveButton);
    study.analysis->setCurrentIndex(1);  // plane strain
    type(study.poissonsRatio, "0.5");
    EXPECT_EQ(status().rfind("The study cannot be posed: ", 0), 0u) << status();
    EXPECT_FALSE(window.session.shownStudy.solution());
    for (const char* notANumber : {"nan", "inf", "\u221E"}) EXPECT_EQ(status().find(notANumber), std::string::npos) << status();
    type(study.poissonsRatio, "0.3");
    study.analysis->setCurrentIndex(0);
    click(study.compareButton);
    ASSERT_TRUE(study.figures->isVisible());
    EXPECT_EQ(study.figures->rowCount(), 4);
    EXPECT_EQ(study.figures->verticalHeaderItem(2)->text(), "four-node, QM6");
    click(study.copyButton);
    const QString text = QApplication::clipboard()->text();
    EXPECT_TRUE(text.startsWith("formulation\tv at the load point\tratio to the published value\tstrain energy\n")) << text.toStdString();
    EXPECT_EQ(text.count('\n'), 5);
    click(study.copyLatexButton);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("\\begin{tabular}{lrrr}"));
    // A study changed in the fields takes the table away; compared again, a mesh that is not the one compared does.
    study.formulations[0]->setCurrentIndex(2);
    EXPECT_FALSE(study.figures->isVisible());
    click(study.compareButton);
    ASSERT_TRUE(study.figures->isVisible());
    placeReadyMadeMesh("Pian\u2013Sumihara beam");
    EXPECT_FALSE(study.figures->isVisible());
}

}  // namespace
