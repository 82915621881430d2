// The session's lessons: the list to choose from, and the lesson taken.

#include "Session.h"

#include <algorithm>

void Session::findLessons(const std::string& folder, const std::vector<std::string>& languages) {
    if (lessonsFound_) return;
    lessonsFound_ = true;
    lessonLanguages = languages;
    for (const std::string& file : lessonFilesIn(folder)) {
        try {
            lessons.push_back({file, readLessonFile(file, lessonLanguages).title});
        } catch (const EInvalidLessonFile&) {
            // An installed lesson that does not read is not offered; the
            // tests hold every installed one to the format.
        }
    }
}

std::optional<std::string> Session::chooseLesson(int k) {
    if (k < 0 || k >= int(lessons.size())) return std::nullopt;
    try {
        lesson.emplace(readLessonFile(lessons[std::size_t(k)].path, lessonLanguages));
    } catch (const EInvalidLessonFile& e) {
        return std::string(e.what());
    }
    lessonChosen = k;
    return std::nullopt;
}

std::optional<std::string> Session::openLessonFile(const std::string& path) {
    Lesson read;
    try {
        read = readLessonFile(path, lessonLanguages);
    } catch (const EInvalidLessonFile& e) {
        return std::string(e.what());
    }
    // An index, not an iterator: adding the file may move the list.
    const auto known = std::find_if(lessons.begin(), lessons.end(), [&](const LessonChoice& c) { return c.path == path; });
    const std::size_t at = std::size_t(known - lessons.begin());
    if (at == lessons.size()) lessons.push_back({path, read.title});
    lessonChosen = int(at);
    lessons[at].title = read.title;
    lesson.emplace(std::move(read));
    return std::nullopt;
}
