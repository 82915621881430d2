// The windows beside the main one that the session's lessons and study
// fill: made once, placed beside it, shown and kept up to date.

#include "LessonsWindow.h"
#include "StudyWindow.h"
#include "main_window.h"

#include <QCoreApplication>
#include <QLocale>

// Run at each showLessons, before the list of titles is built from session.lessons.
void TForm1::findInstalledLessons() {
    // The lessons in the language the window speaks, where they have it.
    std::vector<std::string> languages;
    // The order is kept: the system lists its languages with the preferred one first.
    for (const QString& language : QLocale::system().uiLanguages()) languages.push_back(language.toStdString());
    session.findLessons(installedLessonsFolder(QCoreApplication::applicationFilePath().toStdString()), lessonLanguages(languages));
}

void TForm1::showLessons() {
    findInstalledLessons();
    if (!lessonsWindow) {
        lessonsWindow = new LessonsWindow(this);
        // The callbacks are set once, when the window is made, so they look the lesson up in the
        // session at each call and hold none of their own.
        lessonsWindow->onChoose = [this](int k) {
            if (const std::optional<std::string> failure = session.chooseLesson(k))
                showError(QCoreApplication::applicationName(), QString::fromStdString(*failure));
            updateLesson();
        };
        lessonsWindow->onSetUp = [this] {
            if (!session.lesson) return;
            const std::optional<std::string> failure = session.lesson->setUp(session);
            takeFileAids();
            answer(failure);
        };
        lessonsWindow->onStep = [this](int step) {
            if (session.lesson) session.lesson->goTo(step);
            updateLesson();
        };
        placeBeside(lessonsWindow);
    }
    // Only when no lesson is under way, so that opening the window again keeps the one chosen. It
    // comes before showLessons, which is given lessonChosen.
    if (!session.lesson && !session.lessons.empty()) session.chooseLesson(0);
    std::vector<std::string> titles;
    for (const Session::LessonChoice& choice : session.lessons) titles.push_back(choice.title);
    lessonsWindow->showLessons(titles, session.lessonChosen);
    lessonsWindow->show();
    lessonsWindow->raise();
    // Last, since updateLesson does nothing while the window is hidden.
    updateLesson();
}

// Does nothing until the window has been made, is visible and has a lesson, so the steps done are
// worked out only when they can be seen.
void TForm1::updateLesson() {
    if (lessonsWindow && lessonsWindow->isVisible() && session.lesson)
        lessonsWindow->showStep(*session.lesson, session.lesson->done(session));
}

void TForm1::showStudyWindow() {
    if (!studyWindow) {
        studyWindow = new StudyWindow(this);
        // The window hands over whole values, not single fields, and the session's reply goes
        // through answer.
        studyWindow->onStudyChanged = [this](const Study& study) { answer(session.setStudy(study)); };
        studyWindow->onDrawingChanged = [this](const SolutionDrawing& drawing) { answer(session.setSolutionDrawing(drawing)); };
        studyWindow->onSolve = [this] { answer(session.solveStudy()); };
        studyWindow->onCompare = [this] {
            session.compareFormulations();
            showChanges();
        };
        placeBeside(studyWindow);
    }
    // Filled at every opening, not only the first, from what the session holds now. showStudy
    // returns early when nothing differs.
    studyWindow->showStudy(session.study, session.solutionDrawing);
    studyWindow->showTable(session.formulationTable());
    studyWindow->show();
    studyWindow->raise();
}
