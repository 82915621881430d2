#pragma once

// The editor on a 400-pixel view, as the editor's tests start from.

#include "ElementEditor.h"

#include <gtest/gtest.h>

class ElementEditorTest : public testing::Test {
protected:
    ElementEditor editor{400, 400};

    TColor elementPixel(int x, int y) const { return editor.Image2.bitmap()->pixels().pixel(x, y); }
};

// A view's pixels, none while it holds no bitmap.
inline PixelVector pixelsOf(const ViewModel& view) { return view.bitmap() ? view.bitmap()->pixels().pixels() : PixelVector(); }
