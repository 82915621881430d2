// Lesson files: every installed lesson reads, each step with its state,
// task and check; a file with a bad field is refused with the field named,
// as element files are.

#include "LessonFile.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The program path lies under a folder that is not expected to exist, so the lookup finds no
// lessons beside it and falls back to the source tree's. The other tests use this result as the
// folder to read, and as the expected answer when nothing is installed.
std::string installed() { return installedLessonsFolder("/nowhere/isoparametric"); }

TEST(LessonFile, EveryInstalledLessonReadsWithItsStates) {
    const std::vector<std::string> files = lessonFilesIn(installed());
    // An empty list would let the loop below pass without checking a single lesson, so the test
    // stops here.
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Lesson lesson = readLessonFile(file);
        EXPECT_FALSE(lesson.title.empty());
        ASSERT_FALSE(lesson.steps.empty());
        // Only the first step must bring a state. A later one may leave it empty, which is why the
        // loop below opens a state only where one is given.
        EXPECT_FALSE(lesson.steps.front().state.empty());
        for (const LessonStep& step : lesson.steps) {
            EXPECT_FALSE(step.task.empty());
            EXPECT_FALSE(step.done.empty());
            if (!step.state.empty()) {
                // The state is opened just as the reader returns it, so it has to be a path usable
                // from the working directory, not merely the name written beside the lesson.
                EXPECT_TRUE(std::ifstream(step.state).good()) << step.state;
            }
        }
    }
}

// Every installed lesson reads in each of the program's languages, each of
// its texts that language's own; a language it lacks reads in English.
TEST(LessonFile, EveryInstalledLessonReadsInEachLanguage) {
    // Each locale yields its underscore form and then its bare language, and the locales keep the
    // order given. So "de-DE", "en-US" becomes four entries, with both German ones ahead of the
    // English ones.
    EXPECT_EQ(lessonLanguages({"de-DE", "en-US"}), (std::vector<std::string>{"de_DE", "de", "en_US", "en"}));
    EXPECT_EQ(lessonLanguages({"pt-BR"}), (std::vector<std::string>{"pt_BR", "pt"}));
    for (const std::string& file : lessonFilesIn(installed())) {
        SCOPED_TRACE(file);
        const Lesson english = readLessonFile(file);
        const Lesson unknown = readLessonFile(file, {"ja_JP", "ja"});
        EXPECT_EQ(unknown.title, english.title);
        for (const char* locale : {"de-DE", "fr-FR", "es-ES", "pt-BR", "zh-CN"}) {
            SCOPED_TRACE(locale);
            const Lesson read = readLessonFile(file, lessonLanguages({locale}));
            // A text that lacks this language reads in English, so a difference from the English
            // one is what shows a translation exists. A translation spelled exactly like the
            // English would fail here too.
            EXPECT_NE(read.title, english.title);
            // The loop indexes the English steps by the translated lesson's count, so unequal
            // counts must end the test first.
            ASSERT_EQ(read.steps.size(), english.steps.size());
            for (std::size_t k = 0; k < read.steps.size(); ++k) {
                EXPECT_NE(read.steps[k].text, english.steps[k].text);
                EXPECT_NE(read.steps[k].task, english.steps[k].task);
                EXPECT_NE(read.steps[k].done, english.steps[k].done);
                // The check and the state decide what the step does, so they must not vary with
                // the language.
                EXPECT_EQ(read.steps[k].check, english.steps[k].check);
                EXPECT_EQ(read.steps[k].state, english.steps[k].state);
            }
        }
    }
}

// Installed, the program finds its lessons beside it; run where it was
// built, in the source tree.
TEST(LessonFile, TheProgramFindsTheLessonsInstalledBesideIt) {
    // The order matters: the same program path is looked up twice, first with only "bin" present,
    // then after the lessons folder has been made. Only that folder's existence changes the
    // answer; the program file itself is never created.
    const std::string prefix = scratchPath("prefix");
    std::filesystem::create_directories(prefix + "/bin");
    EXPECT_EQ(installedLessonsFolder(prefix + "/bin/isoparametric"), installed()) << "not installed yet";
    std::filesystem::create_directories(prefix + "/share/isoparametric/lessons");
    EXPECT_EQ(installedLessonsFolder(prefix + "/bin/isoparametric"), prefix + "/share/isoparametric/lessons");
}

// A lesson of one step, its fields as given, beside a state that exists.
std::string lessonWith(const std::string& root, const std::string& step) {
    // The root fields are pasted straight before "steps", so a non-empty `root` must end with a
    // comma. An empty one leaves the title out.
    return "{\"format\": \"isoparametric lesson\", \"version\": 1, " + root + "\"steps\": [" + step + "]}";
}
// Used where the fault is in the title, so that nothing in the step can be the reason for the
// refusal.
const std::string GoodStep = R"({"text": "t", "state": "state.isoel", "task": "do", "check": {"status": "folds"}, "done": "d"})";
const std::string Title = R"("title": "A", )";

