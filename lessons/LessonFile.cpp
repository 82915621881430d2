/*
 * Finds lesson files and reads them from JSON into a Lesson, throwing EInvalidLessonFile at the
 * first fault instead of returning a partly read lesson. readLessonFile checks the file and its
 * header fields, then hands each step to stepField, which uses textField for texts and checkField
 * for the check. A path prefix such as "steps[2].check." is passed down through these helpers so
 * that a message can name the exact field. The name lists further down are what the checks are
 * validated against, so a name must be in them before a lesson can use it.
 */
#include "LessonFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

namespace {

// A lesson is some kilobytes of text; a megabyte is far past any.
constexpr qint64 LargestFile = 1024 * 1024;
// The message in readLessonFile spells out this limit as 64, so the two have to change together.
constexpr int MostSteps = 64;
// A title fits a menu; a step's text fits the lesson's pane. A longer text
// would only keep the window busy laying it out.
constexpr qsizetype LongestTitle = 200;
constexpr qsizetype LongestText = 2000;

// Being noreturn, it lets callers use a value straight after their check: field dereferences its
// iterator with no else branch.
[[noreturn]] void bad(const QString& what) { throw EInvalidLessonFile(("Lesson file: " + what).toStdString()); }

// `path` is the prefix of the enclosing object with its closing dot, or empty at the root:
// "steps[2]." and "task" give "steps[2].task is missing".
QJsonValue field(const QJsonObject& object, const QString& name, const QString& path) {
    const auto found = object.find(name);
    if (found == object.end()) bad(path + name + " is missing");
    return *found;
}

// The languages texts are read in, best first.
using Languages = std::vector<std::string>;

// A text: a string (English), or an object of a string a language ("en",
// "de", "pt_BR", ...), English among them, read in the first of
// `languages` it has.
std::string textField(const QJsonObject& object, const QString& name, const QString& path, const Languages& languages,
                      qsizetype longest = LongestText) {
    const QJsonValue value = field(object, name, path);
    // A string of nothing but white space counts as no text. The trimming is for this test only;
    // the text is measured and returned as written.
    auto isText = [](const QJsonValue& v) { return v.isString() && !v.toString().trimmed().isEmpty(); };
    auto checkLength = [&](const QJsonValue& v, const QString& where) {
        if (v.toString().size() > longest) bad(where + " is longer than " + QString::number(longest) + " characters");
    };
    if (isText(value)) {
        checkLength(value, path + name);
        return value.toString().toStdString();
    }
    if (!value.isObject()) bad(path + name + " is not a text");
    const QJsonObject texts = value.toObject();
    // Each translation is checked, also those this reader will not see, so whether a file is valid
    // does not depend on the languages asked for.
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        if (!isText(*it)) bad(path + name + "." + it.key() + " is not a text");
        checkLength(*it, path + name + "." + it.key());
    }
    if (!texts.contains("en")) bad(path + name + " has no English text (\"en\")");
    // The order of `languages` decides, not the order in the file: with de_DE, de asked for and
    // en, de present, de_DE is passed over and de is taken. The check above guarantees the English
    // fallback.
    for (const std::string& language : languages)
        if (texts.contains(QString::fromStdString(language))) return texts.value(QString::fromStdString(language)).toString().toStdString();
    return texts.value("en").toString().toStdString();
}

std::string oneOf(const QJsonValue& value, const std::vector<std::string>& names, const QString& where) {
    const std::string name = value.toString().toStdString();
    // toString gives an empty string for a value of another type, so the type is tested as well as
    // the name.
    if (!value.isString() || std::find(names.begin(), names.end(), name) == names.end()) {
        QString listed;
        for (const std::string& n : names) listed += (listed.isEmpty() ? "\"" : ", \"") + QString::fromStdString(n) + "\"";
        bad(where + " is not one of " + listed);
    }
    return name;
}

// Only an absent field means an open end. One that is present but null or a string is an error,
// not "none".
std::optional<double> numberOrNone(const QJsonObject& object, const QString& name, const QString& path) {
    const auto found = object.find(name);
    if (found == object.end()) return std::nullopt;
    if (!found->isDouble() || !std::isfinite(found->toDouble())) bad(path + name + " is not a number");
    return found->toDouble();
}

