#include "ElementFile.h"
#include "LessonFile.h"
#include "PictureError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

// A folder of the fuzzer's own with the installed lessons' states in it, so
// that a lesson read there starts from real element files; removed at exit.
struct LessonFolder {
    std::string path;
    LessonFolder() {
        namespace fs = std::filesystem;
        const fs::path made = fs::temp_directory_path() / ("fuzz-lesson-" + std::to_string(getpid()));
        fs::create_directories(made);
        fs::copy(INSTALLED_LESSON_STATES, made / "states", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        path = made.string();
    }
    ~LessonFolder() { std::filesystem::remove_all(path); }
};

const std::string& lessonFolder() {
    static const LessonFolder folder;
    return folder.path;
}

}  // namespace

// A lesson may be refused, or read and each of its states opened; never a
// crash, a hang, or a state outside its folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = lessonFolder() + "/lesson.isolesson";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Lesson lesson;
    try {
        lesson = readLessonFile(path, {"de_DE", "de"});
    } catch (const EInvalidLessonFile&) {
        return 0;
    }
    for (const LessonStep& step : lesson.steps) {
        if (step.state.empty()) continue;
        if (step.state.rfind(lessonFolder() + "/", 0) != 0) std::abort();
        try {
            openElementFile(step.state);
        } catch (const EInvalidElementFile&) {
        } catch (const EInvalidGraphic&) {
        }
    }
    return 0;
}
