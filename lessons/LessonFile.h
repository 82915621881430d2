#pragma once

// Lesson files (.isolesson): a lesson of a few short steps, each with its
// text, the state it starts from (an element file), the student's task and
// the check that says when the task is done, and what that shows. A small
// JSON document, described in the README, so that a teacher can write one.

#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

// A file that is not a valid lesson file; the message names the first bad field.
class EInvalidLessonFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The checks a step may make, a small fixed set: the shown element's
// validity ("valid", "folds", "mirrored", "degenerate"); a quantity within
// a range (either end may be open); a setting's value.
struct StatusCheck {
    std::string status;
    bool operator==(const StatusCheck&) const = default;
};
struct QuantityCheck {
    std::string quantity;  // "detJRatio", "misfits", "ratio", "patchError"
    std::optional<double> from, to;
    bool operator==(const QuantityCheck&) const = default;
};
struct SettingCheck {
    std::string setting;                    // "gaussPoints", "rule", "fourNode", ...
    std::variant<bool, int, std::string> is;
    bool operator==(const SettingCheck&) const = default;
};
using LessonCheck = std::variant<StatusCheck, QuantityCheck, SettingCheck>;

// The names each kind of check accepts, as the README lists them.
const std::vector<std::string>& statusNames();
const std::vector<std::string>& quantityNames();
// A setting's name and the kind of value it takes.
struct SettingName {
    const char* name;
    // true or false; a whole number; one of the four-node formulations' names.
    enum class Value { Switch, Number, Word } value;
};
const std::vector<SettingName>& settingNames();

struct LessonStep {
    std::string text;
    std::string state;  // the element file to set up from, as an absolute path; empty to go on from the step before
    std::string task;
    LessonCheck check;
    std::string done;  // what the finished task shows
};

struct Lesson {
    std::string title;
    std::vector<LessonStep> steps;
};

constexpr const char* LessonFileExtension = "isolesson";
constexpr const char* LessonFileFormat = "isoparametric lesson";
constexpr int LessonFileVersion = 1;

// The folder of the lessons installed with the program that runs from
// `programPath`: beside it in ../share/isoparametric/lessons once
// installed, else the source tree's, for a program run where it was built.
std::string installedLessonsFolder(const std::string& programPath);
// The lesson files in a folder, in the order of their names.
std::vector<std::string> lessonFilesIn(const std::string& folder);

// The languages a lesson is read in, best first, from the desktop's
// ("de-DE", "pt-BR"): "de_DE" then "de", "pt_BR" then "pt".
std::vector<std::string> lessonLanguages(const std::vector<std::string>& uiLanguages);

// Reads and checks a lesson file; a step's state is found beside the file.
// The first step must have a state. A text is a string, or an object of a
// string a language with English ("en") among them; it is read in the first
// of `languages` it has, else in English. Throws EInvalidLessonFile naming
// the first bad field, or for a file that cannot be read.
Lesson readLessonFile(const std::string& path, const std::vector<std::string>& languages = {});