SettingCheck settingCheck(const QJsonObject& check, const QString& path) {
    SettingCheck s;
    std::vector<std::string> names;
    for (const SettingName& n : settingNames()) names.push_back(n.name);
    s.setting = oneOf(field(check, "setting", path), names, path + "setting");
    // The search cannot come back empty, because oneOf has just accepted the name from this same
    // list. The entry found decides which JSON type "is" must have.
    const SettingName& kind = *std::find_if(settingNames().begin(), settingNames().end(), [&](const SettingName& n) { return s.setting == n.name; });
    const QJsonValue is = field(check, "is", path);
    switch (kind.value) {
        case SettingName::Value::Switch:
            if (!is.isBool()) bad(path + "is is not true or false");
            s.is = is.toBool();
            break;
        case SettingName::Value::Number:
            // 3.0 passes as 3 and 2.5 is refused. The bound of a million keeps the conversion to
            // int below within range.
            if (!is.isDouble() || std::floor(is.toDouble()) != is.toDouble() || std::fabs(is.toDouble()) > 1e6) bad(path + "is is not a whole number");
            s.is = int(is.toDouble());
            break;
        case SettingName::Value::Word:
            // The words are fixed here for the whole Word kind, so a second setting of that kind
            // with other words would need its own list.
            s.is = oneOf(is, {"full", "reduced", "QM6", "Q6"}, path + "is");
            break;
    }
    return s;
}

LessonCheck checkField(const QJsonObject& step, const QString& path) {
    const QJsonValue value = field(step, "check", path);
    if (!value.isObject()) bad(path + "check is not an object");
    const QJsonObject check = value.toObject();
    const QString inside = path + "check.";
    // Counting the keys refuses both a check that names none and one that names two, where the
    // branches below would silently take the first.
    const int kinds = int(check.contains("status")) + int(check.contains("quantity")) + int(check.contains("setting"));
    if (kinds != 1) bad(inside.chopped(1) + " does not name one of status, quantity or setting");
    if (check.contains("status")) return StatusCheck{oneOf(check.value("status"), statusNames(), inside + "status")};
    if (check.contains("setting")) return settingCheck(check, inside);
    QuantityCheck q{oneOf(check.value("quantity"), quantityNames(), inside + "quantity"), numberOrNone(check, "from", inside),
                    numberOrNone(check, "to", inside)};
    if (!q.from && !q.to) bad(inside + "from and to are both missing");
    // Equal ends are allowed and ask for one exact value; a single missing end leaves that side
    // open.
    if (q.from && q.to && *q.from > *q.to) bad(inside + "from is above to");
    return q;
}

// Fields are read in the order text, state, task, check, done, so with several faults the one
// reported is the first in this order, whatever the order in the file.
LessonStep stepField(const QJsonValue& value, const QString& path, const QDir& folder, const Languages& languages) {
    if (!value.isObject()) bad(path.chopped(1) + " is not an object");
    const QJsonObject step = value.toObject();
    LessonStep s;
    s.text = textField(step, "text", path, languages);
    // A step without a state keeps the empty string, which tells the user of the lesson to go on
    // from the step before.
    if (step.contains("state")) {
        const QJsonValue named = step.value("state");
        // No file's name holds a NUL; the file system would not be asked.
        if (!named.isString() || named.toString().trimmed().isEmpty() || named.toString().contains(QChar(0)))
            bad(path + "state is not a file name");
        const QString state = named.toString();
        const QString file = folder.absoluteFilePath(state);
        if (!QFileInfo(file).isFile()) bad(path + "state names no file beside the lesson: " + state);
        // Only the lesson's own files: a lesson passed on must not open
        // whatever else the reader's disk holds.
        const QString real = QFileInfo(file).canonicalFilePath();
        // The closing slash matters: without it a folder /a/les would also match /a/lessons/x. The
        // comparison uses canonical paths, so a link in the folder that points outside it is
        // refused too.
        const QString own = folder.canonicalPath() + "/";
        if (QDir::isAbsolutePath(state) || state.split('/').contains("..") || !real.startsWith(own))
            bad(path + "state is not a file in the lesson's folder: " + state);
        s.state = QDir::cleanPath(file).toStdString();
    }
    s.task = textField(step, "task", path, languages);
    s.check = checkField(step, path);
    s.done = textField(step, "done", path, languages);
    return s;
}

}  // namespace

const std::vector<std::string>& statusNames() {
    static const std::vector<std::string> names{"valid", "folds", "mirrored", "degenerate"};
    return names;
}

const std::vector<std::string>& quantityNames() {
    static const std::vector<std::string> names{"detJRatio", "misfits", "ratio", "patchError"};
    return names;
}

