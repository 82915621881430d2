#pragma once

// A lesson being taken in the session: the step shown, its Set Up (the
// step's state opened as one step undo takes back), and its check, made on
// the session as it stands after every change.

#include "LessonFile.h"

#include <optional>
#include <string>

class Session;

// Whether the check holds on the session now: the shown element's (or on
// a mesh the worst element's) validity, a quantity in its range (none
// while it has no value: no complete element, no mesh, nothing solved),
// or a setting's value.
bool checkHolds(const LessonCheck& check, const Session& session);

class LessonRun {
public:
    explicit LessonRun(Lesson lesson) : lesson_(std::move(lesson)) {}
    const Lesson& lesson() const { return lesson_; }
    int step() const { return step_; }
    const LessonStep& shownStep() const { return lesson_.steps[std::size_t(step_)]; }
    // The step shown, kept within the lesson's.
    void goTo(int step);
    // Next Step and Previous Step: the step shown moves to `step`, and a
    // later step with a state of its own is set up as Set Up sets it up.
    // Going back only shows the step: what the student did is left as it is.
    struct StepMove {
        bool setUp = false;
        std::optional<std::string> failure;  // the error box's text, when the set-up failed
    };
    StepMove moveTo(int step, Session& session);
    // Set Up: the state of the shown step, or of the last step before it
    // that has one, opened as the session opens a set-up.
    std::optional<std::string> setUp(Session& session) const;
    // Whether the shown step's task is done on the session as it stands.
    bool done(const Session& session) const { return checkHolds(shownStep().check, session); }

private:
    Lesson lesson_;
    int step_ = 0;
};
