// A view's revision: it moves on with every change of what the view shows,
// and only then, so that the window converts a view's pixels only when
// they changed.

#include "ViewModel.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(ViewRevision, MovesOnWithEveryChangeOfWhatTheViewShowsAndOnlyThen) {
    ViewModel view(400, 400);
    std::uint64_t seen = view.revision();
    auto moved = [&] {
        const bool changed = view.revision() != seen;
        seen = view.revision();
        return changed;
    };
    struct Step {
        const char* what;
        std::function<void()> step;
        bool moves;
    };
    const Step steps[] = {
        {"the first surface, a new white bitmap", [&] { view.surface(); }, true},
        {"asking for the surface again", [&] { view.surface(); }, false},
        {"setting pen and brush", [&] { view.surface().Pen.Color = clRed, view.surface().Brush.Color = clBlue; }, false},
        {"reading a pixel", [&] { (void)view.surface().Pixels(10, 10); }, false},
        {"drawing", [&] { view.surface().Rectangle(10, 10, 20, 20); }, true},
        {"drawing wholly outside the bitmap", [&] { view.surface().Rectangle(500, 500, 520, 520); }, false},
        {"clearing", [&] { ClearView(view); }, true},
        {"a new bitmap", [&] { view.setBitmap(std::make_unique<TBitmap>(30, 30)); }, true},
        {"another kind of picture", [&] { view.setNonBitmapPicture(DecodedImage{}); }, true},
        {"a new size", [&] { view.setSize(800, 800); }, true},
        {"the same size", [&] { view.setSize(800, 800); }, false},
        {"a bitmap again", [&] { view.setBitmap(std::make_unique<TBitmap>(30, 30)); }, true},
    };
    for (const Step& s : steps) {
        s.step();
        EXPECT_EQ(moved(), s.moves) << s.what;
    }
}

// A fresh bitmap counts its writes from nought: the revision still only
// grows, so that no change can look like an earlier state.
TEST(ViewRevision, NeverComesBackToAnEarlierValue) {
    ViewModel view(100, 100);
    for (int k = 0; k < 50; ++k) view.surface().Rectangle(0, 0, 10 + k, 10);
    const std::uint64_t drawnOn = view.revision();
    view.setBitmap(std::make_unique<TBitmap>(100, 100));
    EXPECT_GT(view.revision(), drawnOn);
}

}  // namespace