// The Value beside each name selects the branch in settingCheck, and with it the type held in
// SettingCheck::is.
const std::vector<SettingName>& settingNames() {
    using V = SettingName::Value;
    static const std::vector<SettingName> names{
        {"jacobian", V::Switch},     {"naturalLines", V::Switch},    {"nodeNumbers", V::Switch},     {"liveTransform", V::Switch},
        {"gaussPoints", V::Switch},  {"jacobianAtPointer", V::Switch}, {"continuousPicture", V::Switch}, {"elementNumbers", V::Switch},
        {"meshQuality", V::Switch},  {"stressField", V::Switch},     {"plottedNode", V::Number},     {"rule", V::Number},
        {"fourNode", V::Word},
    };
    return names;
}

std::string installedLessonsFolder(const std::string& programPath) {
    // For a program at /opt/x/bin/prog the folder tried first is
    // /opt/x/share/isoparametric/lessons. The fallback is a path fixed when the program was built.
    const QDir beside = QFileInfo(QFile::decodeName(programPath.c_str())).absoluteDir();
    const QString installed = beside.absoluteFilePath("../share/isoparametric/lessons");
    if (QFileInfo(installed).isDir()) return QDir::cleanPath(installed).toStdString();
    return LESSONS_SOURCE_DIR;
}

std::vector<std::string> lessonFilesIn(const std::string& folder) {
    std::vector<std::string> files;
    // A folder that does not exist gives an empty list, not an error.
    const QDir dir(QFile::decodeName(folder.c_str()));
    for (const QString& name : dir.entryList({QString("*.") + LessonFileExtension}, QDir::Files, QDir::Name))
        files.push_back(dir.absoluteFilePath(name).toStdString());
    return files;
}

std::vector<std::string> lessonLanguages(const std::vector<std::string>& uiLanguages) {
    std::vector<std::string> languages;
    // Works on a copy, since the dash is replaced to match the keys in lesson files. "de-DE",
    // "en-US", "de-AT" become de_DE, de, en_US, en, de_AT: the second "de" is dropped, and the
    // first keeps its better place. A name without an underscore yields itself twice and is added
    // once.
    for (std::string language : uiLanguages) {
        std::replace(language.begin(), language.end(), '-', '_');
        // "pt_BR" as it is, and "de_DE" as "de_DE" and then "de".
        for (const std::string& name : {language, language.substr(0, language.find('_'))})
            if (std::find(languages.begin(), languages.end(), name) == languages.end()) languages.push_back(name);
    }
    return languages;
}

Lesson readLessonFile(const std::string& path, const std::vector<std::string>& languages) {
    QFile file(QFile::decodeName(path.c_str()));
    if (!QFileInfo(file).isFile()) throw EInvalidLessonFile("Lesson file: " + path + " is not a file");
    // Checked before anything is read, so an oversized file costs no memory. The read below is
    // bounded as well, in case the file grows in between.
    if (file.size() > LargestFile) bad("the file is larger than a lesson can be");
    if (!file.open(QIODevice::ReadOnly)) throw EInvalidLessonFile("Lesson file: " + path + " cannot be read");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.read(LargestFile + 1), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) bad("not a JSON object");
    const QJsonObject root = document.object();
    // Format and version come before the other fields, so a JSON file of another kind is refused
    // for what it is and not for a missing title. A value of the wrong type converts to an empty
    // string or 0 and fails the comparison; a version written as "1" in quotes is refused.
    if (field(root, "format", "").toString() != LessonFileFormat) bad("format is not \"" + QString(LessonFileFormat) + "\"");
    if (field(root, "version", "").toDouble() != LessonFileVersion) bad("version is not 1");
    Lesson lesson;
    lesson.title = textField(root, "title", "", languages, LongestTitle);
    const QJsonValue steps = field(root, "steps", "");
    if (!steps.isArray() || steps.toArray().isEmpty() || steps.toArray().size() > MostSteps) bad("steps is not a list of 1 to 64 steps");
    const QDir folder = QFileInfo(file).absoluteDir();
    for (qsizetype k = 0; k < steps.toArray().size(); ++k)
        lesson.steps.push_back(stepField(steps.toArray().at(k), "steps[" + QString::number(k + 1) + "].", folder, languages));
    // front() is valid because an empty list was refused above. This runs after all steps are
    // read, so a fault in a later step is reported before a missing first state.
    if (lesson.steps.front().state.empty()) bad("steps[1].state is missing: a lesson starts from a state");
    return lesson;
}