TEST(LessonFile, ABadFieldIsRefusedWithItsName) {
    const std::string folder = scratchPath("lessons");
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is on disk before any
    // lesson refers to it.
    std::ofstream(folder + "/state.isoel") << "{}";
    // A file outside the lesson's folder, reached by "..", by its whole path and by a link.
    const std::string outside = scratchPath("outside.isoel");
    std::ofstream(outside) << "{}";
    // The link's own name looks like a plain file in the folder; only following it shows that its
    // target is outside. Creating it throws if the name is already taken, so the scratch folder
    // must not hold one from before.
    std::filesystem::create_symlink(outside, folder + "/link.isoel");
    auto stepFrom = [](const std::string& state) {
        return R"({"text": "t", "state": ")" + state + R"(", "task": "do", "check": {"status": "folds"}, "done": "d"})";
    };
    // Each is one character over its limit: 201 against 200 for a title, 2001 against 2000 for a
    // step's text.
    const std::string longTitle(201, 'A'), longText(2001, 'a');
    // Messages are compared whole, so a change of wording in the reader must be made here too.
    // Steps are counted from 1 in them: steps[1] is the first step. The case with the wrong format
    // also lacks a title and steps, which fixes that the format is reported first.
    struct Case {
        std::string text, message;
    } cases[] = {
        {"not json", "Lesson file: not a JSON object"},
        {R"({"format": "isoparametric element", "version": 1})", "Lesson file: format is not \"isoparametric lesson\""},
        {lessonWith("", GoodStep), "Lesson file: title is missing"},
        {lessonWith(R"("title": 3, )", GoodStep), "Lesson file: title is not a text"},
        {"{\"format\": \"isoparametric lesson\", \"version\": 1, \"title\": \"A\", \"steps\": []}", "Lesson file: steps is not a list of 1 to 64 steps"},
        {lessonWith(Title, R"({"text": "t", "state": "missing.isoel", "task": "do", "check": {"status": "folds"}, "done": "d"})"),
         "Lesson file: steps[1].state names no file beside the lesson: missing.isoel"},
        {lessonWith(Title, R"({"text": "t", "task": "do", "check": {"status": "folds"}, "done": "d"})"),
         "Lesson file: steps[1].state is missing: a lesson starts from a state"},
        {lessonWith(Title, R"({"text": "t", "state": "state.isoel", "task": "do", "check": {"status": "bent"}, "done": "d"})"),
         "Lesson file: steps[1].check.status is not one of \"valid\", \"folds\", \"mirrored\", \"degenerate\""},
        {lessonWith(Title, R"({"text": "t", "state": "state.isoel", "task": "do", "check": {"quantity": "ratio"}, "done": "d"})"),
         "Lesson file: steps[1].check.from and to are both missing"},
        {lessonWith(Title, R"({"text": "t", "state": "state.isoel", "task": "do", "check": {"quantity": "ratio", "from": 2, "to": 1}, "done": "d"})"),
         "Lesson file: steps[1].check.from is above to"},
        {lessonWith(Title, R"({"text": "t", "state": "state.isoel", "task": "do", "check": {"setting": "rule", "is": true}, "done": "d"})"),
         "Lesson file: steps[1].check.is is not a whole number"},
        {lessonWith(Title, R"({"text": "t", "state": "state.isoel", "task": "do", "check": {"setting": "colour", "is": 1}, "done": "d"})"),
         "Lesson file: steps[1].check.setting is not one of \"jacobian\", \"naturalLines\", \"nodeNumbers\", \"liveTransform\", "
         "\"gaussPoints\", \"jacobianAtPointer\", \"continuousPicture\", \"elementNumbers\", \"meshQuality\", \"stressField\", "
         "\"plottedNode\", \"rule\", \"fourNode\""},
        {lessonWith(Title, R"({"text": "t", "state": "state.isoel", "task": "do", "check": {"status": "folds", "setting": "rule"}, "done": "d"})"),
         "Lesson file: steps[1].check does not name one of status, quantity or setting"},
        {lessonWith(Title, R"({"text": "t", "state": "state.isoel", "task": "do", "check": {"status": "folds"}})"),
         "Lesson file: steps[1].done is missing"},
        {lessonWith(R"("title": {"de": "A"}, )", GoodStep), "Lesson file: title has no English text (\"en\")"},
        {lessonWith(Title, R"({"text": "t", "state": "state.isoel", "task": "do", "check": {"setting": "fourNode", "is": "QM7"}, "done": "d"})"),
         "Lesson file: steps[1].check.is is not one of \"full\", \"reduced\", \"QM6\", \"Q6\""},
        {lessonWith(Title, R"({"text": "t", "state": {"en": "state.isoel"}, "task": "do", "check": {"status": "folds"}, "done": "d"})"),
         "Lesson file: steps[1].state is not a file name"},
        {lessonWith(R"("title": {"en": "A", "de": 3}, )", GoodStep), "Lesson file: title.de is not a text"},
        {lessonWith(Title, stepFrom("state\\u0000.isoel")), "Lesson file: steps[1].state is not a file name"},
        {lessonWith(Title, stepFrom("../outside.isoel")), "Lesson file: steps[1].state is not a file in the lesson's folder: ../outside.isoel"},
        {lessonWith(Title, stepFrom(outside)), "Lesson file: steps[1].state is not a file in the lesson's folder: " + outside},
        {lessonWith(Title, stepFrom("link.isoel")), "Lesson file: steps[1].state is not a file in the lesson's folder: link.isoel"},
        {lessonWith("\"title\": \"" + longTitle + "\", ", GoodStep), "Lesson file: title is longer than 200 characters"},
        {lessonWith(Title, R"({"text": {"en": "t", "de": ")" + longText + R"("}, "state": "state.isoel", "task": "do", "check": {"status": "folds"}, "done": "d"})"),
         "Lesson file: steps[1].text.de is longer than 2000 characters"},
    };
    for (const Case& c : cases) {
        // The file sits in the same folder as state.isoel, so that name resolves for the cases
        // whose fault lies elsewhere. Every case overwrites it.
        const std::string path = folder + "/bad.isolesson";
        std::ofstream(path, std::ios::trunc) << c.text;
        try {
            readLessonFile(path);
            // Reached only when the reader did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const EInvalidLessonFile& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
    // A folder is a path that exists but holds no text to read; it must be refused with the same
    // exception type as a bad file.
    EXPECT_THROW(readLessonFile(folder), EInvalidLessonFile) << "a folder";
}

}  // namespace
