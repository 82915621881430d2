// The windows beside the main one that the session's lessons and study
// fill: made once, placed beside it, shown and kept up to date.

#include "LessonsWindow.h"
#include "StudyWindow.h"
#include "main_window.h"

#include <QCoreApplication>
#include <QLocale>

// Runs at every showLessons(), before the choices are read, so that the list shown comes from this
// search and not from an earlier one.
void TForm1::findInstalledLessons() {
    // The lessons in the language the window speaks, where they have it.
    std::vector<std::string> languages;
    for (const QString& language : QLocale::system().uiLanguages()) languages.push_back(language.toStdString());
    session.lessons.find(installedLessonsFolder(QCoreApplication::applicationFilePath().toStdString()), lessonLanguages(languages));
}

void TForm1::showLessons() {
    findInstalledLessons();
    // Made at the first call and kept. The callbacks are therefore set once, and ask the session
    // for its lesson each time they run instead of holding on to one.
    if (!lessonsWindow) {
        lessonsWindow = new LessonsWindow(this);
        lessonsWindow->onChoose = [this](int k) {
            // A failure is told first. The step is refreshed either way, from whichever lesson the
            // session then holds.
            if (const std::optional<std::string> failure = session.lessons.choose(k))
                showError(QCoreApplication::applicationName(), QString::fromStdString(*failure));
            updateLesson();
        };
        lessonsWindow->onSetUp = [this] {
            if (!session.lessons.taken()) return;
            showSetUp(session.lessons.taken()->setUp(session));
        };
        lessonsWindow->onStep = [this](int step) {
            if (!session.lessons.taken()) return;
            // A move may also set the session up. Its outcome then goes through showSetUp(), even
            // when it failed; a plain move only needs the step shown again.
            const LessonRun::StepMove moved = session.lessons.taken()->moveTo(step, session);
            if (moved.setUp)
                showSetUp(moved.failure);
            else
                updateLesson();
        };
        placeBeside(lessonsWindow);
    }
    // A lesson already taken is kept when the window is opened again. With no lessons found, none
    // is taken and the list stays empty.
    if (!session.lessons.taken() && !session.lessons.choices().empty()) session.lessons.choose(0);
    std::vector<std::string> titles;
    for (const LessonList::Choice& choice : session.lessons.choices()) titles.push_back(choice.title);
    lessonsWindow->showLessons(titles, session.lessons.chosen());
    lessonsWindow->show();
    lessonsWindow->raise();
    // Comes after show(), since updateLesson() does nothing while the window is hidden.
    updateLesson();
}

void TForm1::showSetUp(const std::optional<std::string>& failure) {
    takeFileAids();
    answer(failure);
    // The keyboard back to the views, where the shortcuts the lesson names
    // work; the lessons' window stays above its main window.
    activateWindow();
}

// May be called at any time: without a window, with a hidden one or with no lesson taken it does
// nothing.
void TForm1::updateLesson() {
    if (lessonsWindow && lessonsWindow->isVisible() && session.lessons.taken())
        lessonsWindow->showStep(*session.lessons.taken(), session.lessons.taken()->done(session));
}

void TForm1::showStudyWindow() {
    if (!studyWindow) {
        studyWindow = new StudyWindow(this);
        studyWindow->onStudyChanged = [this](const Study& study) { answer(session.setStudy(study)); };
        studyWindow->onDrawingChanged = [this](const SolutionDrawing& drawing) { answer(session.setSolutionDrawing(drawing)); };
        studyWindow->onSolve = [this] { answer(session.command(Session::Command::SolveStudy)); };
        studyWindow->onCompare = [this] {
            session.command(Session::Command::CompareFormulations);
            showChanges();
        };
        placeBeside(studyWindow);
    }
    // Done at every opening, not just the first, so that a window kept from before shows the
    // session's present study, drawing and table.
    studyWindow->showStudy(session.study, session.solutionDrawing);
    studyWindow->showTable(session.shownStudy.formulationTable());
    studyWindow->show();
    studyWindow->raise();
}
