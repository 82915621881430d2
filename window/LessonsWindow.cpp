/*
 * Shows one step of a lesson and passes the user's choices on without acting on them itself. The
 * owner fills the list with showLessons and the step with showStep; the list and buttons answer
 * through onChoose, onSetUp and onStep, each skipped while it is not set. A click on a step button
 * changes nothing here until the owner calls showStep again.
 */
#include "LessonsWindow.h"

#include "InspectorCells.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room for a few words a line of the step's text.
constexpr int MinimumWidth = 360;

QLabel* wrapped(QWidget* parent, const char* name, const char* toolTip) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    // Lesson text is shown letter for letter. Left to guess the format, a QLabel could take text
    // with tags in it for rich text and swallow them.
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(QCoreApplication::translate("Window", name));
    label->setToolTip(QCoreApplication::translate("Window", toolTip));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

LessonsWindow::LessonsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    using inspector_cells::pushButton;
    setWindowTitle(QCoreApplication::translate("Window", "Lessons"));
    setAccessibleName(QCoreApplication::translate("Window", "Lessons"));
    lessons = new QComboBox(this);
    lessons->setAccessibleName(QCoreApplication::translate("Window", "Lesson"));
    lessons->setToolTip(QCoreApplication::translate("Window", "The lessons installed with the program, and any opened with File > Open Lesson"));
    stepNumber = wrapped(this, QT_TRANSLATE_NOOP("Window", "Step"), QT_TRANSLATE_NOOP("Window", "Which step of the lesson this is"));
    text = wrapped(this, QT_TRANSLATE_NOOP("Window", "Step text"), QT_TRANSLATE_NOOP("Window", "What the step explains"));
    progress = wrapped(this, QT_TRANSLATE_NOOP("Window", "Lesson progress"), QT_TRANSLATE_NOOP("Window", "Whether the task is done, checked at every change, and what it shows"));
    setUpButton = pushButton(this, QT_TRANSLATE_NOOP("Window", "Set &Up"), QT_TRANSLATE_NOOP("Window", "Set up"), QT_TRANSLATE_NOOP("Window", "Puts the program in the step's starting state, as one step Undo takes back"));
    previousButton = pushButton(this, QT_TRANSLATE_NOOP("Window", "&Previous Step"), QT_TRANSLATE_NOOP("Window", "Previous step"), QT_TRANSLATE_NOOP("Window", "The step before this one"));
    nextButton = pushButton(this, QT_TRANSLATE_NOOP("Window", "&Next Step"), QT_TRANSLATE_NOOP("Window", "Next step"), QT_TRANSLATE_NOOP("Window", "The step after this one"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(setUpButton);
    buttons->addStretch();
    buttons->addWidget(previousButton);
    buttons->addWidget(nextButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lessons);
    layout->addWidget(stepNumber);
    layout->addWidget(text);
    layout->addWidget(progress);
    layout->addStretch();
    layout->addLayout(buttons);
    setMinimumWidth(MinimumWidth);
    resize(420, 360);
    connect(lessons, &QComboBox::currentIndexChanged, this, [this](int k) {
        // An index of -1 means that no lesson is chosen, and it is not passed on.
        if (onChoose && k >= 0) onChoose(k);
    });
    connect(setUpButton, &QPushButton::clicked, this, [this] {
        if (onSetUp) onSetUp();
    });
    connect(previousButton, &QPushButton::clicked, this, [this] {
        // step_ is not changed or checked here. The range is kept by showStep, which disables this
        // button on the first step and the next one on the last.
        if (onStep) onStep(step_ - 1);
    });
    connect(nextButton, &QPushButton::clicked, this, [this] {
        if (onStep) onStep(step_ + 1);
    });
}

void LessonsWindow::showLessons(const std::vector<std::string>& titles, int chosen) {
    // Filling the list moves its index, and without the blocker onChoose would be called as if the
    // user had picked a lesson.
    const QSignalBlocker quiet(lessons);
    lessons->clear();
    int widest = 0;
    for (const std::string& title : titles) {
        lessons->addItem(QString::fromStdString(title));
        widest = std::max(widest, lessons->fontMetrics().boundingRect(QString::fromStdString(title)).width());
    }
    lessons->setCurrentIndex(chosen);
    // Wide enough for the longest title, in whatever language it is, and
    // the window wide enough for it.
    QStyleOptionComboBox option;
    option.initFrom(lessons);
    // The style adds the frame and the arrow to the bare text width, so the longest title is not
    // cut under any style.
    lessons->setMinimumWidth(lessons->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, lessons->fontMetrics().height()), lessons).width());
    // Asked after the list has its new minimum, which the layout's total includes along with the
    // margins. A total of 410 gives 410, while short titles fall back to 360, so the window's
    // minimum can also shrink again.
    setMinimumWidth(std::max(MinimumWidth, layout()->totalMinimumSize().width()));
}

void LessonsWindow::showStep(const LessonRun& run, bool done) {
    step_ = run.step();
    const int steps = int(run.lesson().steps.size());
    // Steps are counted from 0 inside and from 1 on screen: step_ 2 of 5 steps reads "Step 3 of
    // 5".
    stepNumber->setText(QCoreApplication::translate("Window", "Step %1 of %2").arg(step_ + 1).arg(steps));
    const LessonStep& step = run.shownStep();
    text->setText(QString::fromStdString(step.text));
    // A finished step shows its closing words in place of the task, so the two are never on screen
    // together.
    const QString said = done ? QCoreApplication::translate("Window", "Done: %1").arg(QString::fromStdString(step.done))
                              : QCoreApplication::translate("Window", "To do: %1").arg(QString::fromStdString(step.task));
    // Its name is what it says, as a screen reader reads a line that changes.
    if (progress->text() != said) {
        // Text and accessible name are set together, and only when the words differ, so repeated
        // calls with the same state do not give a screen reader a new name to read.
        progress->setText(said);
        progress->setAccessibleName(said);
    }
    previousButton->setEnabled(step_ > 0);
    // With 5 steps, step_ 4 is the last and turns this button off. A lesson of one step has both
    // buttons off.
    nextButton->setEnabled(step_ + 1 < steps);
}
