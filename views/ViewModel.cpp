/*
 * Swaps what a view holds and hands out its canvas, moving the revision on before each swap.
 */
#include "ViewModel.h"

TCanvas& ViewModel::surface() {
    if (!hasSurface()) throw EInvalidOperation("Can only modify an image if it contains a bitmap");
    if (!bitmap_) {
        moveOn();
        bitmap_ = std::make_unique<TBitmap>(width_, height_, clWhite);
    }
    return bitmap_->Canvas;
}

void ViewModel::setBitmap(std::unique_ptr<TBitmap> bitmap) {
    // Must precede the swap, while the old bitmap's changes still count: a stored 3 with 5 changes
    // becomes 9, where moving on afterwards could give 4.
    moveOn();
    bitmap_ = std::move(bitmap);
    otherPicture_.reset();
}

void ViewModel::clear() {
    moveOn();
    bitmap_.reset();
    otherPicture_.reset();
}

void ClearView(ViewModel& view) {
    TCanvas& canvas = view.surface();
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(0, 0, view.Width(), view.Height());
}

void ViewModel::setNonBitmapPicture(DecodedImage shown) {
    moveOn();
    otherPicture_ = std::make_unique<DecodedImage>(std::move(shown));
    bitmap_.reset();
}
