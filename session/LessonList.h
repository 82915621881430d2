#pragma once

// Help > Lessons: the lessons to choose from (those installed, then any
// opened), read in the user's languages, and the one being taken.

#include "LessonRun.h"

#include <optional>
#include <string>
#include <vector>

class LessonList {
public:
    struct Choice {
        std::string path, title;
    };
    // The lesson files in `folder`, read in `languages` (best first;
    // English without) for their titles, listed once however often asked;
    // one that cannot be read is left out.
    void find(const std::string& folder, const std::vector<std::string>& languages);
    // Lesson k of the list read again and taken from its first step; File >
    // Open Lesson adds the file to the list first. The error box's text for
    // a file that is not a lesson, which changes nothing.
    std::optional<std::string> choose(int k);
    std::optional<std::string> open(const std::string& path);

    const std::vector<Choice>& choices() const { return choices_; }
    int chosen() const { return chosen_; }
    // The lesson being taken, none before one is chosen.
    LessonRun* taken() { return taken_ ? &*taken_ : nullptr; }
    const LessonRun* taken() const { return taken_ ? &*taken_ : nullptr; }

private:
    std::vector<Choice> choices_;
    std::optional<LessonRun> taken_;
    int chosen_ = -1;
    std::vector<std::string> languages_;
    bool found_ = false;
};
