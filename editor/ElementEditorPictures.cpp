// An element file's reference picture, kept in a record and shown again
// from one.

#include "ElementEditor.h"

#include <algorithm>

namespace {

// Whether a view holds exactly what "Draw Grid" paints at its size.
bool showsTheGrid(const ViewModel& view) {
    const TBitmap* bitmap = view.bitmap();
    if (!bitmap || bitmap->width() != view.Width() || bitmap->height() != view.Height()) return false;
    ViewModel grid(view.Width(), view.Height());
    drawGrid(grid);
    return grid.bitmap()->pixels().pixels() == bitmap->pixels().pixels();
}

DecodedImage pictureOf(const PixelBuffer& bitmap) {
    DecodedImage picture;
    picture.width = bitmap.width();
    picture.height = bitmap.height();
    picture.pixels = bitmap.pixels();
    return picture;
}

// A bitmap moved by (dx, dy) onto a white one of the given size: what lay
// on the reference square stays on it when a view's size changed.
PixelBuffer recentred(const DecodedImage& picture, int width, int height, int dx, int dy) {
    PixelBuffer moved(width, height, clWhite);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            moved.fillSpan(y + dy, x + dx, x + dx + 1, picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)]);
    return moved;
}

}  // namespace

void ElementEditor::recordReference(ElementRecord& r) const {
    if (Image1.isEmpty()) {
        r.reference = ReferencePattern::Empty;
    } else if (showsTheGrid(Image1)) {
        r.reference = ReferencePattern::Grid;
    } else {
        r.reference = ReferencePattern::Picture;
        r.pictureIsBitmap = Image1.bitmap() != nullptr;
        r.picture = Image1.bitmap() ? pictureOf(Image1.bitmap()->pixels()) : *Image1.otherPicture();
    }
}

void ElementEditor::restoreReference(const ElementRecord& record) {
    const bool resized = record.viewWidth != Image2.Width() || record.viewHeight != Image2.Height();
    switch (record.reference) {
        case ReferencePattern::Empty: Image1.clear(); break;
        case ReferencePattern::Grid: Button6Click(); break;
        case ReferencePattern::Picture:
            if (!record.pictureIsBitmap) {
                Image1.setNonBitmapPicture(record.picture);
                break;
            }
            if (resized) {
                // The square sits round the view's centre at any size.
                Image1.setBitmap(std::make_unique<TBitmap>(recentred(record.picture, Image1.Width(), Image1.Height(),
                                                                     Image1.Width() / 2 - record.viewWidth / 2,
                                                                     Image1.Height() / 2 - record.viewHeight / 2)));
            } else {
                Image1.setBitmap(std::make_unique<TBitmap>(
                    PixelBuffer(record.picture.width, record.picture.height, PixelVector(record.picture.pixels))));
            }
            break;
    }
}
