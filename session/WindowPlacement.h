#pragma once

// Where a window of the program opens beside the main window: on the screen
// the main window is on, whole, and never larger than that screen.

// A rectangle on the desktop, in logical pixels.
struct DesktopRect {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }  // one past the last column
    int bottom() const { return top + height; }
    bool operator==(const DesktopRect&) const = default;
};

// A window of `width` x `height` (its frame included) beside `main`: to its
// right, or else to its left, or else against the screen's right edge, at
// the main window's top, shrunk to `available` where it is larger.
DesktopRect besideMainWindow(const DesktopRect& main, int width, int height, const DesktopRect& available);
