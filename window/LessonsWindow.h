#pragma once

// Help > Lessons: a lesson's steps beside the views, one at a time, with
// its text and its task, said once, as the session's check finds it; Set Up
// puts the program in the step's state. It shows what the window gives it
// and passes each choice back.

#include "LessonRun.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

class LessonsWindow : public QWidget {
public:
    explicit LessonsWindow(QWidget* parent);

    // The lessons to choose from, by title, and which one is shown.
    void showLessons(const std::vector<std::string>& titles, int chosen);
    // The step shown, and whether its task is done: the line then says what it shows.
    void showStep(const LessonRun& run, bool done);

    std::function<void(int lesson)> onChoose;
    std::function<void()> onSetUp;
    std::function<void(int step)> onStep;  // to that step

    QComboBox* lessons;
    QLabel* stepNumber;
    QLabel* text;
    QLabel* progress;  // "To do: " and the task, or "Done: " and what it shows
    QPushButton* setUpButton;
    QPushButton* previousButton;
    QPushButton* nextButton;

private:
    int step_ = 0;
};
