#include "LessonList.h"

#include <algorithm>

void LessonList::find(const std::string& folder, const std::vector<std::string>& languages) {
    if (found_) return;
    found_ = true;
    languages_ = languages;
    for (const std::string& file : lessonFilesIn(folder)) {
        try {
            choices_.push_back({file, readLessonFile(file, languages_).title});
        } catch (const EInvalidLessonFile&) {
            // An installed lesson that does not read is not offered; the
            // tests hold every installed one to the format.
        }
    }
}

std::optional<std::string> LessonList::choose(int k) {
    if (k < 0 || k >= int(choices_.size())) return std::nullopt;
    try {
        taken_.emplace(readLessonFile(choices_[std::size_t(k)].path, languages_));
    } catch (const EInvalidLessonFile& e) {
        return std::string(e.what());
    }
    chosen_ = k;
    return std::nullopt;
}

std::optional<std::string> LessonList::open(const std::string& path) {
    Lesson read;
    try {
        read = readLessonFile(path, languages_);
    } catch (const EInvalidLessonFile& e) {
        return std::string(e.what());
    }
    // An index, not an iterator: adding the file may move the list.
    const auto known = std::find_if(choices_.begin(), choices_.end(), [&](const Choice& c) { return c.path == path; });
    const std::size_t at = std::size_t(known - choices_.begin());
    if (at == choices_.size()) choices_.push_back({path, read.title});
    chosen_ = int(at);
    choices_[at].title = read.title;
    taken_.emplace(std::move(read));
    return std::nullopt;
}
