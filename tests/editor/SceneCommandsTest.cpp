// Every reference scene played through the commands alone, without a window.

#include "ElementEditor.h"
#include "NodePlacement.h"
#include "support/SceneSteps.h"
#include "support/Scenes.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

namespace {

void play(ElementEditor& editor, const SceneStep& step) {
    // FAIL returns from play only: the test is marked as failed, but the caller's loop still plays
    // the steps that follow.
    if (!playSceneStep(editor, step.command, step.x, step.y)) FAIL() << "unknown step " << step.command;
}

// A scene without a picture for this view demands an empty view. The ASSERTs leave only this
// function, so a failure in the first view does not keep the second from being compared.
void expectView(const ViewModel& view, const std::optional<std::string>& picture, const std::string& name) {
    if (!picture) {
        EXPECT_TRUE(view.isEmpty()) << name << " should hold no picture";
        return;
    }
    ASSERT_TRUE(view.bitmap()) << name << " holds no bitmap";
    auto expected = readTestImage(*picture);
    ASSERT_TRUE(expected) << "cannot read " << *picture;
    auto difference = compareImages(*expected, view.bitmap()->pixels(), name);
    EXPECT_FALSE(difference) << name << ": " << difference.value_or("");
}

class SceneCommands : public testing::TestWithParam<Scene> {};

TEST_P(SceneCommands, BothViewsMatchTheReference) {
    const Scene& scene = GetParam();
    ElementEditor editor(400, 400);
    for (const SceneStep& step : scene.steps) play(editor, step);
    expectView(editor.Image1, scene.referencePicture, scene.name + ".ref");
    expectView(editor.Image2, scene.elementPicture, scene.name + ".elem");
}

// Scene names become test names, so each must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneCommands, testing::ValuesIn(loadScenes()),
                         [](const testing::TestParamInfo<Scene>& info) { return info.param.name; });

// A scene that failed to load would only make the suite above shorter; the count turns that into a
// failure.
TEST(SceneData, AllScenesArePresent) { EXPECT_EQ(loadScenes().size(), 14u); }

}  // namespace
