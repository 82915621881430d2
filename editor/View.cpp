/*
 * Holds either a bitmap, made white when drawing first asks for it, or a decoded picture that
 * cannot be drawn on; setting one drops the other, so ClearView throws while such a picture is
 * shown.
 */
#include "View.h"

#include "Errors.h"

TCanvas& View::Surface() {
    if (otherPicture_) throw EInvalidOperation("Can only modify an image if it contains a bitmap");
    if (!bitmap_) bitmap_ = std::make_unique<TBitmap>(width_, height_, clWhite);
    return bitmap_->Canvas;
}

void View::setBitmap(std::unique_ptr<TBitmap> bitmap) {
    bitmap_ = std::move(bitmap);
    otherPicture_.reset();
}

void ClearView(View& view) {
    TCanvas& canvas = view.Surface();
    canvas.Pen.Color = clBlack;
    canvas.Brush.Color = clWhite;
    canvas.Rectangle(0, 0, view.Width(), view.Height());
}

void View::setNonBitmapPicture(DecodedImage shown) {
    otherPicture_ = std::make_unique<DecodedImage>(std::move(shown));
    bitmap_.reset();
}
