#pragma once

// The reference scenes in tests/data/scenes: command sequences and the
// bitmaps both views hold afterwards.

#include <optional>
#include <string>
#include <vector>

struct SceneStep {
    std::string command;  // grid, draw4, draw8, press, t4, t8
    int x = 0, y = 0;     // for press
};

struct Scene {
    std::string name;
    std::vector<SceneStep> steps;
    // The expected pictures' paths, or nothing when the view holds no picture.
    std::optional<std::string> referencePicture, elementPicture;
};

std::vector<Scene> loadScenes();
