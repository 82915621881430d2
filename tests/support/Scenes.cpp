/*
 * Turns every .steps file in the scenes folder into a Scene, one command to a line, together with
 * the paths of the expected pictures lying beside it. The pictures are only looked up here, not
 * opened.
 */
#include "Scenes.h"

#include "TestImages.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

std::vector<Scene> loadScenes() {
    namespace fs = std::filesystem;
    std::vector<Scene> scenes;
    const fs::path folder = testDataPath("scenes");
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".steps") continue;
        Scene scene;
        scene.name = entry.path().stem().string();
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            SceneStep step;
            // A blank line gives no word, so it adds no step.
            if (!(words >> step.command)) continue;
            if (step.command == "press") words >> step.x >> step.y;
            scene.steps.push_back(step);
        }
        // For a.steps, the view "ref" means a.ref.png; a file that does not exist becomes nullopt.
        auto picture = [&](const char* view) -> std::optional<std::string> {
            fs::path p = folder / (scene.name + "." + view + ".png");
            return fs::exists(p) ? std::optional(p.string()) : std::nullopt;
        };
        scene.referencePicture = picture("ref");
        scene.elementPicture = picture("elem");
        scenes.push_back(scene);
    }
    // The directory is listed in no fixed order; sorting by name gives the same order on every
    // run.
    std::sort(scenes.begin(), scenes.end(), [](const Scene& a, const Scene& b) { return a.name < b.name; });
    return scenes;
}
