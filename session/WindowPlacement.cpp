/*
 * Pure arithmetic on rectangles, with the size cut to the screen before any position is tried.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace {

// Between the two windows' frames, so that neither hides the other's edge.
constexpr int Gap = 8;

}  // namespace

DesktopRect besideMainWindow(const DesktopRect& main, int width, int height, const DesktopRect& available) {
    DesktopRect placed{0, 0, std::min(width, available.width), std::min(height, available.height)};
    if (main.right() + Gap + placed.width <= available.right())
        placed.left = main.right() + Gap;
    else if (main.left - Gap - placed.width >= available.left)
        placed.left = main.left - Gap - placed.width;
    else
        placed.left = available.right() - placed.width;
    // The height was already cut to the screen's, so the upper bound cannot fall below the lower,
    // which std::clamp requires.
    placed.top = std::clamp(main.top, available.top, available.bottom() - placed.height);
    return placed;
}
